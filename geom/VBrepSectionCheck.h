// A cheap pass over a B-rep text file before the kernel reads it. The kernel trusts the record count in each
// section header and keeps reading past the end of a short file for as long as the count says.
#pragma once

#include <istream>

namespace Ostrel {

// False when a section header ("Curves 999999999") counts more records than the rest of the stream can
// hold. Leaves the stream cleared and rewound to its start.
bool BrepSectionCountsFit(std::istream& in);

}  // namespace Ostrel

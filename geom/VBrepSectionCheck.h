// A cheap pass over a B-rep text file before the kernel reads it. The kernel trusts the counts it reads: a
// section header's record count, and inside the records the counts of poles, knots, nodes and triangles, for
// which it allocates before it reads a value. It also reads nested curves, surfaces and locations recursively.
// A crafted file could so keep it reading for minutes, make it allocate gigabytes or overflow its stack.
#pragma once

#include <istream>

namespace Ostrel {

// Walks the geometry sections record by record as the kernel reads them. False when a count claims more
// values than the rest of the stream holds, a triangle names a node its triangulation lacks, curves or
// surfaces nest deeper than any real file, or a location is built in a way the kernel's writer never uses
// (a composite raised to a power, a chain longer than any real assembly); also for a stream without the
// kernel's version line or with a token longer than any real one. Leaves the stream cleared and rewound.
bool BrepCountsFit(std::istream& in);

}  // namespace Ostrel

// The spline point file reader, compiled into this test alone: every case is read from memory and from a
// file and must give the same points or the same reason; then the files that are not what they claim.
#include "designcmd/VmSplinePointFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Ostrel::VmParseSplinePoints;
using Ostrel::VmReadSplinePointFile;
using Ostrel::VmSplinePointFile;
using VMath::Vector3;

// Gives each test a folder of its own under the system's temporary directory. The process id and
// the test's name are both in the folder name, so tests running side by side in separate processes
// don't overwrite each other's files.
class SplinePointFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = std::filesystem::temp_directory_path() /
                   ("vel-splinefile-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override
    {
        // The overload with an error code reports a failed removal in it instead of throwing out
        // of TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    // Puts the bytes on disk exactly as given and answers the full path. An existing file of that
    // name is replaced, which lets the table test reuse one name for all its cases.
    std::string write(const std::string& name, const std::string& bytes) const
    {
        const std::string path = (m_folder / name).string();
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a reader can open the path.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string path(const std::string& name) const { return (m_folder / name).string(); }

    std::filesystem::path m_folder;
};

// The highest resident memory the process has reached so far, in kilobytes on Linux. It never
// falls, so memory taken and released between two calls still shows in their difference.
long maxResidentKb()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct Case {
    const char* name;
    std::string text;
    std::vector<Vector3> points;  // expected when error is empty
    const char* error;            // the whole reason, or empty
};

TEST_F(SplinePointFileTest, TableFromMemoryAndFromFile)
{
    const std::vector<Vector3> three = {{0, 0, 0}, {1, 2, 3}, {4, 5, 6}};
    const std::vector<Vector3> two = {{0, 0, 0}, {1, 1, 1}};
    // The byte count of a text decides which reason a short file gets. A coordinate needs at least
    // a digit and a separator, so 4 points need 24 bytes after the count. "4\n0 0 0\n1 1 1\n2 2
    // 2\n" has 20 bytes in all and is refused by size, while the 0.25 case has 47, passes that
    // check and is refused only after 3 whole points are read. Keep this in mind when shortening a
    // case.
    const Case cases[] = {
        {"in file order", "3\n0 0 0\n1 2 3\n4 5 6\n", three, ""},
        {"spread over lines", "3 0\n0\n\n0 1\n2 3 4\n5\n6", three, ""},
        {"tabs and CRLF", "3\r\n0\t0\t0\r\n1 2 3\r\n4 5 6\r\n", three, ""},
        {"byte-order mark", "\xEF\xBB\xBF" "2 0 0 0 1 1 1", two, ""},
        {"extra numbers and words ignored", "2 0 0 0 1 1 1 7 8 9 junk", two, ""},
        {"signs, exponents, bare points", "+2  -1.5e1 .25 +3  2E-1 5. -0", {{-15, 0.25, 3}, {0.2, 5, 0}}, ""},
        {"leading zeros in the count", "0002 0 0 0 1 1 1", two, ""},
        {"empty", "", {}, "it holds no point count"},
        {"white space and a mark only", "\xEF\xBB\xBF \r\n\t", {}, "it holds no point count"},
        {"fractional count", "3.5 0 0 0 1 1 1 2 2 2", {}, "the point count \"3.5\" is not a whole number above 0"},
        {"negative count", "-1 0 0 0", {}, "the point count \"-1\" is not a whole number above 0"},
        {"zero count", "0", {}, "the point count \"0\" is not a whole number above 0"},
        {"count overflow", "99999999999999999999 0 0 0", {},
         "the point count \"99999999999999999999\" is not a whole number above 0"},
        {"count not a number", "three 0 0 0", {}, "the point count \"three\" is not a whole number above 0"},
        {"one point", "1 0 0 0", {}, "it announces 1 point; a spline needs at least 2"},
        {"4 announced, 3 given", "4\n0.25 0.25 0.25\n1.25 1.25 1.25\n2.25 2.25 2.25\n", {},
         "it announces 4 points but holds 3 whole points"},
        {"last point cut short", "2 0.5 0.5 0.5 1.5 1.5", {}, "it announces 2 points but holds 1 whole point"},
        {"count beyond the file's size", "4\n0 0 0\n1 1 1\n2 2 2\n", {},
         "it announces 4 points, more than its 20 bytes can hold"},
        {"comma decimal", "2 0 0 0 1,5 1 1", {}, "the x coordinate of point 2, \"1,5\", is not a finite number"},
        {"not a number", "2 0 0 0 1 nan 1", {}, "the y coordinate of point 2, \"nan\", is not a finite number"},
        {"infinite", "2 0 0 0 1 1 inf", {}, "the z coordinate of point 2, \"inf\", is not a finite number"},
        {"overflowing coordinate", "2 1e400 0 0 1 1 1", {},
         "the x coordinate of point 1, \"1e400\", is not a finite number"},
        {"hexadecimal", "2 0x10 0 0 1 1 1", {}, "the x coordinate of point 1, \"0x10\", is not a finite number"},
        {"control bytes shown as ?", "2 0 0 0 1\x01\x02 1 1", {},
         "the x coordinate of point 2, \"1??\", is not a finite number"},
        {"repeated consecutive point", "3 0 0 0 0 0 0 1 1 1", {}, "point 2 repeats point 1"},
        {"repeated within the kernel's tolerance", "3 0 0 0 1 1 1 1 1 1.00000001", {}, "point 3 repeats point 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const VmSplinePointFile fromMemory = VmParseSplinePoints(c.text);
        const VmSplinePointFile fromFile = VmReadSplinePointFile(write("case.spline", c.text));
        for (const VmSplinePointFile* read : {&fromMemory, &fromFile}) {
            EXPECT_EQ(read->error, c.error);
            // A refused text must leave no points behind, not even those read before the fault.
            EXPECT_EQ(read->points, std::vector<Vector3>(c.error[0] ? std::vector<Vector3>{} : c.points));
        }
    }
}

// Tokens straddle the reader's chunks, and a point that comes back to an earlier one (not the one before) is kept.
TEST_F(SplinePointFileTest, LongFileReadsAcrossChunks)
{
    // The count is one above the loop's 20000, for the closing point added after it.
    std::string text = "20001\n";
    std::vector<Vector3> expected;
    for (int i = 0; i < 20000; ++i) {
        const Vector3 p(i * 0.125, -i * 1e-3, 1e6 + i);
        expected.push_back(p);
        char line[96];
        // Seventeen significant digits bring a double back exactly, so the points can be compared
        // without a tolerance even where -i * 1e-3 has no exact binary form. The longest such
        // number has 24 characters, so three of them with their separators and the final zero fit
        // in 96.
        std::snprintf(line, sizeof line, "%.17g\t%.17g %.17g\r\n", p.x, p.y, p.z);
        text += line;
    }
    expected.push_back(expected.front());
    // The same place as the first point, written with a negative zero, which compares equal to 0.
    // Its neighbour is far away, so no consecutive repeat arises.
    text += "0 -0 1000000\n";
    // Guards the test's own premise: at 262,144 bytes or fewer the text might no longer span
    // enough chunks to prove anything.
    ASSERT_GT(text.size(), 4u * 64 * 1024);
    const VmSplinePointFile read = VmReadSplinePointFile(write("long.spline", text));
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.points, expected);
}

// A 20-byte file announcing 2,000,000,000 points, and a sparse 13 GB file whose announced points could fit,
// are both refused from their first bytes: nothing is allocated from the count and the zeros are not read.
TEST_F(SplinePointFileTest, HugeCountsAreRefusedWithoutGrowing)
{
    const long before = maxResidentKb();
    const std::string small = write("small.spline", "2000000000 1 2 3 4 5");
    EXPECT_EQ(VmReadSplinePointFile(small).error, "it announces 2000000000 points, more than its 20 bytes can hold");

    const std::string sparse = write("sparse.spline", "2000000000 ");
    // Extending a file with truncate adds zeros that need no disk blocks where the file system
    // supports holes. Two billion points need at least 12,000,000,010 bytes, 10 for the count and
    // 2 for each of 6,000,000,000 coordinates, so 13,000,000,000 gets past the size check and the
    // refusal has to come from the first coordinate.
    ASSERT_EQ(::truncate(sparse.c_str(), 13'000'000'000LL), 0);
    EXPECT_EQ(VmReadSplinePointFile(sparse).error,
              "the x coordinate of point 1, \"????????????????????????????????...\", is not a finite number");
    // Peak growth must stay under 64 MiB; a table sized from the announced count would take
    // gigabytes.
    EXPECT_LT(maxResidentKb() - before, 64 * 1024);
}

TEST_F(SplinePointFileTest, PathsThatAreNoPointFile)
{
    ASSERT_EQ(::mkfifo(path("fifo.spline").c_str(), 0600), 0);
    std::filesystem::create_directory(path("folder.spline"));
    const std::string unreadable = write("unreadable.spline", "2 0 0 0 1 1 1");
    ::chmod(unreadable.c_str(), 0);

    // A FIFO with no writer would block a blocking open: the reader returns at once.
    EXPECT_EQ(VmReadSplinePointFile(path("fifo.spline")).error, "it is not a regular file");
    EXPECT_EQ(VmReadSplinePointFile(path("folder.spline")).error, "it is a folder");
    EXPECT_EQ(VmReadSplinePointFile(path("missing.spline")).error, "it cannot be opened (No such file or directory)");
    // An empty path gives the same system error as a missing file, so it needs no reason of its
    // own.
    EXPECT_EQ(VmReadSplinePointFile("").error, "it cannot be opened (No such file or directory)");
    // Root may open a file whatever its permission bits say, so the refusal can be expected only
    // for other users.
    if (::geteuid() != 0) {
        EXPECT_EQ(VmReadSplinePointFile(unreadable).error, "it cannot be opened (Permission denied)");
    }

    // A name with a space and characters outside ASCII must reach the system unchanged; the
    // contents are plain, so a failure here points at the path.
    const VmSplinePointFile named = VmReadSplinePointFile(write("样条 点ü.spline", "2 0 0 0 1 1 1"));
    EXPECT_EQ(named.error, "");
    EXPECT_EQ(named.points.size(), 2u);
}

}  // namespace

/*
 * Checks how VmPathParser shortens absolute paths to stored ones and finds them again. AddPath
 * fills a sorted set of prefixes, Split takes the first matching prefix off a path, and Unsplit
 * puts prefixes back until a file exists. Both walk the prefixes in ascending order, so the order
 * of the AddPath calls has no effect on the result.
 */
#include "core/base/VmPathParser.h"
#include "core/tests/support/VelTestFolder.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Ostrel;
using Ostrel::test::VelTestFolder;

TEST(PathParser, PrefixesAreOrderedAndHeldOnce)
{
    VmPathParser parser;
    // Five calls leave three prefixes: the second "/b" and the empty one are dropped. "/A" comes
    // first because capitals sort before small letters.
    for (const wchar_t* prefix : {L"/b", L"/a/", L"/b", L"", L"/A"})
        parser.AddPath(prefix);
    EXPECT_EQ(std::vector<std::wstring>(parser.begin(), parser.end()), (std::vector<std::wstring>{L"/A", L"/a/", L"/b"}));
    EXPECT_EQ(parser.size(), 3u);
}

TEST(PathParser, SplitRemovesTheFirstPrefixOnWholeComponents)
{
    VmPathParser parser;
    parser.AddPath(L"/data/models");
    parser.AddPath(L"/data/models/sub");
    parser.AddPath(L"/lib/");
    parser.AddPath(L"C:\\Designs");
    struct Case { const wchar_t* path; const wchar_t* expected; };
    const Case cases[] = {
        {L"/data/models/sub/part.brep", L"/sub/part.brep"},  // the shorter prefix sorts first
        {L"/data/models/part.brep", L"/part.brep"},
        {L"/data/models", L""},
        {L"/data/modelsX/part.brep", L"/data/modelsX/part.brep"},  // not a whole component
        {L"/lib/x.brep", L"x.brep"},                                 // prefix with its separator
        {L"/home/data/models/part.brep", L"/home/data/models/part.brep"},  // only in the middle
        {L"/DATA/models/part.brep", L"/DATA/models/part.brep"},      // case counts
        {L"C:\\Designs\\part.brep", L"\\part.brep"},
        {L"", L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parser.Split(c.path), c.expected) << vmstring2utf8(c.path);
    // Without prefixes a path passes through unchanged.
    EXPECT_EQ(VmPathParser().Split(L"/data/models/part.brep"), L"/data/models/part.brep");
}

TEST(PathParser, UnsplitResolvesOverAFolderTree)
{
    VelTestFolder tree;
    ASSERT_TRUE(tree.valid());
    tree.write("first/only-first.brep", "x");
    tree.write("first/both.brep", "x");
    tree.write("second/both.brep", "x");
    tree.write("second/sub/deep.brep", "x");
    const std::wstring root = utf82vmtring(tree.path());
    VmPathParser parser;
    // Added in descending order on purpose: "/first" must still be tried before "/second".
    parser.AddPath(root + L"/second");
    parser.AddPath(root + L"/first");

    struct Case { std::wstring stored; std::wstring expected; };
    const Case cases[] = {
        {L"/both.brep", root + L"/first/both.brep"},          // first prefix in ascending order that exists
        {L"/sub/deep.brep", root + L"/second/sub/deep.brep"},
        {L"\\sub\\deep.brep", root + L"/second/sub/deep.brep"},  // written on Windows
        {root + L"/first/only-first.brep", root + L"/first/only-first.brep"},  // exists as it is
        {L"/nowhere.brep", L"/nowhere.brep"},
        {L"", L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parser.Unsplit(c.stored), c.expected) << vmstring2utf8(c.stored);
    EXPECT_EQ(VmPathParser().Unsplit(L"/relative.brep"), L"/relative.brep");

    // What Split writes, Unsplit reads back.
    for (const wchar_t* file : {L"/first/only-first.brep", L"/second/sub/deep.brep"}) {
        // The second file is cut to "/sub/deep.brep"; the first prefix has no such file, so the
        // second one restores it. The round trip depends on this: root/second/both.brep would come
        // back as root/first/both.brep, which is why it is not in the list.
        const std::wstring absolute = root + file;
        EXPECT_EQ(parser.Unsplit(parser.Split(absolute)), absolute);
    }
}

/*
 * Checks a list of numbered options with a current index: its bounds, its comparison and its text
 * form. The text holds the current index, the number of options, and then the id and name of each
 * option. Reading replaces the data only if the whole text is good.
 */
#include "core/param/VrOptionData.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace Ostrel;

namespace {

VrOptionData Choices()
{
    VrOptionData data;
    data.AddItem(0, L"Fuse");
    data.AddItem(1, L"Common");
    data.AddItem(2, L"Cut");
    return data;
}

std::wstring Text(const VrOptionData& data)
{
    std::wostringstream os;
    os << data;
    return os.str();
}

}  // namespace

TEST(OptionData, SetCurItemChecksTheIndex)
{
    VrOptionData data = Choices();
    data.SetCurItem(2);
    // With three options the indices run from 0 to 2, so 3 is the first one too far. The current
    // index must still be 2 after both throws.
    for (int bad : {3, -1}) {
        try {
            data.SetCurItem(bad);
            ADD_FAILURE() << bad;
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), "Index is out of boundary!");
        }
    }
    EXPECT_EQ(data.GetCurItem(), 2);
    EXPECT_THROW(VrOptionData().SetCurItem(0), std::exception);
}

TEST(OptionData, ComparesIndexAndCountOnly)
{
    VrOptionData other;
    other.AddItem(7, L"a");
    other.AddItem(8, L"b");
    other.AddItem(9, L"c");
    // Ids and names all differ, but both lists have three options and index 0. That is why the
    // round trip below compares texts instead of calling IsEqual.
    EXPECT_TRUE(Choices().IsEqual(other));
    other.SetCurItem(1);
    EXPECT_FALSE(Choices().IsEqual(other));
}

TEST(OptionData, TextRoundTrip)
{
    VrOptionData data = Choices();
    data.SetCurItem(1);
    EXPECT_EQ(Text(data), L"1 3 0 Fuse 1 Common 2 Cut");

    VrOptionData read;
    std::wistringstream is(Text(data));
    is >> read;
    EXPECT_FALSE(is.fail());
    EXPECT_EQ(Text(read), Text(data));

    VrOptionData empty;
    std::wistringstream emptyText(Text(VrOptionData()));
    emptyText >> empty;
    EXPECT_FALSE(emptyText.fail());
}

TEST(OptionData, BadTextLeavesTheData)
{
    const wchar_t* texts[] = {
        L"5 3 0 Fuse 1 Common 2 Cut",  // index beyond the list
        L"-1 1 0 Fuse",                // negative index
        L"0 1000000000 0 Fuse",        // count larger than the options present
        L"0 x",
    };
    for (const wchar_t* text : texts) {
        SCOPED_TRACE(text);
        // One option with index 0 writes as 0 1 4 Kept, so any part taken over from a bad text
        // would show.
        VrOptionData data;
        data.AddItem(4, L"Kept");
        std::wistringstream is(text);
        is >> data;
        EXPECT_TRUE(is.fail());
        EXPECT_EQ(Text(data), L"0 1 4 Kept");
    }
}

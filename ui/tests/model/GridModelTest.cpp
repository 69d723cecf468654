// The parameter grid's rows and edits without a window: numbering, row kinds, texts, refusals and
// the order in which listeners hear an edit.
#include "ui/model/VwParameterGridModel.h"
#include "ui/model/VwNumberText.h"

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace Ostrel;

namespace {

VrParamDef visibleDef(const wchar_t* caption, bool readOnly = false)
{
    return VrParamDef(caption, L"", std::wstring(caption) + L" help", readOnly, true, false);
}

// One parameter of every type code, named so that id order is the table's order.
struct GridFixture : ::testing::Test {
    void add(const wchar_t* id, VrValue* value, bool visible = true, bool readOnly = false)
    {
        // SetVisible has the last word on visibility, so the same helper also builds the hidden
        // b_hidden.
        VrParamDef def = visibleDef(id, readOnly);
        def.SetVisible(visible);
        // A failed assertion returns from add alone and SetUp carries on with the next parameter;
        // gtest then skips the test body because of the fatal failure.
        ASSERT_TRUE(manager.AddParameter(new VrParameterItem(id, value, def)));
    }
    void SetUp() override
    {
        add(L"a_int", new VrIntValue(7));
        // The hidden parameter sits between two visible ones to show that it uses up no number:
        // c_bool gets 2, not 3.
        add(L"b_hidden", new VrDoubleValue(1.0), false);
        add(L"c_bool", new VrBoolValue(true));
        // Twelve significant digits, so a text made with the usual six would read 1.23457e+08 and
        // lose the value.
        add(L"d_double", new VrDoubleValue(123456789.123));
        add(L"e_text", new VrStringValue(L"two words"));
        add(L"f_colour", new VrColourValue(VMath::ColourValue(1, 0, 0, 1)));
        add(L"g_points", new VrVector3ArrayValue({VMath::Vector3(1, 2, 3)}));
        add(L"h_vector", new VrVector3Value(VMath::Vector3(0.1, 2.5, 1e-7)));
        // The constructor takes w first while the row's text puts it last, so this item reads
        // "0.25 0.125 0.3333333333333333 0.5".
        add(L"i_quat", new VrQuaternionValue(VMath::Quaternion(0.5, 0.25, 0.125, 1.0 / 3)));
        add(L"j_readonly", new VrIntValue(1), true, true);
        add(L"k_path", new VrUrlValue(L"/a/b"));
        add(L"l_objectid", new VrObjectIdValue(3));
        model.Initialize(&manager);
    }
    VrParameterItem* item(const wchar_t* id) { return manager.FindParameter(id); }
    // Row numbers start at 1, which leaves 0 free to mean that the id has no shown row, whether it
    // is hidden, of an unsupported kind or unknown.
    uint32_t row(const wchar_t* id)
    {
        for (const VwGridRow& r : model.GetRows())
            if (r.item->GetId() == id)
                return r.number;
        return 0;
    }

    // Declared before the model so that it is destroyed after it; the model works on a pointer to
    // this manager.
    VrParameterManager manager;
    VwParameterGridModel model;
};

// Having a number and having a row are separate things. Of the twelve parameters eleven take a
// number, but the colour, the point array, the path and the object id show no row, which leaves
// seven rows with gaps in their numbers.
TEST_F(GridFixture, RowsOverEveryTypeCode)
{
    struct Case {
        const wchar_t* id;
        uint32_t number;  // 0: takes no number (hidden)
        bool shown;
        VwGridRowKind kind;
        const wchar_t* text;
    };
    const Case cases[] = {
        {L"a_int", 1, true, VwGridRowKind::Int, L"7"},
        {L"b_hidden", 0, false, VwGridRowKind::Double, L""},
        {L"c_bool", 2, true, VwGridRowKind::Bool, L"1"},
        {L"d_double", 3, true, VwGridRowKind::Double, L"123456789.123"},
        {L"e_text", 4, true, VwGridRowKind::Text, L"two words"},
        {L"f_colour", 5, false, VwGridRowKind::None, L""},
        {L"g_points", 6, false, VwGridRowKind::None, L""},
        {L"h_vector", 7, true, VwGridRowKind::Vector3, L"0.1 2.5 1e-07"},
        {L"i_quat", 8, true, VwGridRowKind::Quaternion, L"0.25 0.125 0.3333333333333333 0.5"},
        {L"j_readonly", 9, true, VwGridRowKind::Int, L"1"},
        {L"k_path", 10, false, VwGridRowKind::None, L""},
        {L"l_objectid", 11, false, VwGridRowKind::None, L""},
    };
    EXPECT_EQ(model.GetCounter(), 11u);
    // Index into GetRows(), moved on for shown cases alone. At h_vector it is 4, since four rows
    // came before, and the row there must carry number 7.
    size_t shown = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.id, c.id + wcslen(c.id)));
        // The kind follows from the value's type and not from visibility: b_hidden is still a
        // Double.
        EXPECT_EQ(VwParameterGridModel::KindOf(*item(c.id)), c.kind);
        if (c.number) {
            // The lookup by number also finds items without a row, such as f_colour under 5.
            EXPECT_EQ(model.FindParameterItem(c.number), item(c.id));
        }
        EXPECT_EQ(row(c.id), c.shown ? c.number : 0u);
        if (c.shown) {
            EXPECT_EQ(VwParameterGridModel::Text(*item(c.id)), c.text);
            EXPECT_EQ(model.GetRows()[shown++].number, c.number) << "rows in id order";
        }
    }
    EXPECT_EQ(shown, model.GetRows().size());
    EXPECT_EQ(model.FindParameterItem(0), nullptr);
    EXPECT_EQ(model.FindParameterItem(12), nullptr);
    // With a 64-bit unsigned long this is 4294967297, whose low 32 bits are 1. A lookup that cut
    // the number to 32 bits would wrongly return a_int.
    EXPECT_EQ(model.FindParameterItem(1ul + (1ul << 32)), nullptr) << "no row number aliasing";
}

TEST(GridModel, AllInvisibleOrNullGivesNoRows)
{
    VrParameterManager manager;
    // A parameter made by this helper is not visible unless its definition is replaced, so the
    // manager holds an item and yet the grid has no numbers.
    AddParameter<double>(manager, 1.0, L"x");
    VwParameterGridModel model;
    model.Initialize(&manager);
    EXPECT_EQ(model.GetCounter(), 0u);
    EXPECT_TRUE(model.GetRows().empty());
    // Initialising again with null drops the earlier manager, and an edit is then refused instead
    // of reaching for an item.
    model.Initialize(nullptr);
    EXPECT_EQ(model.GetParameterManager(), nullptr);
    std::wstring message;
    EXPECT_FALSE(model.Apply(1, L"2", message));
}

TEST_F(GridFixture, EditsWriteTheItemsValue)
{
    struct Case {
        const wchar_t* id;
        const wchar_t* text;
        const wchar_t* stored;
    };
    // The stored text is the value formatted anew, not the text typed: blanks around a number go
    // and -3e-4 becomes -3e-04. A text row keeps its blanks. The first case is the lowest 32-bit
    // integer.
    const Case cases[] = {
        {L"a_int", L" -2147483648 ", L"-2147483648"},
        {L"c_bool", L"0", L"0"},
        {L"d_double", L"123456789.125", L"123456789.125"},
        {L"d_double", L"-3e-4", L"-3e-04"},
        {L"e_text", L"  kept as typed ", L"  kept as typed "},
        {L"h_vector", L"1 2 3", L"1 2 3"},
        // The components left out keep the item's values.
        {L"h_vector", L"4 5", L"4 5 3"},
        // A quaternion starts from the identity: w 1.
        {L"i_quat", L"0 0 1", L"0 0 1 1"},
        {L"i_quat", L"\t0.5  0.5 0.5 0.5\n", L"0.5 0.5 0.5 0.5"},
    };
    // The cases share one fixture and their order matters. "4 5" gives "4 5 3" because the case
    // before it stored 1 2 3; run alone it would keep the z of 1e-7 from SetUp.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.text, c.text + wcslen(c.text)));
        std::wstring message;
        EXPECT_TRUE(model.Check(row(c.id), c.text, message));
        EXPECT_TRUE(model.Apply(row(c.id), c.text, message));
        EXPECT_EQ(VwParameterGridModel::Text(*item(c.id)), c.stored);
    }
}

TEST_F(GridFixture, RefusedEditsChangeNothingAndSayWhy)
{
    struct Case {
        const wchar_t* id;
        const wchar_t* text;
    };
    // The integers cover one value above 2147483647 and the first one below -2147483648. "1 2 z"
    // has two good components before the bad one, and neither may be stored. A full-width digit
    // and a double sign such as "+-5" are no numbers here.
    const Case cases[] = {
        {L"a_int", L"3000000000"}, {L"a_int", L"-2147483649"}, {L"a_int", L"1.5"}, {L"a_int", L""},
        {L"a_int", L"12abc"},      {L"c_bool", L"yes"},        {L"d_double", L"nan"}, {L"d_double", L"inf"},
        {L"d_double", L"1e999"},   {L"d_double", L"1,5"},      {L"d_double", L""},    {L"d_double", L"0x10"},
        {L"h_vector", L""},        {L"h_vector", L"a b c"},    {L"h_vector", L"1 2 3 4"},
        {L"h_vector", L"1 2 z"},   {L"h_vector", L"1 nan 2"},  {L"i_quat", L"1 2 3 4 5"},
        {L"i_quat", L"   "},       {L"d_double", L"１"},       {L"a_int", L"+-5"},   {L"d_double", L"+-1.5"},
        {L"h_vector", L"1 +-2 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.text, c.text + wcslen(c.text)));
        const std::wstring before = VwParameterGridModel::Text(*item(c.id));
        int heard = 0;
        // Connected anew in each round and cut at its end, so the count belongs to one case.
        boost::signals2::scoped_connection watch =
            item(c.id)->Connect([&](const VrParameterItem*) { ++heard; });
        std::wstring checked, applied;
        EXPECT_FALSE(model.Check(row(c.id), c.text, checked));
        EXPECT_FALSE(model.Apply(row(c.id), c.text, applied));
        EXPECT_FALSE(checked.empty());
        // Check and Apply must agree on the reason, so that a text refused while checking is not
        // explained differently when applied.
        EXPECT_EQ(checked, applied);
        EXPECT_EQ(VwParameterGridModel::Text(*item(c.id)), before);
        EXPECT_EQ(heard, 0);
    }
}

TEST_F(GridFixture, AnEqualValueEmitsNothingAndUnknownRowsAreIgnored)
{
    int heard = 0;
    boost::signals2::scoped_connection watch =
        item(L"d_double")->Connect([&](const VrParameterItem*) { ++heard; });
    std::wstring message;
    // This is the text the row already shows. It parses back to the identical double, so the edit
    // succeeds without a signal.
    EXPECT_TRUE(model.Apply(row(L"d_double"), L"123456789.123", message));
    EXPECT_EQ(heard, 0) << "the untouched text reads back exactly";
    EXPECT_TRUE(model.Apply(row(L"d_double"), L"2", message));
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(model.Apply(99, L"2", message));
    // Number 5 resolves through FindParameterItem, but Apply still refuses it because the colour
    // has no editable kind.
    EXPECT_FALSE(model.Apply(5, L"1 0 0 1", message)) << "the colour's row number has no row";
    EXPECT_EQ(GetItemValue<VMath::ColourValue>(item(L"f_colour")).g, 0.0f);
}

TEST(NumberText, ShortestExactTextReadsBack)
{
    // Includes the smallest positive double, 5e-324, the largest finite one and both zeros.
    for (double v : {0.1, 1.0 / 3, 123456789.123, -1e-300, 5e-324, 1.7976931348623157e308, 0.0, -0.0}) {
        // Starts at a value that is not in the list, so a parse that succeeds without writing its
        // result is caught.
        double back = 1.0;
        ASSERT_TRUE(VwParseReal(VwFormatReal(v), back)) << v;
        // 0.0 and -0.0 compare equal, so the sign needs its own check.
        EXPECT_EQ(std::signbit(back), std::signbit(v));
        EXPECT_EQ(back, v);
    }
    EXPECT_EQ(VwFormatReal(123456789.123), L"123456789.123");
}

}  // namespace

// The models of the project-path, view-box and parameter dialogs: copies edited, applied on OK only.
#include "ui/model/VwParameterManageModel.h"
#include "ui/model/VwProjectPathModel.h"
#include "ui/model/VwViewBBoxModel.h"

#include "core/base/VmProjectPathList.h"
#include "core/base/VmStringConverter.h"
#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "core/tests/support/VelTestFolder.h"
#include "ui/tests/support/UiTestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using namespace Ostrel;
using Ostrel::test::VelTestFolder;

namespace {

// Drives the dialog models without any window and compares them with the targets they were built
// from. The tests follow one pattern: build a model from a document list, box or manager, edit it,
// check that the target has not moved, then accept or apply and check that it has. Refused input
// is covered as well, along with the message it gives or withholds. ManageFixture supplies a
// manager with two parameters to the parameter tests.
TEST(ProjectPathModel, EditsACopyAndOkWritesThenApplies)
{
    // Must exist before Accept, because the path list is written below this configuration home and
    // read back through home.list().
    vwtest::ConfigHome home;
    VmPathParser document;
    document.AddPath(L"/b/");
    VwProjectPathModel model(document);
    model.Add(L"/models/Модели");
    model.Add(L"/a/");
    model.Add(L"/a/");
    model.Add(L"");
    // Four Adds give two new entries: the second "/a/" is a duplicate and the empty text is
    // ignored. The paths come out sorted, not in the order they were added.
    ASSERT_EQ(model.Paths(), (std::vector<std::wstring>{L"/a/", L"/b/", L"/models/Модели/"}));
    // Index 1 is "/b/" in the sorted list; index 7 lies past the end and has to change nothing.
    model.Remove(1);
    model.Remove(7);
    EXPECT_EQ(document.size(), 1u) << "the document's list is untouched until OK";
    std::wstring message;
    ASSERT_TRUE(model.Accept(document, message)) << vmstring2utf8(message);
    EXPECT_EQ(std::vector<std::wstring>(document.begin(), document.end()), model.Paths());
    EXPECT_EQ(vwtest::readAll(home.list()), "/a/\n/models/Модели/\n");

    // The document now holds the two accepted paths, so two removals at index 0 empty the copy.
    // Accepting an empty list must still rewrite the file, or the old paths would remain in it.
    VwProjectPathModel empty(document);
    empty.Remove(0);
    empty.Remove(0);
    ASSERT_TRUE(empty.Accept(document, message));
    EXPECT_EQ(vwtest::readAll(home.list()), "");
    EXPECT_EQ(document.size(), 0u);
}

TEST(ProjectPathModel, AFailedWriteSaysWhyAndKeepsTheList)
{
    VelTestFolder folder;
    // An ordinary file stands where the configuration folder should be, so nothing can be created
    // below it and the write fails.
    const std::string blocker = folder.write("file", "not a folder");
    ::setenv("XDG_CONFIG_HOME", blocker.c_str(), 1);
    VmPathParser document;
    VwProjectPathModel model(document);
    model.Add(L"/a");
    std::wstring message;
    EXPECT_FALSE(model.Accept(document, message));
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_NE(message.find(L"not saved"), std::wstring::npos) << vmstring2utf8(message);
    // The model held "/a/" at this point, so a size of 0 shows that the target is assigned only
    // after a successful write.
    EXPECT_EQ(document.size(), 0u);
}

TEST(ViewBBoxModel, TextsAndChecks)
{
    VwViewBBoxModel model(VMath::AxisAlignedBox(0, 0, 0, 10, 20, 30.5));
    EXPECT_EQ(model.minimumText, L"0 0 0");
    EXPECT_EQ(model.sizeText, L"10 20 30.5");
    struct Case {
        const wchar_t* minimum;
        const wchar_t* size;
        VwViewBBoxModel::Result result;
    };
    // Each row breaks one rule. In the 1e308 row every number is finite by itself, but minimum
    // plus size exceeds the range of double. The last row shows that a fourth number is refused,
    // not dropped.
    const Case cases[] = {
        {L"0 0 0", L"0.5 10 10", VwViewBBoxModel::TooSmall},
        {L"0 0 0", L"10 10", VwViewBBoxModel::Unreadable},
        {L"0 0", L"10 10 10", VwViewBBoxModel::Unreadable},
        {L"0 0 x", L"10 10 10", VwViewBBoxModel::Unreadable},
        {L"0 0 0", L"10 10 nan", VwViewBBoxModel::Unreadable},
        {L"1e308 0 0", L"1e308 10 10", VwViewBBoxModel::Unreadable},
        {L"0 0 0", L"10 10 10 10", VwViewBBoxModel::Unreadable},
    };
    for (const Case& c : cases) {
        model.minimumText = c.minimum;
        model.sizeText = c.size;
        std::wstring message;
        EXPECT_EQ(model.Accept(message), c.result);
        // The message must be empty exactly for TooSmall, the one refusal that gives the user no
        // text.
        EXPECT_EQ(message.empty(), c.result == VwViewBBoxModel::TooSmall);
        // A maximum z of 30.5 can only come from the original box, as none of the sizes tried
        // would produce it.
        EXPECT_EQ(model.Box().getMaximum().z, 30.5) << "the box is unchanged";
    }
    model.minimumText = L"-1 2 3";
    // A size of exactly 1 is the smallest accepted. The maximum is -1+1, 2+1 and 3+1.5, which
    // gives 0 3 4.5.
    model.sizeText = L"1 1 1.5";
    std::wstring message;
    ASSERT_EQ(model.Accept(message), VwViewBBoxModel::Accepted);
    EXPECT_TRUE(model.Box().isFinite());
    EXPECT_EQ(model.Box().getMinimum(), VMath::Vector3(-1, 2, 3));
    EXPECT_EQ(model.Box().getMaximum(), VMath::Vector3(0, 3, 4.5));
}

// Adds Radius before Count, so a test can tell id order from insertion order. Radius gets a full
// definition with a description, and its only true flag is the visible one.
struct ManageFixture : ::testing::Test {
    void SetUp() override
    {
        VrParameterItem* radius = AddParameter<double>(manager, 2.0, L"Radius");
        radius->SetParamDef(VrParamDef(L"Radius", L"", L"The radius", false, true, false));
        AddParameter<int>(manager, 3, L"Count");
    }
    VrParameterManager manager;
};

TEST_F(ManageFixture, DefinitionRowsAndEditsStayCopiesUntilApply)
{
    VwParameterManageModel model(&manager);
    ASSERT_EQ(model.Lines().size(), 2u);
    EXPECT_EQ(model.Lines()[0].id, L"Count") << "id order";
    model.Select(1);
    const std::vector<VwDefinitionRow> rows = model.DefinitionRows();
    ASSERT_EQ(rows.size(), 6u);
    const wchar_t* names[] = {L"Id", L"Name", L"Description", L"Visible", L"Read Only", L"Script"};
    const wchar_t* values[] = {L"Radius", L"Radius", L"The radius", L"1", L"0", L""};
    for (int i = 0; i < 6; ++i) {
        EXPECT_STREQ(rows[i].name, names[i]);
        EXPECT_EQ(rows[i].value, values[i]);
        // The data number equals the row's position, and ChangeRow selects the field to write by
        // that number.
        EXPECT_EQ(rows[i].data, i);
    }
    int heard = 0;
    // Counts the change signals of Radius. The connection is declared after the counter it
    // captures, so it is cut before the counter goes out of scope.
    boost::signals2::scoped_connection watch =
        manager.FindParameter(L"Radius")->Connect([&](const VrParameterItem*) { ++heard; });
    EXPECT_TRUE(model.ChangeRow(1, L"Size"));
    EXPECT_TRUE(model.ChangeRow(4, L"1"));
    EXPECT_TRUE(model.ChangeRow(3, L"0"));
    // The id and script rows are shown but cannot be written through ChangeRow.
    EXPECT_FALSE(model.ChangeRow(0, L"Other"));
    EXPECT_FALSE(model.ChangeRow(5, L"script"));
    std::wstring message;
    ASSERT_TRUE(model.Add(5, L"Label", L"Label text", message));
    // The new line goes to the end, at index 2 after Count and Radius, although "Label" would sort
    // between them.
    EXPECT_EQ(model.Selected(), 2);
    EXPECT_EQ(manager.FindParameter(L"Radius")->GetParamDef().GetCaption(), L"Radius") << "a copy until OK";
    EXPECT_EQ(manager.FindParameter(L"Label"), nullptr);

    // Both branches of Apply run here: Count and Radius have their definitions set, while Label is
    // added as a new item.
    model.Apply();
    const VrParamDef& def = manager.FindParameter(L"Radius")->GetParamDef();
    EXPECT_EQ(def.GetCaption(), L"Size");
    EXPECT_TRUE(def.IsReadOnly());
    EXPECT_FALSE(def.IsVisible());
    EXPECT_EQ(heard, 0) << "definitions change without the change signal";
    const VrParameterItem* label = manager.FindParameter(L"Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(GetItemValue<std::wstring>(label), L"");
    EXPECT_EQ(label->GetParamDef().GetCaption(), L"Label text");
    EXPECT_TRUE(label->GetParamDef().IsVisible());
    EXPECT_FALSE(label->GetParamDef().IsSystem());
}

TEST_F(ManageFixture, AddRefusalsAndNewValues)
{
    VwParameterManageModel model(&manager);
    std::wstring message;
    // The id is already taken in the manager, and the model knows it from the lines loaded at
    // construction.
    EXPECT_FALSE(model.Add(2, L"Radius", L"R", message));
    EXPECT_EQ(message, L"已经存在参数Radius");
    EXPECT_FALSE(model.Add(9, L"Tint", L"Tint", message));
    EXPECT_EQ(message, L"仍未实现，敬请期待:-)");
    ASSERT_TRUE(model.Add(7, L"Where", L"Where", message));
    EXPECT_FALSE(model.Add(4, L"Where", L"Again", message)) << "an id added in this dialog counts too";
    // Count, Radius and Where: the three refused calls left no line behind.
    EXPECT_EQ(model.Lines().size(), 3u);
    ASSERT_TRUE(model.Add(2, L"I", L"I", message));
    ASSERT_TRUE(model.Add(3, L"B", L"B", message));
    ASSERT_TRUE(model.Add(4, L"D", L"D", message));
    // The four values added here must arrive with their zero defaults, each read back in the type
    // its code stands for.
    model.Apply();
    EXPECT_EQ(GetParameterValue<VMath::Vector3>(manager, L"Where"), VMath::Vector3(0, 0, 0));
    EXPECT_EQ(GetParameterValue<int>(manager, L"I"), 0);
    EXPECT_FALSE(GetParameterValue<bool>(manager, L"B"));
    EXPECT_EQ(GetParameterValue<double>(manager, L"D"), 0.0);
    // A null manager gives no lines and therefore no selection, so both calls must return before
    // they index the lines.
    VwParameterManageModel none(nullptr);
    EXPECT_TRUE(none.DefinitionRows().empty());
    EXPECT_FALSE(none.ChangeRow(1, L"x")) << "no selection refuses";
}

// Pins the order of the entries as well as their codes, which do not ascend: Double with 4 stands
// before Bool with 3.
TEST(ChooseParameterType, EntriesAndNames)
{
    const wchar_t* names[] = {L"Integer", L"Double", L"Bool", L"String", L"Vector3", L"Color"};
    const int types[] = {2, 4, 3, 5, 7, 9};
    for (int i = 0; i < 6; ++i) {
        EXPECT_STREQ(kVwParameterTypes[i].name, names[i]);
        EXPECT_EQ(kVwParameterTypes[i].type, types[i]);
    }
    // Tabs and line ends are trimmed like spaces, and the results are written back into the same
    // strings.
    std::wstring id = L"  Width ", name = L"\tW\n", message;
    EXPECT_TRUE(VwAcceptParameterNames(id, name, message));
    EXPECT_EQ(id, L"Width");
    EXPECT_EQ(name, L"W");
    std::wstring blank = L"   ";
    // Three spaces trim to nothing, so the id is refused even though the name is still "W".
    EXPECT_FALSE(VwAcceptParameterNames(blank, name, message));
    EXPECT_EQ(message, L"参数Id和参数名不能为空！");
}

}  // namespace

// The parameter grid in a window: a vector typed into its row reaches the item, refusals say why, and
// an edit reaches the item's listeners, then the owner window, then the refreshed rows.
#include "UiTestSupport.h"

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "ui/grid/VwParameterGridCtrl.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <memory>

using namespace Ostrel;

namespace {

// Uses EXPECT_TRUE because gtest's ASSERT macros need a function that returns void. The item is
// handed to the manager and its pointer returned for the test's own use.
VrParameterItem* addVisible(VrParameterManager& manager, const wchar_t* id, VrValue* value, bool readOnly = false)
{
    auto* item = new VrParameterItem(id, value, VrParamDef(id, L"", L"About " + std::wstring(id), readOnly, true, false));
    EXPECT_TRUE(manager.AddParameter(item));
    return item;
}

// The grid's owner: records what it hears and may re-initialise the grid inside the event.
class Owner : public wxFrame {
public:
    Owner() : wxFrame(nullptr, wxID_ANY, wxS("Parameters"), wxPoint(20, 20), wxSize(420, 320))
    {
        grid = new VwParameterGridCtrl(this, wxID_ANY);
        // The grid's change event travels up to its parent window, so the frame hears it without
        // binding on the grid.
        Bind(wxEVT_PG_CHANGED, [this](wxPropertyGridEvent& event) {
            heard.push_back("owner");
            if (reinitialise)
                grid->Initialize(grid->GetParameterManager());
            // Lets further handlers for the same event run as well.
            event.Skip();
        });
    }
    VwParameterGridCtrl* grid;
    std::vector<std::string> heard;
    bool reinitialise = false;
};

// The hidden first parameter takes no number, so the rows are b_count 1, c_length 2, e_position 4,
// f_fixed 5 and g_label 6; d_tint uses up 3 without a row.
struct GridWindow : ::testing::Test {
    void SetUp() override
    {
        AddParameter<double>(manager, 5.0, L"a_hidden");
        addVisible(manager, L"b_count", new VrIntValue(3));
        addVisible(manager, L"c_length", new VrDoubleValue(123456789.123));
        addVisible(manager, L"d_tint", new VrColourValue(VMath::ColourValue(1, 0, 0, 1)));
        position = addVisible(manager, L"e_position", new VrVector3Value(VMath::Vector3(0.5, 0, 0)));
        addVisible(manager, L"f_fixed", new VrBoolValue(true), true);
        addVisible(manager, L"g_label", new VrStringValue(L"text"));
        owner = new Owner;
        owner->Show();
        owner->grid->Initialize(&manager);
        vwtest::settle(100);
    }
    void TearDown() override
    {
        // Destroy only schedules the frame's deletion. Settling afterwards lets the event loop
        // carry it out while the manager, a member of the fixture, still exists.
        owner->Destroy();
        vwtest::settle(20);
    }
    // Finds the property by its name, such as "row4", and gives null for a number without a row.
    wxPGProperty* row(unsigned number) { return owner->grid->GetProperty(wxString::Format("row%u", number)); }

    VrParameterManager manager;
    VrParameterItem* position = nullptr;
    Owner* owner = nullptr;
};

TEST_F(GridWindow, GridShowsRowsAndATypedVectorReachesItsItem)
{
    VwParameterGridCtrl* grid = owner->grid;
    ASSERT_NE(row(1), nullptr);
    EXPECT_EQ(row(1)->GetLabel(), wxS("b_count"));
    EXPECT_EQ(row(2)->GetValueAsString(), wxS("123456789.123")) << "the exact text, not 1.23457e+08";
    EXPECT_EQ(row(3), nullptr) << "the colour takes number 3 but shows no row";
    EXPECT_EQ(row(5)->GetValueAsString(), wxS("True"));
    EXPECT_FALSE(row(5)->IsEnabled()) << "read-only";
    EXPECT_EQ(row(4)->GetHelpString(), wxS("About e_position"));

    // A listener that limits z: the owner still sees the typed text, the refresh shows the limited value.
    std::vector<std::string>& heard = owner->heard;
    // Setting the value inside the listener calls it again at once. The second call sees z at
    // 1000, which is not above the limit, so it stops there and "item" is heard twice.
    boost::signals2::scoped_connection watch = position->Connect([&](const VrParameterItem* item) {
        heard.push_back("item");
        VMath::Vector3 v = GetItemValue<VMath::Vector3>(item);
        if (v.z > 1000) {
            v.z = 1000;
            SetItemValue(position, v);
        }
    });
    wxString seenByOwner;
    // Handlers bound later run first, so this one must skip the event for the frame's own handler
    // to record "owner".
    owner->Bind(wxEVT_PG_CHANGED, [&](wxPropertyGridEvent& event) {
        seenByOwner = row(4)->GetValueAsString();
        event.Skip();
    });
    // The grid has an editor control just for the selected property, so the row is selected before
    // the control is fetched.
    grid->SelectProperty(row(4), true);
    vwtest::settle(60);
    auto* editor = dynamic_cast<wxTextCtrl*>(grid->GetEditorControl());
    ASSERT_NE(editor, nullptr);
    editor->SetFocus();
    // The typed text replaces "0.5 0 0" instead of being added to it.
    editor->SelectAll();
    vwtest::settle(40);
    // Sends real key presses to the window with the focus, so the text takes the same way as a
    // user's.
    wxUIActionSimulator keys;
    keys.Text("1.25 -2 3e3");
    keys.Char(WXK_RETURN);
    vwtest::settle(150);
    // 3e3 was typed for z and the listener cut it to 1000 before the owner heard of the edit.
    EXPECT_EQ(GetItemValue<VMath::Vector3>(position), VMath::Vector3(1.25, -2, 1000));
    EXPECT_EQ(heard, (std::vector<std::string>{"item", "item", "owner"}));
    EXPECT_EQ(seenByOwner, wxS("1.25 -2 3e3"));
    EXPECT_EQ(row(4)->GetValueAsString(), wxS("1.25 -2 1000")) << "refreshed from the item last";
    vwtest::screenshot(owner, "parameter-grid");
}

TEST_F(GridWindow, GridRefusesBadTextsWithAMessage)
{
    vwtest::MessageRecorder recorder;
    VwParameterGridCtrl* grid = owner->grid;
    // The value is refused while the grid validates it: the call returns false, one message
    // appears, the item keeps its value and the owner gets no event.
    EXPECT_FALSE(grid->ChangePropertyValue(row(1), wxVariant(wxS("3000000000"))));
    EXPECT_FALSE(grid->ChangePropertyValue(row(2), wxVariant(wxS("nan"))));
    EXPECT_FALSE(grid->ChangePropertyValue(row(4), wxVariant(wxS("1 2 junk"))));
    EXPECT_EQ(recorder.messages.size(), 3u);
    EXPECT_EQ(GetParameterValue<int>(manager, L"b_count"), 3);
    EXPECT_EQ(GetParameterValue<double>(manager, L"c_length"), 123456789.123);
    EXPECT_EQ(GetItemValue<VMath::Vector3>(position), VMath::Vector3(0.5, 0, 0));
    EXPECT_TRUE(owner->heard.empty());

    // Changed past the grid. The row for g_label is checked after the next successful edit, which
    // rereads the other rows along with its own.
    SetItemValue<std::wstring>(manager.FindParameter(L"g_label"), L"changed elsewhere");
    EXPECT_TRUE(grid->ChangePropertyValue(row(4), wxVariant(wxS("7"))));
    EXPECT_EQ(GetItemValue<VMath::Vector3>(position), VMath::Vector3(7, 0, 0)) << "y and z kept";
    EXPECT_EQ(row(4)->GetValueAsString(), wxS("7 0 0"));
    EXPECT_EQ(row(6)->GetValueAsString(), wxS("changed elsewhere")) << "text rows are refreshed too";
}

TEST_F(GridWindow, GridOwnerMayReinitialiseInsideTheEvent)
{
    // The owner rebuilds the rows while the grid is still delivering the change event. The edit
    // has to survive this, and the row is looked up again afterwards because the earlier property
    // may be gone.
    owner->reinitialise = true;
    EXPECT_TRUE(owner->grid->ChangePropertyValue(row(2), wxVariant(wxS("2.5"))));
    vwtest::settle(30);
    EXPECT_EQ(GetParameterValue<double>(manager, L"c_length"), 2.5);
    EXPECT_EQ(row(2)->GetValueAsString(), wxS("2.5"));
    // Initialising with null removes the rows and the number lookup together.
    owner->grid->Initialize(nullptr);
    EXPECT_EQ(owner->grid->GetRoot()->GetChildCount(), 0u);
    EXPECT_EQ(owner->grid->FindParameterItem(1), nullptr);
}

}  // namespace

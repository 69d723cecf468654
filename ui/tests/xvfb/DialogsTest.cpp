// The project-path, view-box and parameter dialogs run through their launchers, scripted by events;
// Cancel changes nothing, OK applies. Also the satellite's pictures.
#include "UiTestSupport.h"

#include "core/base/VmStringConverter.h"
#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "core/platform/VmDiagnosticLog.h"
#include "core/tests/support/VelTestFolder.h"
#include "ui/tests/support/UiTestFiles.h"
#include "ui/dialogs/VwDialogInvoke.h"
#include "ui/dialogs/VwParameterManageDlg.h"
#include "ui/dialogs/VwProjectPathDlg.h"
#include "ui/dialogs/VwViewBBoxDlg.h"
#include "ui/framework/VDllObject.h"
#include "ui/platform/VwUiServices.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/propgrid/manager.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

using namespace Ostrel;

namespace {

// Runs script on the next modal dialog of type D, then cancels it if the script left it open.
template <class D>
void onModal(std::function<void(D&)> script)
{
    // Call this before the launcher, which blocks until its dialog closes. The queued script runs
    // inside the dialog's own event loop, clicks its way through, and the launcher then returns 1
    // for OK or 2 for Cancel.
    wxTheApp->CallAfter([script] {
        vwtest::settle(30);
        D* dialog = vwtest::findModal<D>();
        ASSERT_NE(dialog, nullptr);
        script(*dialog);
        // A script that closed the dialog has already set the result. One still open, for instance
        // after a refused OK, is cancelled here because the launcher would otherwise keep waiting.
        if (dialog->IsModal())
            dialog->EndModal(wxID_CANCEL);
    });
}

template <class T>
T* control(wxWindow& dialog, int id)
{
    // A missing control and one of another class both give null, and the failure names the id.
    T* found = dynamic_cast<T*>(dialog.FindWindow(id));
    EXPECT_NE(found, nullptr) << id;
    return found;
}

struct Chooser {
    explicit Chooser(const std::string& folder)
    {
        // Takes the place of the folder dialog: it answers with a fixed path, returns true for a
        // choice made and keeps the title it was asked with. It holds this object's address, so
        // the destructor has to remove it.
        VwSetFolderChooser([folder, this](const wxString& t, wxString& path) {
            title = t;
            path = wxString::FromUTF8(folder);
            return true;
        });
    }
    ~Chooser() { VwSetFolderChooser(nullptr); }
    wxString title;
};

TEST(Dialogs, ProjectPathCancelKeepsAndOkWrites)
{
    // Must come before the dialog runs, so that the list is written below a temporary folder.
    vwtest::ConfigHome home;
    VmPathParser paths;
    paths.AddPath(L"/old/");
    Chooser chooser("/data/Модели");
    onModal<VwProjectPathDlg>([](VwProjectPathDlg& dialog) {
        vwtest::click(&dialog, VwProjectPathDlg::IDC_ADD);
        auto* list = control<wxListBox>(dialog, VwProjectPathDlg::IDC_PATHS);
        EXPECT_EQ(list->GetCount(), 2u);
        // New paths go to the front, so position 1 is "/old/". The script removes the path that
        // was there at the start and keeps the new one, the opposite of what must remain after
        // Cancel.
        list->SetSelection(1);
        vwtest::click(&dialog, VwProjectPathDlg::IDC_REMOVE);
        vwtest::click(&dialog, wxID_CANCEL);
    });
    EXPECT_EQ(VwDialogInvoke::ProjectPathDlg(&paths), 2);
    EXPECT_EQ(std::vector<std::wstring>(paths.begin(), paths.end()), std::vector<std::wstring>{L"/old/"});
    // Neither AddPath nor the cancelled dialog may write the file.
    EXPECT_FALSE(std::ifstream(home.list()).good());
    EXPECT_EQ(chooser.title, wxString::FromUTF8("请选择目录"));

    onModal<VwProjectPathDlg>([](VwProjectPathDlg& dialog) {
        vwtest::click(&dialog, VwProjectPathDlg::IDC_ADD);
        auto* list = control<wxListBox>(dialog, VwProjectPathDlg::IDC_PATHS);
        // The chooser's path had no closing separator; the dialog adds it.
        EXPECT_EQ(list->GetString(0), wxString::FromUTF8("/data/Модели/"));
        vwtest::settle(60);
        vwtest::screenshot(&dialog, "project-path-dialog");
        vwtest::click(&dialog, wxID_OK);
    });
    EXPECT_EQ(VwDialogInvoke::ProjectPathDlg(&paths), 1);
    EXPECT_EQ(paths.size(), 2u);
    // One path to a line in the order of the list, the newest first, with the Cyrillic name as
    // UTF-8.
    EXPECT_EQ(vwtest::readAll(home.list()), "/data/Модели/\n/old/\n");
}

TEST(Dialogs, ProjectPathFailedWriteStaysOpenAndSaysWhy)
{
    // The configuration home is set to a regular file, so no folder can be made below it and
    // saving the list fails.
    test::VelTestFolder folder;
    ::setenv("XDG_CONFIG_HOME", folder.write("blocker", "x").c_str(), 1);
    vwtest::MessageRecorder recorder;
    VmPathParser paths;
    bool stayed = false;
    onModal<VwProjectPathDlg>([&](VwProjectPathDlg& dialog) {
        vwtest::click(&dialog, wxID_OK);
        // Noted straight after the click, because onModal cancels the open dialog next. That is
        // also why the launcher returns 2 here.
        stayed = dialog.IsModal();
    });
    EXPECT_EQ(VwDialogInvoke::ProjectPathDlg(&paths), 2);
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_TRUE(stayed);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_NE(recorder.messages[0].find(L"not saved"), std::wstring::npos);
}

TEST(Dialogs, ViewBoxChecksItsTexts)
{
    vwtest::MessageRecorder recorder;
    // Minimum corner, then maximum corner; the dialog shows the difference, 10 20 30, as the size.
    VMath::AxisAlignedBox box(0, 0, 0, 10, 20, 30);
    onModal<VwViewBBoxDlg>([&](VwViewBBoxDlg& dialog) {
        auto* size = control<wxTextCtrl>(dialog, VwViewBBoxDlg::IDC_SIZE);
        auto* minimum = control<wxTextCtrl>(dialog, VwViewBBoxDlg::IDC_MINIMUM);
        EXPECT_EQ(size->GetValue(), wxS("10 20 30"));
        // Two kinds of refusal keep the dialog open. A readable size with a side of 0.5 is turned
        // down silently, while the unreadable "1 2 x" below brings a message.
        size->SetValue(wxS("0.5 10 10"));
        vwtest::click(&dialog, wxID_OK);
        EXPECT_TRUE(dialog.IsModal());
        EXPECT_TRUE(recorder.messages.empty()) << "too small: no message";
        size->SetValue(wxS("1 2 x"));
        vwtest::click(&dialog, wxID_OK);
        EXPECT_TRUE(dialog.IsModal());
        EXPECT_EQ(recorder.messages.size(), 1u);
        minimum->SetValue(wxS("1 1 1"));
        size->SetValue(wxS("2 2 2"));
        vwtest::click(&dialog, wxID_OK);
    });
    EXPECT_EQ(VwDialogInvoke::ViewBBoxDlg(box), 1);
    // The maximum is worked out from the two texts: 1 1 1 plus 2 2 2.
    EXPECT_EQ(box.getMaximum(), VMath::Vector3(3, 3, 3));
}

struct ManagedParameters : ::testing::Test {
    void SetUp() override
    {
        VrParameterItem* radius = AddParameter<double>(manager, 2.0, L"Radius");
        // Replaces the definition the helper made with a visible, writable one. The id and the
        // caption both start as "Radius", and the tests change the caption alone.
        radius->SetParamDef(VrParamDef(L"Radius", L"", L"The radius", false, true, false));
    }
    VrParameterManager manager;
};

TEST_F(ManagedParameters, DialogsParameterCancelKeepsTheManager)
{
    vwtest::MessageRecorder recorder;
    onModal<VwParameterManageDlg>([&](VwParameterManageDlg& dialog) {
        wxPropertyGridManager* grid = dialog.GetGrid();
        EXPECT_EQ(grid->GetProperty(wxS("Id"))->GetValueAsString(), wxS("Radius"));
        EXPECT_FALSE(grid->GetProperty(wxS("Id"))->IsEnabled());
        // Acts like an edit by the user, with checks and change events, which a plain
        // SetPropertyValue would not bring.
        EXPECT_TRUE(grid->ChangePropertyValue(wxS("Name"), wxVariant(wxS("Size"))));
        EXPECT_TRUE(grid->ChangePropertyValue(wxS("Read Only"), wxVariant(true)));
        // Queued before the click on Add, because that click opens the second dialog and does not
        // return until it has closed. The inner script runs in the inner dialog's event loop.
        onModal<VwChooseParameterType>([](VwChooseParameterType& chooser) {
            control<wxTextCtrl>(chooser, VwChooseParameterType::IDC_ID)->SetValue(wxS("Radius"));
            control<wxTextCtrl>(chooser, VwChooseParameterType::IDC_NAME)->SetValue(wxS("Again"));
            vwtest::click(&chooser, wxID_OK);
        });
        vwtest::click(&dialog, VwParameterManageDlg::IDC_ADD);
        vwtest::screenshot(&dialog, "parameter-dialog");
        vwtest::click(&dialog, wxID_CANCEL);
    });
    EXPECT_EQ(launchParameterManageDlg(&manager, nullptr), 2);
    // The id "Radius" is taken, so the new parameter is turned down with this one message.
    EXPECT_EQ(recorder.messages, std::vector<std::wstring>{L"已经存在参数Radius"});
    // The new name and the read-only mark were entered in the grid, yet the manager's item still
    // has its old definition.
    EXPECT_EQ(manager.FindParameter(L"Radius")->GetParamDef().GetCaption(), L"Radius");
    EXPECT_FALSE(manager.FindParameter(L"Radius")->GetParamDef().IsReadOnly());
    // No script is queued, so with a null manager the launcher must return by itself.
    EXPECT_EQ(launchParameterManageDlg(nullptr, nullptr), 2);
}

TEST_F(ManagedParameters, DialogsParameterOkAppliesEditsAndNewParameters)
{
    vwtest::MessageRecorder recorder;
    onModal<VwParameterManageDlg>([&](VwParameterManageDlg& dialog) {
        EXPECT_TRUE(dialog.GetGrid()->ChangePropertyValue(wxS("Name"), wxVariant(wxS("Size"))));
        onModal<VwChooseParameterType>([](VwChooseParameterType& chooser) {
            auto* types = control<wxChoice>(chooser, VwChooseParameterType::IDC_TYPES);
            // SetSelection sends no event in wxWidgets, so the choice event is built and sent by
            // hand for the dialog to notice the pick.
            types->SetSelection(4);
            wxCommandEvent pick(wxEVT_CHOICE, VwChooseParameterType::IDC_TYPES);
            pick.SetInt(4);
            pick.SetEventObject(types);
            types->GetEventHandler()->ProcessEvent(pick);
            // The type code is not the list position: entry 4 stands for code 7, which the end of
            // the test shows to be a Vector3.
            EXPECT_EQ(chooser.GetChosenType(), 7);
            vwtest::click(&chooser, wxID_OK);  // empty texts: refused, stays open
            EXPECT_TRUE(chooser.IsModal());
            // The blanks are cut off, since the parameter is later found as "Where".
            control<wxTextCtrl>(chooser, VwChooseParameterType::IDC_ID)->SetValue(wxS(" Where "));
            control<wxTextCtrl>(chooser, VwChooseParameterType::IDC_NAME)->SetValue(wxS("Where"));
            vwtest::click(&chooser, wxID_OK);
        });
        vwtest::click(&dialog, VwParameterManageDlg::IDC_ADD);
        // The new parameter is listed before OK, next to Radius.
        EXPECT_EQ(control<wxListBox>(dialog, VwParameterManageDlg::IDC_PARAMETERS)->GetCount(), 2u);
        vwtest::click(&dialog, wxID_OK);
    });
    EXPECT_EQ(launchParameterManageDlg(&manager, nullptr), 1);
    EXPECT_EQ(recorder.messages, std::vector<std::wstring>{L"参数Id和参数名不能为空！"});
    EXPECT_EQ(manager.FindParameter(L"Radius")->GetParamDef().GetCaption(), L"Size");
    ASSERT_NE(manager.FindParameter(L"Where"), nullptr);
    // A new parameter starts with its type's default, here the zero vector.
    EXPECT_EQ(GetParameterValue<VMath::Vector3>(manager, L"Where"), VMath::Vector3(0, 0, 0));
}

TEST(Dialogs, SmallDialogsAndTheirResults)
{
    wxString name = wxS("New");
    onModal<VwNewNameDlg>([](VwNewNameDlg& dialog) {
        // Blanks alone count as an empty name and keep the dialog open. In the next try they are
        // trimmed, so "  Gear " comes back as "Gear".
        control<wxTextCtrl>(dialog, VwNewNameDlg::IDC_NAME)->SetValue(wxS("   "));
        vwtest::click(&dialog, wxID_OK);
        EXPECT_TRUE(dialog.IsModal());
        control<wxTextCtrl>(dialog, VwNewNameDlg::IDC_NAME)->SetValue(wxS("  Gear "));
        vwtest::click(&dialog, wxID_OK);
    });
    EXPECT_EQ(launchNewNameDlg(name), 1);
    EXPECT_EQ(name, wxS("Gear"));
    onModal<VwDebugModeDlg>([](VwDebugModeDlg& dialog) {
        EXPECT_EQ(dialog.FindWindow(wxID_OK)->GetLabel(), wxS("OK")) << "localised caption";
        vwtest::click(&dialog, wxID_OK);
    });
    EXPECT_EQ(launchDebugModeDlg(), 1);
    std::wstring script;
    // No script waits for this one either: it has to return 2 without a modal dialog.
    EXPECT_EQ(VwDialogInvoke::ScriptManageDlg(script, nullptr), 2);
}

TEST(Dialogs, SatellitePicturesAndMissingSatellite)
{
    {
        // VSwapRes sets where VwLoadBitmap looks for the rest of the block: the satellite holds
        // picture 319, and a null source holds none.
        VSwapRes swap(VelUIResources().GetInstance());
        const wxBitmap banner = VwLoadBitmap(319);
        ASSERT_TRUE(banner.IsOk());
        EXPECT_EQ(banner.GetSize(), wxSize(560, 60));
    }
    std::vector<std::wstring> log;
    // The hook refers to the local log, so the earlier hook is put back below, before the next
    // assertion that could leave the test early.
    VmDiagnosticHook saved = VmSetDiagnosticHook([&](const std::wstring& line) { log.push_back(line); });
    {
        VSwapRes none(nullptr);
        EXPECT_FALSE(VwLoadBitmap(319).IsOk());
    }
    {
        VSwapRes swap(VelUIResources().GetInstance());
        EXPECT_FALSE(VwLoadBitmap(9999).IsOk());
    }
    VmSetDiagnosticHook(saved);
    // One line comes from the null source and one from the unknown number 9999.
    EXPECT_EQ(log.size(), 2u) << "each missing picture says why";

    test::VelTestFolder folder;
    // Fitted into 128 by 128, the width shrinks from 300 to 128 and the height from 128 to about
    // 55. That leaves some 36 clear rows above and below, so row 64 is blue and row 2 transparent.
    wxImage wide(300, 128);
    wide.SetRGB(wxRect(0, 0, 300, 128), 0, 0, 255);
    ASSERT_TRUE(wide.SaveFile(wxString::FromUTF8(folder.file("wide.png")), wxBITMAP_TYPE_PNG));
    const wxImage fitted = VwLoadPicture(wxString::FromUTF8(folder.file("wide.png")), 128);
    ASSERT_TRUE(fitted.IsOk());
    EXPECT_EQ(fitted.GetSize(), wxSize(128, 128));
    EXPECT_EQ(fitted.GetBlue(64, 64), 255) << "the picture sits in the middle";
    EXPECT_EQ(fitted.GetAlpha(64, 2), 0) << "the rest is transparent";
    EXPECT_FALSE(VwLoadPicture(wxString::FromUTF8(folder.file("none.png")), 128).IsOk());
}

}  // namespace

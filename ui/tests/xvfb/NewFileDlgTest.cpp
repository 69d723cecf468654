// The new-project dialog on a fixture tree of project types, driven by events and the mouse.
#include "UiTestSupport.h"

#include "core/base/TSingleton.h"
#include "core/base/VmFileUtil.h"
#include "core/base/VmStringConverter.h"
#include "core/config/VmConfigOption.h"
#include "core/tests/support/VelTestFolder.h"
#include "ui/dialogs/VwImageCtrl.h"
#include "ui/dialogs/VwNewFileDlg.h"
#include "ui/framework/VDllObject.h"
#include "ui/platform/VwUiServices.h"

#include <gtest/gtest.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <unistd.h>

using namespace Ostrel;

namespace {

// A failed save is a fatal failure, but ASSERT_TRUE returns only from this helper, so SetUp still
// goes on.
void savePicture(const std::string& file, int w, int h, unsigned char r, unsigned char g, unsigned char b)
{
    wxImage image(w, h);
    image.SetRGB(wxRect(0, 0, w, h), r, g, b);
    ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(file), wxBITMAP_TYPE_PNG));
}

// Points the process-wide configuration at a type tree of its own for each test and puts the old
// values back afterwards. The saved values are taken by the member initialisers, before SetUp
// changes anything.
struct TypeTree : ::testing::Test {
    void SetUp() override
    {
        // Five lines that should give three entries: the empty line and the one whose none.png is
        // never written drop out, so "Second" ends up at index 1 and "Wide" at index 2. The "\r\n"
        // checks that no carriage return stays in the description, the Chinese name that the file
        // is read as UTF-8.
        folder.write("types/index.ini",
                     "First First-Type a.png First-description\n"
                     "\n"
                     "Missing Missing-Type none.png Not-listed\n"
                     "Second 第二类型 b.png Second-description\r\n"
                     "Wide Wide-Type wide.png Wide-description\n");
        // One picture has the list's size of 128 x 128, one is smaller and one is wider than two
        // list images, so both scaling up and scaling down are covered.
        savePicture(folder.file("types/a.png"), 128, 128, 200, 60, 60);
        savePicture(folder.file("types/b.png"), 64, 64, 60, 160, 60);
        savePicture(folder.file("types/wide.png"), 300, 128, 60, 60, 200);
        folder.makeFolder("projects");
        config.setProjectTypePath(test::relativeToModule(folder.file("types")) + L"/");
        config.setProductId(1);
    }
    // The configuration is a singleton shared with the tests that run later. The working directory
    // goes back too, because a successful OK moves the process into the new project folder.
    void TearDown() override
    {
        config.setProjectTypePath(savedTypes);
        config.setProductId(savedProduct);
        (void)::chdir(savedFolder.c_str());
    }

    test::VelTestFolder folder;
    // Must stay above savedTypes and savedProduct: members are initialised in the order of
    // declaration, and both read through this reference.
    VmConfigOption& config = TSingleton<VmConfigOption>::Instance();
    std::wstring savedTypes = config.getProjectTypePath();
    int32_t savedProduct = config.getProductId();
    std::string savedFolder = vmstring2utf8(VmFileUtil::currentDirectory());
};

TEST_F(TypeTree, NewFileChoosesTheSecondTypeAndCreatesTheProjectFolder)
{
    vwtest::MessageRecorder recorder;
    // Read before the dialog exists and compared relatively later, so the test doesn't depend on
    // how many projects earlier tests have created.
    const int counter = VwProjectCounter();
    VSwapRes swap(VelUIResources().GetInstance());  // as the document runs it
    VwNewFileDlg dialog;
    // A lambda of its own, so that a failing ASSERT leaves only the script and the code that
    // queued it can still close the dialog.
    auto script = [&] {
        vwtest::settle(150);
        auto* list = dynamic_cast<wxListCtrl*>(dialog.FindWindow(VwNewFileDlg::IDC_TYPES));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->GetItemCount(), 3) << "the empty line and the type without its picture are left out";
        EXPECT_EQ(list->GetItemText(1), wxString::FromUTF8("第二类型"));
        wxImageList* images = list->GetImageList(wxIMAGE_LIST_NORMAL);
        ASSERT_EQ(images->GetImageCount(), 3) << "pictures of other sizes are scaled, not dropped or split";
        for (int i = 0; i < 3; ++i) {
            int w = 0, h = 0;
            images->GetSize(i, w, h);
            EXPECT_EQ(wxSize(w, h), wxSize(128, 128));
        }
        auto* banner = dynamic_cast<VwImageCtrl*>(dialog.FindWindow(VwNewFileDlg::IDC_BANNER));
        ASSERT_NE(banner, nullptr);
        EXPECT_TRUE(banner->GetImage().IsOk()) << "product 1 shows the satellite's banner";
        ASSERT_NE(dialog.GetChosenEntry(), nullptr);
        EXPECT_EQ(dialog.GetChosenEntry()->type, L"First") << "the first type is chosen when the dialog opens";
        auto* description = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(VwNewFileDlg::IDC_DESCRIPTION));
        EXPECT_EQ(description->GetValue(), wxS("First-description"));

        wxRect item;
        // GetItemRect answers in the list's client coordinates, while the simulator wants screen
        // coordinates. The click goes to the middle of the icon, so it doesn't depend on where the
        // label is placed.
        ASSERT_TRUE(list->GetItemRect(1, item, wxLIST_RECT_ICON));
        wxUIActionSimulator mouse;
        mouse.MouseMove(list->ClientToScreen(item.GetPosition() + wxPoint(item.width / 2, item.height / 2)));
        mouse.MouseClick();
        // The simulated click arrives as a real input event through the display, so the event loop
        // has to run before the new choice can be read.
        vwtest::settle(150);
        ASSERT_NE(dialog.GetChosenEntry(), nullptr);
        EXPECT_EQ(dialog.GetChosenEntry()->type, L"Second");
        EXPECT_EQ(description->GetValue(), wxS("Second-description"));

        auto* name = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(VwNewFileDlg::IDC_NAME));
        auto* location = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(VwNewFileDlg::IDC_LOCATION));
        EXPECT_EQ(name->GetValue(), wxString::Format("Project%d", counter));
        name->SetValue(wxS("Proj"));
        // Nothing creates "missing" in the test folder, so OK has to refuse this location with
        // exactly one message.
        location->SetValue(wxString::FromUTF8(folder.file("missing/deeper")));
        vwtest::click(&dialog, wxID_OK);
        ASSERT_EQ(recorder.messages.size(), 1u);
        EXPECT_EQ(recorder.messages[0], L"目录不存在，请重新选择目录！");
        EXPECT_TRUE(dialog.IsModal()) << "the dialog stays open";

        // SetUp has made this folder, so the same dialog can now be accepted without being
        // reopened.
        location->SetValue(wxString::FromUTF8(folder.file("projects")));
        vwtest::settle(30);
        const wxImage shot = vwtest::screenshot(&dialog, "new-project-dialog");
        EXPECT_GT(vwtest::inkShare(shot, list->GetRect()), 0.05) << "the pictures show";
        vwtest::click(&dialog, wxID_OK);
    };
    // Queued before ShowModal and run by its modal loop. If the script stopped early or OK was
    // refused, the dialog is cancelled here; otherwise ShowModal would never return and the run
    // would hang. The check on its result then reports the failure.
    dialog.CallAfter([&] {
        script();
        if (dialog.IsModal())
            dialog.EndModal(wxID_CANCEL);
    });
    ASSERT_EQ(dialog.ShowModal(), wxID_OK);
    // The dialog reports the location with the project name added and a slash at the end, while
    // the current directory is compared without that slash.
    const std::string project = folder.file("projects/Proj/");
    EXPECT_EQ(dialog.GetLocation(), wxString::FromUTF8(project));
    EXPECT_EQ(dialog.GetProjectName(), wxS("Proj"));
    EXPECT_EQ(VmFileUtil::currentDirectory(), utf82vmtring(folder.file("projects/Proj")));
    EXPECT_EQ(VwProjectCounter(), counter + 1);
    // Still the one message from the missing folder: the second OK raised none.
    EXPECT_EQ(recorder.messages.size(), 1u);
}

TEST_F(TypeTree, NewFileWithoutAListOnlyAsksForAType)
{
    // No "nothing" folder is ever written, so the dialog finds no index.ini and has no type to
    // offer.
    config.setProjectTypePath(test::relativeToModule(folder.file("nothing")) + L"/");
    vwtest::MessageRecorder recorder;
    const int counter = VwProjectCounter();
    VwNewFileDlg dialog;
    wxString chooserTitle;
    // Stands in for the folder dialog, which would otherwise wait for a user. It holds references
    // to this test's locals, so it has to be taken out again before they go.
    VwSetFolderChooser([&](const wxString& title, wxString& path) {
        chooserTitle = title;
        path = wxS("/chosen/folder");
        return true;
    });
    dialog.CallAfter([&] {
        vwtest::settle(30);
        vwtest::click(&dialog, VwNewFileDlg::IDC_BROWSE);
        EXPECT_EQ(dynamic_cast<wxTextCtrl*>(dialog.FindWindow(VwNewFileDlg::IDC_LOCATION))->GetValue(),
                  wxS("/chosen/folder"));
        // With no type to choose, OK must give only the message about the type and leave the
        // dialog open; the wxID_CANCEL below comes from the EndModal call here.
        vwtest::click(&dialog, wxID_OK);
        if (dialog.IsModal())
            dialog.EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    VwSetFolderChooser(nullptr);
    EXPECT_EQ(chooserTitle, wxS("Select the project folder"));
    EXPECT_EQ(recorder.messages, std::vector<std::wstring>{L"请选择项目类型！"});
    EXPECT_EQ(VwProjectCounter(), counter) << "Cancel keeps the counter";
}

}  // namespace

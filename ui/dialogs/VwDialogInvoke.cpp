// The dialog launchers.
#include "ui/dialogs/VwDialogInvoke.h"

#include "ui/dialogs/VwParameterManageDlg.h"
#include "ui/dialogs/VwProjectPathDlg.h"
#include "ui/dialogs/VwViewBBoxDlg.h"
#include "ui/framework/VDllObject.h"

// Runs dialogs as modal stack objects and turns what ShowModal returns into the launchers' 1 or 2.
// A launcher that takes its value by reference copies the result back after OK alone, so Cancel
// leaves the caller's object as it was. Launchers that take a pointer answer Cancel for null
// before any dialog is built.
int VwDialogInvoke::ProjectPathDlg(Ostrel::VmPathParser* paths)
{
    if (!paths)
        return VW_RESULT_CANCEL;
    // Declared before the dialog and therefore destroyed after it, so the swap covers the dialog's
    // construction, its modal run and its destruction.
    VSwapRes swap(VelUIResources().GetInstance());
    VwProjectPathDlg dialog(paths);
    return VwLauncherResult(dialog.ShowModal());
}

int VwDialogInvoke::ViewBBoxDlg(VMath::AxisAlignedBox& box)
{
    return launchViewBBoxDlg(box);
}

// Returns Cancel at once and leaves the script unchanged, so callers take the same path as after a
// dismissed dialog.
int VwDialogInvoke::ScriptManageDlg(std::wstring&, VwDockingPaneUpdater*)
{
    return VW_RESULT_CANCEL;
}

int launchViewBBoxDlg(VMath::AxisAlignedBox& box)
{
    VSwapRes swap(VelUIResources().GetInstance());
    VwViewBBoxDlg dialog(box);
    const int result = VwLauncherResult(dialog.ShowModal());
    if (result == VW_RESULT_OK)
        box = dialog.GetBox();
    return result;
}

int launchParameterManageDlg(Ostrel::VrParameterManager* manager, VwDockingPaneUpdater* updater)
{
    if (!manager)
        return VW_RESULT_CANCEL;
    VSwapRes swap(VelUIResources().GetInstance());
    VwParameterManageDlg dialog(manager, updater);
    return VwLauncherResult(dialog.ShowModal());
}

int launchNewNameDlg(wxString& name)
{
    VSwapRes swap(VelUIResources().GetInstance());
    VwNewNameDlg dialog(name);
    const int result = VwLauncherResult(dialog.ShowModal());
    if (result == VW_RESULT_OK)
        name = dialog.GetEnteredName();
    return result;
}

int launchDebugModeDlg()
{
    VSwapRes swap(VelUIResources().GetInstance());
    VwDebugModeDlg dialog;
    return VwLauncherResult(dialog.ShowModal());
}

// Entry points by which other libraries run the framework's dialogs under its satellite. Each
// returns 1 for OK and 2 for Cancel.
#pragma once

#include "core/base/VmPathParser.h"
#include "core/math/AxisAlignedBox.h"
#include "core/param/VrParameterManager.h"

#include <wx/string.h>

#include <string>

class VwDockingPaneUpdater;

class VwDialogInvoke {
public:
    static int ProjectPathDlg(Ostrel::VmPathParser* paths);
    static int ViewBBoxDlg(VMath::AxisAlignedBox& box);
    // There is no script editor: shows nothing.
    static int ScriptManageDlg(std::wstring& script, VwDockingPaneUpdater* updater);
};

// On OK the caller's box := the dialog's box.
int launchViewBBoxDlg(VMath::AxisAlignedBox& box);
// 2 without a dialog for a null manager.
int launchParameterManageDlg(Ostrel::VrParameterManager* manager, VwDockingPaneUpdater* updater);
// On OK name := the trimmed text.
int launchNewNameDlg(wxString& name);
int launchDebugModeDlg();

// Default hooks of an application.
#include "ui/framework/VwApplication.h"

// Supplies hooks that add nothing and return false, and a started flag that pairs each run of
// onInitInstance with at most one of onExitInstance.
bool VwApplication::addRibbonCategory(wxRibbonBar*)
{
    return false;
}

bool VwApplication::addExportFile(wxMenu*)
{
    return false;
}

bool VwApplication::addImportFile(wxMenu*)
{
    return false;
}

bool VwApplication::onShowRibbonPopupMenu(wxFrame*, wxMenu*)
{
    return false;
}

bool VwApplication::initInstance()
{
    if (m_started)
        return true;
    // Set before the hook, so a nested call does not run it again.
    m_started = true;
    return onInitInstance();
}

void VwApplication::exitInstance()
{
    if (!m_started)
        return;
    m_started = false;
    onExitInstance();
}

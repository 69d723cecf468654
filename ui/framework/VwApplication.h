// An application built on the framework: it adds its ribbon content and File-menu entries when the
// main frame asks. Registered with VwAppManager by the library that defines it.
#pragma once

class wxFrame;
class wxMenu;
class wxRibbonBar;

class VwApplication {
public:
    virtual ~VwApplication() {}
    virtual bool addRibbonCategory(wxRibbonBar* ribbon);
    // The sub-items of the File menu's Export and Import buttons.
    virtual bool addExportFile(wxMenu* exportMenu);
    virtual bool addImportFile(wxMenu* importMenu);
    virtual bool onShowRibbonPopupMenu(wxFrame* frame, wxMenu* menu);
    virtual bool onInitInstance() = 0;
    virtual void onExitInstance() = 0;

    // Runs onInitInstance once until exitInstance.
    bool initInstance();
    void exitInstance();

private:
    bool m_started = false;
};

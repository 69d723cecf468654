// The process-wide table of named document templates, which it owns. The application's OnExit must
// Clear() it while wx's document manager still exists.
#pragma once

#include <wx/string.h>

#include <map>

class wxDocTemplate;

class VDocTemplateManager {
public:
    static VDocTemplateManager* GetInstance();

    // Takes t (taking it from its document manager's list too, which would delete it again) and
    // deletes a different template held under the name; FALSE for a null template.
    bool Add(const wxString& name, wxDocTemplate* t);
    wxDocTemplate* Find(const wxString& name) const;
    void Delete(const wxString& name);
    void Clear();

    // 0: the template "3DView", when there is one, opens a new document under this library's
    // satellite. The start page (nonzero) comes with the document bases.
    static void OnFileNew(int startPage);
    static void OnFileOpen(const wchar_t*) {}

    VDocTemplateManager(const VDocTemplateManager&) = delete;
    VDocTemplateManager& operator=(const VDocTemplateManager&) = delete;
    virtual ~VDocTemplateManager();

private:
    VDocTemplateManager() = default;
    std::map<wxString, wxDocTemplate*> m_templates;
};

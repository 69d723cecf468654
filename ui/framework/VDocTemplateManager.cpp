// Named document templates.
#include "ui/framework/VDocTemplateManager.h"

#include "ui/framework/VDllObject.h"

#include <wx/docview.h>

// Keeps document templates by name and owns them from Add until Delete, Clear or replacement.
// OnFileNew looks up one of them to open a new document while this library's satellite is current.
VDocTemplateManager* VDocTemplateManager::GetInstance()
{
    static VDocTemplateManager instance;
    return &instance;
}

VDocTemplateManager::~VDocTemplateManager()
{
    Clear();
}

bool VDocTemplateManager::Add(const wxString& name, wxDocTemplate* t)
{
    if (!t)
        return false;
    if (wxDocManager* manager = t->GetDocumentManager())
        manager->DisassociateTemplate(t);
    wxDocTemplate*& held = m_templates[name];
    // Adding the same template again under its name must not delete it.
    if (held != t)
        delete held;
    held = t;
    return true;
}

wxDocTemplate* VDocTemplateManager::Find(const wxString& name) const
{
    const auto it = m_templates.find(name);
    return it == m_templates.end() ? nullptr : it->second;
}

void VDocTemplateManager::Delete(const wxString& name)
{
    const auto it = m_templates.find(name);
    if (it == m_templates.end())
        return;
    wxDocTemplate* t = it->second;
    // The entry goes first, so the table does not name a template that is being destroyed.
    m_templates.erase(it);
    delete t;
}

void VDocTemplateManager::Clear()
{
    std::map<wxString, wxDocTemplate*> held;
    // Templates are deleted from a local map, so a lookup made by a destructor finds an empty
    // table.
    held.swap(m_templates);
    for (auto& entry : held)
        delete entry.second;
}

void VDocTemplateManager::OnFileNew(int startPage)
{
    if (startPage)
        return;
    VSwapRes swap(VelUIResources().GetInstance());
    wxDocTemplate* t = GetInstance()->Find(wxS("3DView"));
    if (!t)
        return;
    wxDocument* doc = t->CreateDocument(wxString(), wxDOC_NEW);
    if (!doc)
        return;
    doc->SetDocumentName(t->GetDocumentName());
    // In wx, deleting a document's last view by default deletes the document too, so doc must not
    // be used afterwards.
    if (!doc->OnNewDocument())
        doc->DeleteAllViews();
}

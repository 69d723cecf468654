// The named document templates with wx's document manager: ownership, replacement and the "3DView"
// template opened under the satellite.
#include "UiTestSupport.h"

#include "ui/framework/VDllObject.h"
#include "ui/framework/VDocTemplateManager.h"

#include <gtest/gtest.h>
#include <wx/docview.h>

namespace {

// Shared by the tests of this file, so a test sets the counter it checks to zero before using it.
int s_deleted = 0;
int s_opened = 0;
VResHandle s_handleWhileOpening = nullptr;

class CountedTemplate : public wxDocTemplate {
public:
    // The wxDocTemplate constructor enters the template in the manager's list. The class infos may
    // stay null as long as no document is created from the template.
    CountedTemplate(wxDocManager* manager, wxClassInfo* doc = nullptr, wxClassInfo* view = nullptr)
        : wxDocTemplate(manager, wxS("Design"), wxS("*.velm"), wxString(), wxS("velm"), wxS("Design"),
                        wxS("Design view"), doc, view)
    {
    }
    ~CountedTemplate() override { ++s_deleted; }
};

class OpenedDocument : public wxDocument {
public:
    bool OnNewDocument() override
    {
        ++s_opened;
        // Kept at this moment because the handle is swapped only while the template opens;
        // afterwards the old one is back.
        s_handleWhileOpening = VGetResourceHandle();
        return true;
    }
    wxDECLARE_DYNAMIC_CLASS(OpenedDocument);
};
wxIMPLEMENT_DYNAMIC_CLASS(OpenedDocument, wxDocument);

class PlainView : public wxView {
public:
    void OnDraw(wxDC*) override {}
    wxDECLARE_DYNAMIC_CLASS(PlainView);
};
wxIMPLEMENT_DYNAMIC_CLASS(PlainView, wxView);

TEST(Templates, OwnershipReplacementAndDeletion)
{
    wxDocManager documents;
    VDocTemplateManager& table = *VDocTemplateManager::GetInstance();
    s_deleted = 0;
    auto* first = new CountedTemplate(&documents);
    EXPECT_TRUE(table.Add(wxS("A"), first));
    // Without this removal both the manager and the table would delete the template.
    EXPECT_EQ(documents.GetTemplates().GetCount(), 0u) << "taken from wx's list, which would delete it too";
    EXPECT_TRUE(table.Add(wxS("A"), first));
    EXPECT_EQ(s_deleted, 0) << "the same template is kept";
    // The old template under "A" must go at once, since the table holds the only owning pointer to
    // it.
    EXPECT_TRUE(table.Add(wxS("A"), new CountedTemplate(&documents)));
    EXPECT_EQ(s_deleted, 1) << "a replaced template is deleted";
    // A null template is refused and leaves no entry behind.
    EXPECT_FALSE(table.Add(wxS("B"), nullptr));
    EXPECT_EQ(table.Find(wxS("B")), nullptr);
    table.Add(wxS("B"), new CountedTemplate(&documents));
    table.Delete(wxS("B"));
    EXPECT_EQ(table.Find(wxS("B")), nullptr);
    // An unknown name is ignored. The count so far is 2: one template replaced under "A", one
    // deleted under "B". Clear then removes the last "A", which makes 3.
    table.Delete(wxS("unknown"));
    EXPECT_EQ(s_deleted, 2);
    table.Clear();
    EXPECT_EQ(s_deleted, 3);
    EXPECT_EQ(table.Find(wxS("A")), nullptr);
}

TEST(Templates, FileNewOpensThe3DViewTemplateUnderTheSatellite)
{
    wxDocManager documents;
    VDocTemplateManager& table = *VDocTemplateManager::GetInstance();
    const VResHandle before = VGetResourceHandle();
    s_opened = 0;
    // Relies on the table holding no "3DView" entry at this point; the test above leaves it empty.
    VDocTemplateManager::OnFileNew(0);
    EXPECT_EQ(s_opened, 0) << "no template named 3DView";
    EXPECT_EQ(VGetResourceHandle(), before);

    // Here the class infos are needed: wx creates the document and the view from them by their
    // dynamic class data.
    table.Add(wxS("3DView"), new CountedTemplate(&documents, wxCLASSINFO(OpenedDocument), wxCLASSINFO(PlainView)));
    VDocTemplateManager::OnFileNew(0);
    EXPECT_EQ(s_opened, 1);
    EXPECT_EQ(s_handleWhileOpening, VelUIResources().GetInstance());
    EXPECT_EQ(VGetResourceHandle(), before);
    // Any index but 0 is expected to open nothing, here tried with 1, so the count stays at 1.
    VDocTemplateManager::OnFileNew(1);
    EXPECT_EQ(s_opened, 1);
    // Documents keep a pointer to their template, so they are closed before the table deletes it.
    documents.CloseDocuments(true);
    // What the application's OnExit does, while the document manager still exists.
    table.Clear();
}

}  // namespace

// Small importers and exporters for the registry tests; each counts its deletion.
#pragma once

#include <string>

#include "geom/VTopoShapeExporter.h"
#include "geom/VTopoShapeImporter.h"

// Gives the registries small named objects to hold, by writing the inherited description fields
// straight from the constructors. The importer can report its destruction through a caller's
// counter; the exporter writes nothing and reports success.
class TestImporter : public Ostrel::VTopoShapeImporter {
public:
    TestImporter(const std::wstring& name, int* deletions = nullptr) : m_deletions(deletions)
    {
        m_name = name;
        m_title = L"Title of " + name;
        m_filter = L"B-rep (*.brep)|*.brep";
        m_extension = L".brep";
        m_builderName = L"VImportBuilder";
    }
    ~TestImporter() override
    {
        if (m_deletions)
            ++*m_deletions;
    }

private:
    // Not owned, may be null; otherwise the counter must outlive this object.
    int* m_deletions;
};

class TestExporter : public Ostrel::VTopoShapeExporter {
public:
    explicit TestExporter(const std::wstring& name) { m_name = name; }
    bool Export(const std::wstring&, const std::list<Ostrel::VTopoShape*>&) override { return true; }
};

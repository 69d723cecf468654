// A stored form of entities for the seeding test, as a design file keeps them: each build step's
// kind, inputs and parameter values, and the graph's own parameters (the grip graph and constraints
// are added so a comparison covers them too). One line per record, fields split by tabs; values are
// written with 17 digits so they come back exact.
#pragma once

#include "core/base/TSingleton.h"
#include "core/config/VmConfigOption.h"
#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "data/VrEntity.h"
#include "data/VrEntityBuilder.h"
#include "data/VrEntityFactory.h"
#include "designdata/VmDesginPluginLoader.h"
#include "geomex/VBuildManager.h"
#include "geomex/VBuilderFactory.h"
#include "geomex/VConstraint.h"
#include "geomex/VConstraintManager.h"
#include "vizdb/VPrsImage.h"
#include "vizdb/VPrsShapeImporterFactory.h"

#include <list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace EntityTest {

using namespace Ostrel;

// The plug-ins named with a folder ("./"), which the library manager resolves against the program's
// folder: a sanitizer's dlopen does not search the program's run path for a bare name.
inline bool LoadPlugins()
{
    static const bool loaded = [] {
        VmConfigOption& config = TSingleton<VmConfigOption>::Instance();
        for (const wchar_t* section : VmDesginPluginLoader::kPluginSections)
            config.getOptions(section).clear();
        config.getOptions(L"PlatformPlugins")[L"GeomBuilder"] = L"./libVelGeomBuilder.so";
        config.getOptions(L"PlatformPlugins")[L"EntityBuilder"] = L"./libVelEntityBuilder.so";
        VmDesginPluginLoader().doTask(nullptr);
        return TSingleton<VrEntityFactory>::Instance().FindBuilder(L"VrBoxEntityBuilder") != nullptr &&
               TSingleton<VBuilderFactory>::Instance().GetCreator(L"VBoxSource") != nullptr;
    }();
    return loaded;
}

// Answers with as many image shapes as it was made with, named "part 1" and so on; a negative
// count answers with no list at all.
class CountingImporter : public VPrsShapeImporter {
public:
    CountingImporter(const std::wstring& name, int count) : m_count(count) { m_name = name; }
    std::list<VPrsShape*>* Import(const std::wstring&) override
    {
        if (m_count < 0)
            return nullptr;
        auto* shapes = new std::list<VPrsShape*>;
        for (int i = 1; i <= m_count; ++i) {
            auto* image = new VPrsImage();
            image->SetName(L"part " + std::to_wstring(i));
            shapes->push_back(image);
        }
        return shapes;
    }

private:
    int m_count;
};

// "TestOne", "TestThree", "TestNone" (an empty list) and "TestNullList".
inline void RegisterTestImporters()
{
    auto& importers = TSingleton<VPrsShapeImporterFactory>::Instance();
    importers.AddObject(L"", new CountingImporter(L"TestOne", 1));
    importers.AddObject(L"", new CountingImporter(L"TestThree", 3));
    importers.AddObject(L"", new CountingImporter(L"TestNone", 0));
    importers.AddObject(L"", new CountingImporter(L"TestNullList", -1));
}

inline void StoreItems(std::wostream& out, const wchar_t* record, const VrParameterManager& parameters)
{
    for (auto it = parameters.beginParameter(); it != parameters.endParameter(); ++it) {
        std::wostringstream value;
        value.precision(17);
        it->second->GetValue()->Write(value);
        out << record << L'\t' << it->first << L'\t' << it->second->GetValueType() << L'\t' << value.str() << L'\n';
    }
}

inline void StoreGraph(std::wostream& out, const wchar_t* record, const VBuildManager& graph)
{
    for (auto it = graph.beginBuilder(); it != graph.endBuilder(); ++it) {
        out << record << L'\t' << (*it)->getDynamicClassId().getName() << L'\t' << (*it)->GetInputIds() << L'\n';
        StoreItems(out, L"item", (*it)->GetParameterManager());
    }
}

// The entity's record: builder, build steps, build parameters, grip steps, constraints, "end".
inline std::wstring Store(const VrEntity& entity)
{
    std::wostringstream out;
    out << L"entity\t" << entity.GetEntityBuilder() << L'\n';
    StoreGraph(out, L"step", *entity.GetBuildManager());
    StoreItems(out, L"parameter", *entity.GetBuildParameter());
    StoreGraph(out, L"grip", *entity.GetGripManager());
    const VConstraintManager& constraints = *entity.GetConstrainManager();
    for (auto it = constraints.beginConstraint(); it != constraints.endConstraint(); ++it) {
        out << L"constraint\n";
        StoreItems(out, L"item", (*it)->GetParameterManager());
    }
    out << L"end\n";
    return out.str();
}

inline std::vector<std::wstring> Fields(const std::wstring& line)
{
    std::vector<std::wstring> fields;
    std::wstring::size_type start = 0;
    for (;;) {
        const std::wstring::size_type tab = line.find(L'\t', start);
        fields.push_back(line.substr(start, tab == std::wstring::npos ? std::wstring::npos : tab - start));
        if (tab == std::wstring::npos)
            return fields;
        start = tab + 1;
    }
}

inline void ReadValue(VrParameterItem& item, const std::wstring& text)
{
    std::wistringstream in(text);
    item.GetValue()->Read(in);
}

// A stored entity as a reader gets it back: its builder's name and a bare graph of its build steps
// (created by kind, inputs and values read) and build parameters. Grip and constraint records are
// not read, as a design file has none.
struct RestoredEntity {
    std::wstring builder;
    std::unique_ptr<VBuildManager> graph = std::make_unique<VBuildManager>();
};

inline std::vector<RestoredEntity> Restore(std::wistream& in)
{
    std::vector<RestoredEntity> entities;
    VBuildSource* step = nullptr;
    bool inGraph = false;
    for (std::wstring line; std::getline(in, line);) {
        const std::vector<std::wstring> f = Fields(line);
        if (f[0] == L"entity") {
            entities.emplace_back();
            entities.back().builder = f.at(1);
            inGraph = true;
        } else if (f[0] == L"step" && inGraph) {
            step = entities.back().graph->CreateBuilder(f.at(1));
            if (step)
                step->SetInputIds(f.at(2));
        } else if (f[0] == L"item" && inGraph && step) {
            if (VrParameterItem* item = step->GetParameter(f.at(1)))
                ReadValue(*item, f.at(3));
        } else if (f[0] == L"parameter") {
            VBuildManager& graph = *entities.back().graph;
            VrParameterItem* item = nullptr;
            switch (std::stoi(f.at(2))) {
            case VrValue::VT_BOOL: item = AddParameter(graph.GetParameterManager(), false, f[1]); break;
            case VrValue::VT_DOUBLE: item = AddParameter(graph.GetParameterManager(), 0.0, f[1]); break;
            case VrValue::VT_STRING: item = AddParameter(graph.GetParameterManager(), std::wstring(), f[1]); break;
            case VrValue::VT_URL:
                item = AddParameter<std::wstring, VrUrlTrait>(graph.GetParameterManager(), std::wstring(), f[1]);
                break;
            default: break;
            }
            if (item)
                ReadValue(*item, f.at(3));
        } else if (f[0] == L"grip" || f[0] == L"constraint") {
            inGraph = false;
        }
    }
    return entities;
}

}  // namespace EntityTest

/*
 * Writes a build graph as XML, one element for each step, and reads it back into a graph that may
 * already hold some of the steps. A step that is itself a graph is handled by recursion in both
 * directions. Reading does not apply the stored binds: it lists those of the outer graph, along
 * with what was skipped, for the caller to use afterwards.
 */
#include "designdata/VmSerializeVBuildManager.h"

#include <memory>

#include <tinyxml.h>

#include "core/base/VmStringConverter.h"
#include "designdata/VmSerializeVrParameterManager.h"
#include "geomex/VBuildManager.h"

namespace Ostrel {

namespace {

const std::wstring& ClassName(const VBuildSource& step)
{
    return step.getDynamicClassId().getName();
}

// Compares the exact class name, so a derived class with a name of its own does not count as a
// graph. The static casts below rely on this test.
bool IsGraph(const VBuildSource& step)
{
    return ClassName(step) == VBuildManager::getClassId().getName();
}

}  // namespace

TiXmlElement* VmSerializeVBuildManager::Write(const VBuildManager* graph)
{
    if (!graph)
        return nullptr;
    // Owns what is linked so far, should a value throw.
    auto element = std::make_unique<TiXmlElement>("BuilderManager");
    VmSerializeVrParameterManager parameters(GetDocument());
    for (auto it = graph->beginBuilder(); it != graph->endBuilder(); ++it) {
        const VBuildSource& step = **it;
        auto* child = new TiXmlElement("BuildSource");
        // Linked before it is filled, so the tree already owns the child if a later value throws.
        element->LinkEndChild(child);
        child->SetAttribute("Id", IntText(step.GetId()));
        child->SetAttribute("ClassType", vmstring2astring(ClassName(step)));
        child->SetAttribute("Input", vmstring2astring(step.GetInputIds()));
        child->LinkEndChild(parameters.Write(&step.GetParameterManager()));
        auto* binds = new TiXmlElement("BindedParameters");
        child->LinkEndChild(binds);
        for (auto bind = step.beginBinder(); bind != step.endBinder(); ++bind) {
            auto* item = new TiXmlElement("BindedParamItem");
            binds->LinkEndChild(item);
            // Only the parameter's name is stored, not the item it is bound to, so a reader has to
            // find its partner by name.
            item->SetAttribute("ParameterId", vmstring2astring(bind->second));
        }
        if (IsGraph(step))
            child->LinkEndChild(Write(static_cast<const VBuildManager*>(&step)));
    }
    return element.release();
}

void VmSerializeVBuildManager::Read(const TiXmlElement& element, VBuildManager* graph)
{
    // Both lists describe the last call only, and a null graph leaves them empty.
    m_skipped.clear();
    m_binds.clear();
    if (graph)
        Read(element, *graph, 0);
}

void VmSerializeVBuildManager::Read(const TiXmlElement& element, VBuildManager& graph, int depth)
{
    VmSerializeVrParameterManager parameters(GetDocument());
    for (const TiXmlElement* child = element.FirstChildElement("BuildSource"); child;
         child = child->NextSiblingElement("BuildSource")) {
        const int id = IntAttribute(*child, "Id", -1);
        const std::wstring kind = AnsiAttribute(*child, "ClassType");
        // Steps the builder has already made are found by id and reused; one is created only when
        // the id is unknown.
        VBuildSource* step = graph.FindBuilder(id);
        if (!step)
            step = graph.CreateBuilder(kind);
        // An id may lead to a step of another class; its values are then not overwritten.
        if (!step || ClassName(*step) != kind) {
            m_skipped.push_back(L"build step " + kind);
            continue;
        }
        step->SetInputIds(AnsiAttribute(*child, "Input"));
        if (IsGraph(*step)) {
            if (const TiXmlElement* nested = child->FirstChildElement("BuilderManager")) {
                // Past the limit the nested content is skipped, but the step itself still gets its
                // parameters.
                if (depth < kMaxNesting)
                    Read(*nested, static_cast<VBuildManager&>(*step), depth + 1);
                else
                    m_skipped.push_back(L"build graph nested deeper than " + std::to_wstring(kMaxNesting));
            }
        }
        step->SetModified(true);
        if (const TiXmlElement* stored = child->FirstChildElement("ParameterManager"))
            parameters.Read(*stored, &step->GetParameterManager());
        if (depth > 0)
            continue;
        if (const TiXmlElement* binds = child->FirstChildElement("BindedParameters")) {
            for (const TiXmlElement* bind = binds->FirstChildElement("BindedParamItem"); bind;
                 bind = bind->NextSiblingElement("BindedParamItem"))
                m_binds.push_back({step, AnsiAttribute(*bind, "ParameterId")});
        }
    }
}

}  // namespace Ostrel

// A harness session for the feature commands: entities made through the entity factory, picks put into
// the selection as clicks would, and what the user checks afterwards (kernel figures, build steps, entity
// parameters, and a fingerprint of the whole design that a refused command must leave unchanged).
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/param/VrParameterItem.h"
#include "core/param/VrParameterManager.h"
#include "core/param/VrValue.h"
#include "data/VrEntity.h"
#include "data/VrEntityFactory.h"
#include "data/VrProject.h"
#include "designcmd/tests/harness/DesignCmdHarness.h"
#include "designdata/VmDocument3d.h"
#include "designdata/VmEntityNode.h"
#include "designdata/VmViewContext3d.h"
#include "geom/VTopoShape.h"
#include "geom/tests/support/KernelMeasures.h"
#include "geomex/VBuildManager.h"
#include "viz3d/VSelectedItem.h"
#include "viz3d/VSelectionSet.h"
#include "vizbridge/VStableShape.h"

namespace FeatureTest {

using Ostrel::VmEntityNode;
using Ostrel::VrEntity;
using VMath::Vector3;

class Design : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(session.Ready()); }

    Ostrel::VmDocument3d& Doc() { return session.Document(); }
    Ostrel::VmViewContext3d& Context() { return session.Context(); }

    // Adds the entity to the design; fails the test when it gives no node.
    VmEntityNode* Add(VrEntity* entity)
    {
        EXPECT_NE(entity, nullptr);
        VmEntityNode* node = entity ? Context().AddEntity(entity) : nullptr;
        EXPECT_NE(node, nullptr);
        return node;
    }
    VmEntityNode* Box(const Vector3& start, const Vector3& size)
    {
        return Add(Ostrel::VrEntityFactory::MakeBox(start, Vector3(0, 0, 1), size));
    }
    VmEntityNode* FilledRectangle(const Vector3& a, const Vector3& b)
    {
        return Add(Ostrel::VrEntityFactory::MakeRectangle(a, b, true));
    }
    VmEntityNode* Circle(const Vector3& centre, double radius)
    {
        return Add(Ostrel::VrEntityFactory::MakeCircle(centre, radius, Vector3(0, 0, 1), false));
    }
    // Another node of the node's entity, as Copy makes it.
    VmEntityNode* CopyOf(VmEntityNode* node, const Vector3& position)
    {
        VmEntityNode* copy = node->Clone();
        copy->Translate(position);
        Doc().AddEntityNode(copy);
        return copy;
    }

    // The nodes picked in this order, as clicks with Ctrl would leave them.
    void Select(const std::vector<VmEntityNode*>& nodes)
    {
        session.ClearSelection();
        for (VmEntityNode* node : nodes)
            session.Select(node);
    }
    void Hover(VmEntityNode* node)
    {
        Context().getPreSelectionSet()->AddItem(new Ostrel::VSelectedInstance(node, 1.0));
    }

    // Moves to each point, then clicks it.
    void MoveAndClick(const std::vector<Vector3>& points)
    {
        for (const Vector3& point : points) {
            session.Move(point);
            session.Click(point);
        }
    }

    static double Volume(const VrEntity* entity)
    {
        double volume = 0.0;
        for (const Ostrel::VTopoShape* shape : entity->GetShape()->GetTopoShape())
            volume += KernelMeasures::Volume(shape->GetShape());
        return volume;
    }
    static double Area(const VrEntity* entity)
    {
        double area = 0.0;
        for (const Ostrel::VTopoShape* shape : entity->GetShape()->GetTopoShape())
            area += KernelMeasures::Area(shape->GetShape());
        return area;
    }
    // The class names of the graph's steps in id order.
    static std::vector<std::wstring> Steps(const Ostrel::VBuildManager& graph)
    {
        std::vector<std::wstring> steps;
        for (auto it = graph.beginBuilder(); it != graph.endBuilder(); ++it)
            steps.push_back((*it)->getDynamicClassId().getName());
        return steps;
    }
    static Ostrel::VBuildSource* Last(const VrEntity* entity)
    {
        const Ostrel::VBuildManager& graph = *entity->GetBuildManager();
        return graph.FindBuilder(graph.GetSourceCount() - 1);
    }
    static Ostrel::VrParameterItem* Parameter(const VrEntity* entity, const std::wstring& id)
    {
        return entity->GetBuildParameter()->FindParameter(id);
    }

    // Everything a refused feature must leave as it was: the nodes with their ids, entities and
    // placements, and every entity's steps, inputs, bindings, step parameters and entity parameters.
    std::wstring Fingerprint()
    {
        std::wostringstream text;
        for (auto it = Doc().begin(); it != Doc().end(); ++it) {
            const VmEntityNode* node = Ostrel::VmDocument3d::toEntity(it);
            text << L"node " << it->first << L" entity "
                 << (node->GetEntity() ? node->GetEntity()->GetObjectId() : -1) << L" at "
                 << node->GetPosition().x << L',' << node->GetPosition().y << L',' << node->GetPosition().z
                 << L'\n';
        }
        const Ostrel::VrProject& project = *Doc().GetProject();
        for (auto it = project.beginEntity(); it != project.endEntity(); ++it) {
            text << L"entity " << it->first << L'\n';
            Graph(text, *it->second->GetBuildManager(), L"  ");
        }
        return text.str();
    }

    DesignCmdTest::Session session;

private:
    static void Parameters(std::wostringstream& text, const Ostrel::VrParameterManager& parameters,
                           const std::wstring& indent)
    {
        for (auto it = parameters.beginParameter(); it != parameters.endParameter(); ++it) {
            text << indent << it->first << L" = ";
            if (const Ostrel::VrValue* value = it->second->GetValue())
                value->Write(text);
            text << (it->second->GetParamDef().IsVisible() ? L" visible" : L"") << L'\n';
        }
    }
    static void Graph(std::wostringstream& text, const Ostrel::VBuildManager& graph, const std::wstring& indent)
    {
        Parameters(text, graph.GetParameterManager(), indent);
        for (auto it = graph.beginBuilder(); it != graph.endBuilder(); ++it) {
            const Ostrel::VBuildSource* step = *it;
            text << indent << step->GetId() << L' ' << step->getDynamicClassId().getName() << L" inputs "
                 << step->GetInputIds() << L" binds " << std::distance(step->beginBinder(), step->endBinder())
                 << L'\n';
            if (const auto* nested = dynamic_cast<const Ostrel::VBuildManager*>(step))
                Graph(text, *nested, indent + L"    ");
            else
                Parameters(text, step->GetParameterManager(), indent + L"    ");
        }
    }
};

}  // namespace FeatureTest

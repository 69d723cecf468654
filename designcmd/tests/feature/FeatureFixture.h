// A design with a 3D view on the off-screen window and the real plug-ins, for the feature commands:
// entities made through the entity factory, picks put into the selection as a click would, commands
// run through the route, editor events at world points, and what the user would check afterwards
// (kernel figures, the build steps, the entity parameters, a fingerprint of the whole design).
#pragma once

#include <gtest/gtest.h>

#include <list>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/TSingleton.h"
#include "core/math/Vector2.h"
#include "core/platform/VmMessageHook.h"
#include "data/VrEntity.h"
#include "data/VrEntityFactory.h"
#include "data/VrProject.h"
#include "designcmd/tests/harness/DesignCmdHarness.h"
#include "designdata/VmDocument3d.h"
#include "designdata/VmEntityNode.h"
#include "designdata/tests/support/DesignTestViews.h"
#include "geom/VTopoShape.h"
#include "geom/tests/support/KernelMeasures.h"
#include "geomex/VBuildInput.h"
#include "geomex/VBuildManager.h"
#include "mvc/VmCommandRoute.h"
#include "mvc/VmContextEvent.h"
#include "mvc/VmEditorMgr.h"
#include "mvc/VmInputCodes.h"
#include "core/param/VrParameterManager.h"
#include "core/param/VrParameterItem.h"
#include "core/param/VrValue.h"
#include "viz3d/VSceneManager.h"
#include "viz3d/VSelectedItem.h"
#include "viz3d/VSelectionSet.h"
#include "vizbridge/VStableShape.h"
#include "vizdb/VDrawPlane.h"

namespace FeatureTest {

using Ostrel::VmEntityNode;
using Ostrel::VrEntity;
using VMath::Vector3;

class Design : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(DesignCmdTest::LoadPlugins()) << "the plug-ins did not load";
        view.OnSize(VMath::Vector2(0, 0), VMath::Vector2(160, 120));
        ASSERT_TRUE(view.Initialize(Ostrel::VmHandle())) << "no off-screen OpenGL";
        m_hook = Ostrel::VmSetMessageHook(
            [this](const std::wstring& text, const std::wstring&) { messages.push_back(text); });
    }
    void TearDown() override
    {
        Ostrel::VmSetMessageHook(m_hook);
        view.Destroy();
    }

    Ostrel::VmViewContext3d& Context() { return *view.Context(); }

    // Adds the entity to the design; fails the test when it builds nothing.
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
        doc.AddEntityNode(copy);
        return copy;
    }

    // The nodes picked in this order, as clicks with Ctrl would leave them.
    void Select(const std::vector<VmEntityNode*>& nodes)
    {
        Context().clearSelection();
        for (VmEntityNode* node : nodes)
            Context().getSelectionSet()->AddItem(new Ostrel::VSelectedInstance(node, 1.0));
    }
    void Hover(VmEntityNode* node)
    {
        Context().getPreSelectionSet()->AddItem(new Ostrel::VSelectedInstance(node, 1.0));
    }

    bool Run(const wchar_t* command)
    {
        return Ostrel::TSingleton<Ostrel::VmCommandRoute>::Instance().executeCommand(command, view.Context());
    }
    // Starts an editor command; its events then carry the world points the test gives them.
    bool StartEditor(const wchar_t* command)
    {
        if (!Run(command) || !Editors().getEditor())
            return false;
        Editors().getEditor()->setSnapFlags(Ostrel::VmSnapFlags::None);
        return true;
    }
    // The working plane through the origin with that normal, as the working-plane commands set it.
    void Workplane(const Vector3& normal, const Vector3& xAxis, const Vector3& yAxis)
    {
        Ostrel::VDrawPlane plane;
        plane.SetPlane(VMath::Plane(normal, Vector3(0, 0, 0)));
        plane.SetOrigin(Vector3(0, 0, 0));
        plane.SetXAxis(xAxis);
        plane.SetYAxis(yAxis);
        Context().SetWorkplane(plane);
    }

    Ostrel::VmEditorMgr& Editors() { return *view.GetEditorMgr(); }
    bool EditorRuns() { return Editors().getEditor() != nullptr; }
    void MoveTo(const Vector3& point)
    {
        Ostrel::VmContextEvent event(0, 0, 0);
        event.SetWorldPoint(point);
        Editors().onMouseMove(event);
    }
    void ClickAt(const Vector3& point)
    {
        Ostrel::VmContextEvent event(0, 0, Ostrel::VmMouseFlags::LeftButton);
        event.SetWorldPoint(point);
        Editors().onLButtonDown(event);
        Ostrel::VmContextEvent up(0, 0, 0);
        up.SetWorldPoint(point);
        Editors().onLButtonUp(up);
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

    // Everything a failed feature must leave as it was: the nodes with their ids, entities and
    // placements, and every entity's steps, inputs, step parameters and entity parameters.
    std::wstring Fingerprint() const
    {
        std::wostringstream text;
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            const VmEntityNode* node = Ostrel::VmDocument3d::toEntity(it);
            text << L"node " << it->first << L" entity "
                 << (node->GetEntity() ? node->GetEntity()->GetObjectId() : -1) << L" at "
                 << node->GetPosition().x << L',' << node->GetPosition().y << L',' << node->GetPosition().z
                 << L'\n';
        }
        const Ostrel::VrProject& project = *doc.GetProject();
        for (auto it = project.beginEntity(); it != project.endEntity(); ++it) {
            const VrEntity* entity = it->second;
            text << L"entity " << it->first << L'\n';
            Graph(text, *entity->GetBuildManager(), L"  ");
        }
        return text.str();
    }

    Ostrel::VmDocument3d doc;
    DesignTest::RecordingView view{&doc};
    std::vector<std::wstring> messages;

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

    Ostrel::VmMessageHook m_hook;
};

}  // namespace FeatureTest

// What the command tests share: the real plug-ins, a file dialog that answers from a script, the
// messages the user was told, a 3D view on a design, and B-rep files written and read by the kernel.
#pragma once

#include <gtest/gtest.h>

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Shape.hxx>

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/base/TSingleton.h"
#include "core/base/VmStringConverter.h"
#include "core/platform/VmFileDialogHook.h"
#include "core/platform/VmMessageHook.h"
#include "data/VrEntityFactory.h"
#include "data/VrProject.h"
#include "designdata/VmDocument3d.h"
#include "designdata/VmEntityNode.h"
#include "designdata/tests/support/DesignTestViews.h"
#include "designdata/tests/support/RealPlugins.h"
#include "geom/tests/support/KernelMeasures.h"
#include "mvc/VmCommandIds.h"
#include "mvc/VmCommandManager.h"
#include "mvc/VmCommandRoute.h"
#include "mvc/VmCommandUI.h"
#include "viz3d/VSelectedItem.h"
#include "viz3d/VSelectionSet.h"

namespace CommandTest {

using namespace Ostrel;

// Answers each dialog with the next scripted path (nullopt: the user cancels; an empty script cancels
// too) and keeps what each dialog asked.
class ScriptedDialogs {
public:
    ScriptedDialogs()
    {
        m_previous = VmSetFileDialogHook([this](const VmFileDialogRequest& request, std::wstring& path) {
            asked.push_back(request);
            if (answers.empty() || !answers.front()) {
                if (!answers.empty())
                    answers.pop_front();
                return false;
            }
            path = *answers.front();
            answers.pop_front();
            return true;
        });
    }
    ~ScriptedDialogs() { VmSetFileDialogHook(m_previous); }
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    std::deque<std::optional<std::wstring>> answers;
    std::vector<VmFileDialogRequest> asked;

private:
    VmFileDialogHook m_previous;
};

class ToldMessages {
public:
    ToldMessages()
    {
        m_previous = VmSetMessageHook([this](const std::wstring& text, const std::wstring&) { texts.push_back(text); });
    }
    ~ToldMessages() { VmSetMessageHook(m_previous); }
    ToldMessages(const ToldMessages&) = delete;
    ToldMessages& operator=(const ToldMessages&) = delete;

    std::vector<std::wstring> texts;

private:
    VmMessageHook m_previous;
};

class RecordingUI : public VmCommandUI {
public:
    void Enable(bool on) override { enabled = on; }
    void SetCheck(int) override {}
    bool enabled = false;
};

// A design in an initialised 3D view, a folder of its own for files, and the dialog and message hooks.
class CommandFixture : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(DesignTest::LoadRealPlugins()) << "the plug-ins did not load";
        view.OnSize(VMath::Vector2(0, 0), VMath::Vector2(128, 128));
        ASSERT_TRUE(view.Initialize(VmHandle())) << "no off-screen OpenGL";
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::path(::testing::TempDir()) /
                 ("designcommands_" + std::to_string(getpid()) + "_" + test->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        view.policies.clear();
        view.uiFlags.clear();
    }
    void TearDown() override
    {
        view.Context()->clearSelection();
        view.Destroy();
        std::filesystem::remove_all(folder);
    }

    bool Run(const std::wstring& name) { return TSingleton<VmCommandRoute>::Instance().executeCommand(name, view.Context()); }
    // The command's enabled state as a menu item would show it (its id mapped once per name).
    bool Enabled(const std::wstring& name)
    {
        static int32_t nextId = 990000;
        VmCommandManager& manager = TSingleton<VmCommandManager>::Instance();
        int32_t id = 990000;
        while (id < nextId && manager.findCommandName(id) != name)
            ++id;
        if (id == nextId)
            manager.mapCommand(nextId++, name);
        RecordingUI ui;
        TSingleton<VmCommandRoute>::Instance().onUpdateCommandUI(id, &ui, view.Context());
        return ui.enabled;
    }
    void Select(VmEntityNode* node) { view.Context()->getSelectionSet()->AddItem(new VSelectedInstance(node, 1.0)); }
    void Hover(VmEntityNode* node)
    {
        view.Context()->getPreSelectionSet()->AddItem(new VSelectedInstance(node, 1.0));
    }
    std::wstring File(const std::string& name) const { return astring2wstring((folder / name).string()); }
    int Entities() const { return doc.GetProject()->GetEntityCount(); }

    VmDocument3d doc;
    DesignTest::RecordingView view{&doc};
    ScriptedDialogs dialogs;
    ToldMessages told;
    std::filesystem::path folder;
};

inline void WriteBrep(const TopoDS_Shape& shape, const std::wstring& path)
{
    ASSERT_TRUE(BRepTools::Write(shape, wstring2astring(path).c_str()));
}

// The shape of a B-rep file as the kernel reads it; a null shape when it cannot.
inline TopoDS_Shape ReadBrep(const std::wstring& path)
{
    TopoDS_Shape shape;
    BRep_Builder builder;
    BRepTools::Read(shape, wstring2astring(path).c_str(), builder);
    return shape;
}

inline std::string Contents(const std::wstring& path)
{
    std::ifstream in(wstring2astring(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace CommandTest

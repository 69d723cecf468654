// Commands that work on scene nodes rather than geometry: select the nodes inside a dragged
// rectangle, place copies of the selected entities at a clicked point or mirrored across a clicked
// line, and drag the selected nodes. Editors keep node ids, never node pointers: a node removed while
// an editor runs is simply not found again.
#pragma once

#include <array>
#include <list>
#include <map>

#include "core/math/Vector2.h"
#include "core/math/Vector3.h"
#include "designcmd/VmDesignCommand.h"
#include "designcmd/VmEditor3d.h"
#include "mvc/VmEditor.h"

namespace Ostrel {

class VmEntityNode;

// Selects the nodes whose whole box shows inside a rectangle of two clicks; runs until ended.
class VmPickByRectEditor : public VmEditor {
    VM_DECLARE_CLASS_ID(VmPickByRectEditor)

public:
    VmResult onLButtonDown(VmContextEvent& event) override;
    VmResult onLButtonUp(VmContextEvent&) override { return VmResultHandled; }
    VmResult onMouseMove(VmContextEvent& event) override;
    VmResult onKeyDown(VmContextEvent&) override { return VmResultHandled; }
    VmResult onStart() override;
    VmResult onFinish() override { return VmResultHandled; }
    VmResult onAbort() override;

private:
    // The screen corners of every visible node with a box, by node id, as the camera shows them now.
    void BuildCornerTable();

    int m_started = 0;
    VMath::Vector2 m_first{0.0, 0.0};
    VMath::Vector2 m_second{0.0, 0.0};
    std::map<int, std::array<VMath::Vector2, 8>> m_corners;
};

// Copy: one more node of each selected entity, centred on the clicked point within the working plane.
class VmPlaceEditor : public VmEditor3d {
public:
    VmResult onLButtonDown(VmContextEvent& event) override;
    VmResult onMouseMove(VmContextEvent& event) override;
    VmResult onStart() override;
    VmResult onFinish() override;

private:
    VMath::Vector3 m_point{0.0, 0.0, 0.0};
    std::list<int> m_nodes;
};

// One more node of each selected node, its centre reflected across the plane through the two clicks
// that holds the working plane's normal.
class VmMirrorEditor : public VmEditor3d {
public:
    VmResult onLButtonDown(VmContextEvent& event) override;
    VmResult onMouseMove(VmContextEvent& event) override;
    VmResult onFinish() override;

private:
    int m_clicks = 0;
    VMath::Vector3 m_first{0.0, 0.0, 0.0};
    VMath::Vector3 m_second{0.0, 0.0, 0.0};
    VMath::Vector3 m_normal{0.0, 0.0, 1.0};
    std::list<int> m_nodes;
};

// Move: a click picks under the cursor (Ctrl adds), a drag with the left button moves every selected
// node by the cursor's world offset; runs until ended.
class VmModifyEditor : public VmEditor {
    VM_DECLARE_CLASS_ID(VmModifyEditor)

public:
    VmResult onLButtonDown(VmContextEvent& event) override;
    VmResult onLButtonUp(VmContextEvent& event) override;
    VmResult onMouseMove(VmContextEvent& event) override;
    VmResult onKeyDown(VmContextEvent&) override { return VmResultHandled; }
    VmResult onStart() override;
    VmResult onFinish() override { return VmResultHandled; }
    VmResult onAbort() override { return VmResultHandled; }

private:
    VMath::Vector3 m_last{0.0, 0.0, 0.0};
    bool m_moved = false;
    bool m_dragging = false;
};

}  // namespace Ostrel

class VmPickByRectCommand : public Ostrel::VmEditorCommandT<Ostrel::VmPickByRectEditor> {};

// Enabled with one or more selected.
class VmPlaceCommand : public Ostrel::VmEditorCommandT<Ostrel::VmPlaceEditor, Ostrel::VmSelectionCommand> {
public:
    VmPlaceCommand() : VmEditorCommandT(1, 0) {}
};

// Enabled with one or more selected.
class VmMirrorCommand : public Ostrel::VmEditorCommandT<Ostrel::VmMirrorEditor, Ostrel::VmSelectionCommand> {
public:
    VmMirrorCommand() : VmEditorCommandT(1, 0) {}
};

class VmModifyCommand : public Ostrel::VmEditorCommandT<Ostrel::VmModifyEditor> {};

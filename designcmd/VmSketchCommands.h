// The sketch commands: each hands out its sketch editor, made with the flags of its kind.
#pragma once

#include "designcmd/VmDesignCommand.h"
#include "designcmd/VmSketchEditors.h"

namespace Ostrel {

// An editor command whose editor is made with fixed arguments; disabled outside a 3D view.
template <class Editor, auto... Args>
class VmSketchEditorCommandT : public VmDesignViewCommand {
public:
    bool isReturnEditor() override { return true; }
    VmEditor* loadEditor() override { return new Editor(Args...); }
};

}  // namespace Ostrel

class VmSketchLineCommand : public Ostrel::VmSketchEditorCommandT<Ostrel::VmLineEditor> {};
class VmSketchRectangleCommand : public Ostrel::VmSketchEditorCommandT<Ostrel::VmRectangleEditor, false> {};
class VmSketchRectangleFilledCommand : public Ostrel::VmSketchEditorCommandT<Ostrel::VmRectangleEditor, true> {};
class VmSketchCircleCommand : public Ostrel::VmSketchEditorCommandT<Ostrel::VmCircleEditor, false> {};
class VmSketchCircleFilledCommand : public Ostrel::VmSketchEditorCommandT<Ostrel::VmCircleEditor, true> {};
class VmSketchEllipseCommand : public Ostrel::VmSketchEditorCommandT<Ostrel::VmEllipseEditor, false> {};
class VmSketchEllipseFilledCommand : public Ostrel::VmSketchEditorCommandT<Ostrel::VmEllipseEditor, true> {};

// <0, 0> arc, <1, 0> arch, <1, 1> filled arch.
template <int closed, int filled>
class VmSketchArc3PtsCommandT
    : public Ostrel::VmSketchEditorCommandT<Ostrel::VmArc3PtEditor, closed != 0, filled != 0> {};

// <0, 0> arc, <1, 0> fan, <1, 1> filled fan.
template <int closed, int filled>
class VmSketchArcCommandT : public Ostrel::VmSketchEditorCommandT<Ostrel::VmArcEditor, closed != 0, filled != 0> {};

// 0 polygon, 1 filled polygon, 2 spline.
template <int kind>
class VmSketchPolygonCommandT : public Ostrel::VmSketchEditorCommandT<Ostrel::VmPolygonEditor, kind> {};

// The headless event harness of the modelling plug-in: it drives the plug-in's commands and editors as
// a user would, without a display, and reports what the design then holds.
//
//   DesignCmdTest::Session session;             // plug-ins loaded, a design, a view drawn off screen
//   ASSERT_TRUE(session.Ready());
//   ASSERT_TRUE(session.Run(L"Box"));           // the command route starts the command's editor
//   session.Click({10, 10, 0});                 // left down and up at a world point on the plane
//   session.Click({0, 0, 0});
//   session.Move({5, 0, 0});                    // the preview follows the mouse
//   EXPECT_EQ(session.Preview().shapes.size(), 1u);
//   session.Click({5, 0, 0});                   // the last click finishes: the editor has ended
//   EXPECT_FALSE(session.EditorRunning());
//   const auto entities = session.Entities();   // builder key, build steps, kernel figures
//   EXPECT_NEAR(entities.at(0).figures.volume, 500.0, 1e-6);
//
// The view is 256 by 256 pixels and looks straight down the working plane's normal at the plane's
// origin, one world unit a pixel (SetScale changes that), so plane coordinates from -128 to 127 are
// in view: a point on the plane whose coordinates in
// the plane are whole multiples of the scale comes back from the view context's snap to within
// rounding (1e-13 or so; compare with a tolerance), and the same point always comes back the same.
// Each mouse call at a world point checks that the event the editor received carried that point and
// adds a test failure when it did not (the point lies off the plane or outside the view, or is not a
// whole number of pixels). The grid, when shown, snaps the line editor's points to its nodes.
//
// Messages (VmMessageBox) are captured instead of written out, and the file dialog is scripted:
// both hooks are the session's while it lives. The session's end destroys the view, which aborts a
// running editor: what an editor refers to must outlive the session. Entity and node pointers in the
// reports are valid while the session lives and the design holds them.
//
// Test areas link the static library VelDesignCmdHarness; it depends on the plug-in targets, so an
// area's executable is built after the plug-ins it loads.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <TopoDS_Shape.hxx>

#include "core/math/Vector2.h"
#include "core/math/Vector3.h"
#include "core/platform/VmFileDialogHook.h"
#include "designdata/tests/support/DesignTestViews.h"
#include "mvc/VmEditor.h"
#include "mvc/VmInputCodes.h"
#include "vizdb/VDrawPlane.h"

namespace Ostrel {
class VmDocument3d;
class VmEditorMgr;
class VmEntityNode;
class VmViewContext;
class VmViewContext3d;
class VrEntity;
}  // namespace Ostrel

namespace DesignCmdTest {

using VMath::Vector3;

// Loads the real plug-ins (geometry builders, entity builders and the modelling commands) once per
// process from a test configuration, as the program's loader does; true when all three loaded.
bool LoadPlugins();

// The kernel's figures of one shape (or of the compound of several). The length sums each distinct
// edge once (an edge two faces share, or a seam, counts once).
struct Figures {
    double volume = 0.0;
    double area = 0.0;
    double length = 0.0;
    int solids = 0;
    int faces = 0;
    int edges = 0;
    int vertices = 0;
    // The tight bounding box; both zero for an empty shape.
    Vector3 lowest{0.0, 0.0, 0.0};
    Vector3 highest{0.0, 0.0, 0.0};
};
Figures Measure(const TopoDS_Shape& shape);

// One top-level entity of the design, as its node holds it.
struct EntityReport {
    Ostrel::VmEntityNode* node = nullptr;
    Ostrel::VrEntity* entity = nullptr;
    std::wstring builder;                            // the builder's key, e.g. L"VrBoxEntityBuilder"
    std::vector<std::wstring> steps;                 // class names of the build graph's steps, in order
    std::map<std::wstring, std::wstring> parameters;  // the visible parameters: id -> value as written
    TopoDS_Shape shape;                              // compound of the current model shapes
    Figures figures;
    // A visible parameter read as a number; NaN when the entity has none of that id.
    double Number(const std::wstring& id) const;
};

// The preview items the editors left with the document, sorted by kind.
struct PreviewReport {
    struct Dimension {
        Vector3 start;
        Vector3 end;
        std::wstring value;  // the distance as the dimension shows it
    };
    std::vector<Vector3> markers;          // point markers
    std::vector<TopoDS_Shape> shapes;      // one compound per topology node
    std::vector<Dimension> dimensions;     // length dimensions
    std::vector<std::string> others;       // the type name of any other item
    bool Empty() const { return markers.empty() && shapes.empty() && dimensions.empty() && others.empty(); }
    // The figures of every topology node together.
    Figures ShapeFigures() const;
};

// What the view shows: RGBA bytes, rows from the top as the mouse counts them.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
    bool operator==(const Picture& other) const
    {
        return width == other.width && height == other.height && rgba == other.rgba;
    }
    // The number of pixels that differ from the other picture's.
    int Differences(const Picture& other) const;
};

// The enable state a command's menu item would show for the given context (null: no view).
bool IsEnabledIn(int32_t id, Ostrel::VmViewContext* context);

class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // False when the plug-ins did not load or the view found no off-screen OpenGL.
    bool Ready() const { return m_ready; }

    Ostrel::VmDocument3d& Document() { return *m_document; }
    DesignTest::RecordingView& View() { return *m_view; }
    Ostrel::VmViewContext3d& Context();
    Ostrel::VmEditorMgr& Editors();

    // --- Commands, through the command route in this view's context.
    bool Run(const std::wstring& name);
    bool RunId(int32_t id);
    bool IsEnabled(int32_t id);
    // The running command editor; null when none runs.
    Ostrel::VmEditor* Editor();
    bool EditorRunning() { return Editor() != nullptr; }

    // --- The mouse at world points on the working plane. Each answers the editor manager's result.
    // `modifiers` are VmMouseFlags::Shift and VmMouseFlags::Control bits; a held left or right button
    // is added to later moves until its up.
    Ostrel::VmResult Down(const Vector3& point, unsigned modifiers = 0);
    Ostrel::VmResult Up(const Vector3& point, unsigned modifiers = 0);
    Ostrel::VmResult Move(const Vector3& point, unsigned modifiers = 0);
    // Down then up at one point; answers the down's result.
    Ostrel::VmResult Click(const Vector3& point, unsigned modifiers = 0);
    Ostrel::VmResult RightDown(const Vector3& point, unsigned modifiers = 0);
    Ostrel::VmResult RightUp(const Vector3& point, unsigned modifiers = 0);
    Ostrel::VmResult RightClick(const Vector3& point, unsigned modifiers = 0);

    // --- The mouse at window pixels (x right, y down), for editors that read the screen point.
    Ostrel::VmResult DownAt(double x, double y, unsigned modifiers = 0);
    Ostrel::VmResult UpAt(double x, double y, unsigned modifiers = 0);
    Ostrel::VmResult MoveAt(double x, double y, unsigned modifiers = 0);
    Ostrel::VmResult RightDownAt(double x, double y, unsigned modifiers = 0);
    Ostrel::VmResult RightUpAt(double x, double y, unsigned modifiers = 0);
    Ostrel::VmResult WheelAt(double x, double y, int16_t delta);
    // The pixel at which a world point shows.
    VMath::Vector2 ScreenPoint(const Vector3& point) const;

    // --- Keys (VmKeyCode values; Escape aborts the running editor) and characters.
    Ostrel::VmResult KeyDown(unsigned key);
    Ostrel::VmResult KeyUp(unsigned key);
    Ostrel::VmResult Char(unsigned character);
    // Aborts the running editor as the editor manager does when another command takes over.
    void Abort();

    // --- The working plane: setting it also aims the view down its normal. AimAtWorkplane re-aims
    // after something else (a working-plane command) changed the plane.
    void SetWorkplane(const Vector3& origin, const Vector3& xAxis, const Vector3& yAxis);
    void AimAtWorkplane();
    Ostrel::VDrawPlane Workplane();
    // World units a pixel; with a power of two, plane coordinates that are whole multiples of it are
    // reachable. Re-aims the view.
    void SetScale(double unitsPerPixel);

    // --- Selection, as a pick would leave it.
    void Select(Ostrel::VmEntityNode* node);
    void ClearSelection();

    // --- What the design holds.
    // Every top-level node's entity, oldest first.
    std::vector<EntityReport> Entities();
    int EntityCount();
    PreviewReport Preview();

    // Draws the view as a full frame (not recorded among the view's policies) and reads it back; with a
    // name, also writes <build>/screenshots/<name>.png for a person to look at.
    Picture Snapshot(const std::string& name = std::string());

    // --- Messages shown, oldest first; TakeMessages empties the list.
    const std::vector<std::wstring>& Messages() const { return m_messages; }
    std::vector<std::wstring> TakeMessages();

    // --- The file dialog: each request is recorded and answered with the next scripted answer; with
    // none left it answers cancel.
    void AnswerFileDialog(const std::wstring& path);
    void CancelFileDialog();
    const std::vector<Ostrel::VmFileDialogRequest>& FileRequests() const { return m_fileRequests; }

private:
    Ostrel::VmResult Mouse(Ostrel::VmResult (Ostrel::VmEditorMgr::*handler)(Ostrel::VmContextEvent&),
                           const Vector3& point, unsigned flags);
    Ostrel::VmResult MouseAt(Ostrel::VmResult (Ostrel::VmEditorMgr::*handler)(Ostrel::VmContextEvent&), double x,
                             double y, unsigned flags);
    Ostrel::VmResult Key(Ostrel::VmResult (Ostrel::VmEditorMgr::*handler)(Ostrel::VmContextEvent&), unsigned key);

    std::unique_ptr<Ostrel::VmDocument3d> m_document;
    std::unique_ptr<DesignTest::RecordingView> m_view;
    bool m_ready = false;
    unsigned m_buttons = 0;
    double m_scale = 1.0;
    std::vector<std::wstring> m_messages;
    std::deque<std::pair<bool, std::wstring>> m_fileAnswers;
    std::vector<Ostrel::VmFileDialogRequest> m_fileRequests;
};

}  // namespace DesignCmdTest

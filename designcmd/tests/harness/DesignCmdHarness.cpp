/*
 * Drives the design commands and editors in a test the way a user would, then reports what they
 * left behind. A Session owns a document and an off-screen view. Its commands go through the
 * command route with the view's context, while mouse and key events go straight to the editor
 * manager. World points become pixels through the current camera, so the camera is aimed at the
 * working plane again whenever the plane or scale is set through the Session. Results are read
 * back as plain reports: entities with measured shapes, temporary preview items, pictures and the
 * messages caught by a hook. The hooks point into the Session, so it has to outlive every command
 * that may show a message or a file dialog.
 */
#include "designcmd/tests/harness/DesignCmdHarness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>
#include <typeinfo>

#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopoDS_Compound.hxx>
#include <gtest/gtest.h>

#include "core/base/TSingleton.h"
#include "core/base/VmStringConverter.h"
#include "core/param/VrParameterManager.h"
#include "core/platform/VmMessageHook.h"
#include "data/VrEntity.h"
#include "designdata/VmDocument3d.h"
#include "designdata/VmEntityNode.h"
#include "designdata/VmTopoNode.h"
#include "designdata/VmViewContext3d.h"
#include "designdata/tests/support/RealPlugins.h"
#include "geom/VTopoShape.h"
#include "geom/tests/support/KernelMeasures.h"
#include "geomex/VBuildManager.h"
#include "mvc/VmCommandManager.h"
#include "mvc/VmCommandRoute.h"
#include "mvc/VmCommandUI.h"
#include "mvc/VmContextEvent.h"
#include "mvc/VmEditorMgr.h"
#include "viz3d/VRenderNode.h"
#include "viz3d/VRenderWindow.h"
#include "viz3d/VSceneManager.h"
#include "viz3d/VSelectedItem.h"
#include "viz3d/VSelectionSet.h"
#include "viz3d/VTextItem.h"
#include "vizbridge/VStableShape.h"
#include "vizdb/GrphUtil.h"
#include "vizdb/VCameraOperator.h"
#include "vizdb/VPrsVertex.h"
#include "vizdb/VViewport.h"
#include "viz3d/tests/support/GLTestSupport.h"
#include "core/tests/support/VelSanitizer.h"

#ifdef VEL_UNDER_SANITIZER
// These processes dlopen the three plug-ins beside the GL driver and the kernel's thread runtime, so
// the loader grows its thread-local tables while they run, and the leak checker's copy of the main
// thread's dynamic TLS can then point at freed slots: its scan at exit faulted now and then
// ("Tracer caught signal 11"). They keep nothing in thread-local storage, so the scan skips it; what
// the loader keeps in its own link maps then has no visible owner and is not a leak of ours.
extern "C" const char* __lsan_default_options()
{
    // The runtime calls this function by its fixed name at start-up, so it needs C linkage and
    // exactly this signature.
    return "use_tls=0";
}

// Each line names a function of the loader. A leak is dropped from the report when its allocation
// stack contains one of them, so leaks from other code still show.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:add_to_global_resize\nleak:_dl_map_object_deps\nleak:add_name_to_object\n";
}
#endif

namespace DesignCmdTest {

using namespace Ostrel;

namespace {

// Width and height of the view in pixels. A picture of this size has 256 * 256 = 65536 pixels,
// which is 262144 bytes of RGBA.
constexpr int kViewSize = 256;

// Null pointers and null shapes are skipped. An empty list still gives a compound that is not
// null, so measuring it yields zero figures and an empty box instead of taking the early return in
// Measure.
TopoDS_Shape Compound(const std::list<VTopoShape*>& shapes)
{
    TopoDS_Compound compound;
    BRep_Builder builder;
    builder.MakeCompound(compound);
    for (const VTopoShape* shape : shapes)
        if (shape && !shape->GetShape().IsNull())
            builder.Add(compound, shape->GetShape());
    return compound;
}

// Stands in for a menu or toolbar item and keeps the last state given to Enable. It starts
// disabled, so an update handler that does not call Enable counts as disabled.
class RecordingItem : public VmCommandUI {
public:
    void Enable(bool value) override { enabled = value; }
    void SetCheck(int) override {}
    bool enabled = false;
};

}  // namespace

bool LoadPlugins()
{
    return DesignTest::LoadRealPlugins({L"libVelDesignCmd.so"});
}

// A null shape gives the default figures. The bounds also keep their defaults when the shape has
// no extent, so check the counts before relying on lowest and highest.
Figures Measure(const TopoDS_Shape& shape)
{
    Figures figures;
    if (shape.IsNull())
        return figures;
    figures.volume = KernelMeasures::Volume(shape);
    figures.area = KernelMeasures::Area(shape);
    GProp_GProps lengths;
    // Skipping shared edges counts an edge between two faces once. A cube of side 10 has 12 edges
    // and so a length of 120; counted per face it would be 240.
    BRepGProp::LinearProperties(shape, lengths, /*SkipShared=*/true);
    figures.length = lengths.Mass();
    figures.solids = KernelMeasures::Count(shape, TopAbs_SOLID);
    figures.faces = KernelMeasures::Count(shape, TopAbs_FACE);
    figures.edges = KernelMeasures::Count(shape, TopAbs_EDGE);
    figures.vertices = KernelMeasures::Count(shape, TopAbs_VERTEX);
    Bnd_Box box;
    // The two false arguments turn off the use of the display mesh and of the shape tolerance. The
    // bounds then follow the exact geometry and can be compared with the sizes a test typed in.
    BRepBndLib::AddOptimal(shape, box, false, false);
    if (!box.IsVoid()) {
        double x0, y0, z0, x1, y1, z1;
        box.Get(x0, y0, z0, x1, y1, z1);
        figures.lowest = Vector3(x0, y0, z0);
        figures.highest = Vector3(x1, y1, z1);
    }
    return figures;
}

// An id the entity lacks gives NaN, which equals nothing, so a comparison with an expected value
// fails instead of passing on a made-up zero.
double EntityReport::Number(const std::wstring& id) const
{
    const auto it = parameters.find(id);
    if (it == parameters.end())
        return std::numeric_limits<double>::quiet_NaN();
    std::wistringstream in(it->second);
    // Matches the locale Entities() writes with; a global locale with a decimal comma would
    // otherwise stop at the point in 2.5.
    in.imbue(std::locale::classic());
    double value = std::numeric_limits<double>::quiet_NaN();
    in >> value;
    return value;
}

// Measures the previewed shapes together: two separate boxes give 2 solids and bounds that span
// both. With no shapes the compound is empty and the figures are zero.
Figures PreviewReport::ShapeFigures() const
{
    TopoDS_Compound compound;
    BRep_Builder builder;
    builder.MakeCompound(compound);
    for (const TopoDS_Shape& shape : shapes)
        builder.Add(compound, shape);
    return Measure(compound);
}

// Counts pixels, not channels: a pixel that differs in red and blue adds 1. Pictures of different
// size cannot be matched up, so every pixel of this one counts as different.
int Picture::Differences(const Picture& other) const
{
    if (width != other.width || height != other.height)
        return width * height;
    int count = 0;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
        count += !std::equal(rgba.begin() + i, rgba.begin() + i + 4, other.rgba.begin() + i);
    return count;
}

// Both parts are needed: the route must find a handler for the id, and that handler must enable
// the item. An unknown id therefore reads as disabled.
bool IsEnabledIn(int32_t id, VmViewContext* context)
{
    RecordingItem item;
    return TSingleton<VmCommandRoute>::Instance().onUpdateCommandUI(id, &item, context) && item.enabled;
}

// A failed step reports a test failure and returns before m_ready is set. A constructor cannot
// stop the test, so the test has to check Ready() before using the session.
Session::Session()
{
    if (!LoadPlugins()) {
        ADD_FAILURE() << "the plug-ins did not load";
        return;
    }
    m_document = std::make_unique<VmDocument3d>();
    m_view = std::make_unique<DesignTest::RecordingView>(m_document.get());
    m_view->OnSize(VMath::Vector2(0, 0), VMath::Vector2(kViewSize, kViewSize));
    if (!m_view->Initialize(VmHandle())) {
        ADD_FAILURE() << "no off-screen OpenGL";
        return;
    }
    // Keeps the message text and drops the second string. The hook holds this pointer, so the
    // destructor has to remove it.
    VmSetMessageHook([this](const std::wstring& text, const std::wstring&) { m_messages.push_back(text); });
    // Each request is recorded, even an unanswered one. Queued answers are used in order, and with
    // none left the dialog counts as cancelled, so a test does not wait for a user. The path is
    // written only when the answer accepts.
    VmSetFileDialogHook([this](const VmFileDialogRequest& request, std::wstring& path) {
        m_fileRequests.push_back(request);
        if (m_fileAnswers.empty())
            return false;
        const auto answer = m_fileAnswers.front();
        m_fileAnswers.pop_front();
        if (answer.first)
            path = answer.second;
        return answer.first;
    });
    AimAtWorkplane();
    // Forgets what the view recorded during set-up, so a test starts with empty lists.
    m_view->policies.clear();
    m_view->uiFlags.clear();
    m_ready = true;
}

Session::~Session()
{
    // Hooks are removed only if the constructor got as far as installing them and finishing.
    if (m_ready) {
        VmSetMessageHook(nullptr);
        VmSetFileDialogHook(nullptr);
    }
    // The view unregisters its scene from the document, so it goes first.
    if (m_view)
        m_view->Destroy();
    m_view.reset();
    m_document.reset();
}

VmViewContext3d& Session::Context()
{
    return *m_view->Context();
}

VmEditorMgr& Session::Editors()
{
    return *m_view->GetEditorMgr();
}

bool Session::Run(const std::wstring& name)
{
    return TSingleton<VmCommandRoute>::Instance().executeCommand(name, &Context());
}

bool Session::RunId(int32_t id)
{
    return TSingleton<VmCommandRoute>::Instance().onCommand(id, &Context());
}

bool Session::IsEnabled(int32_t id)
{
    return IsEnabledIn(id, &Context());
}

VmEditor* Session::Editor()
{
    return Editors().getEditor();
}

// Sends an event at the pixel of a world point through the given editor manager handler. If the
// event comes back with a snapped point, it must match within 1e-9 * (1 + length), about 1e-7 for
// a point 100 from the origin. The negated comparison also catches a NaN distance. A mismatch
// marks the test failed but the result is still returned.
VmResult Session::Mouse(VmResult (VmEditorMgr::*handler)(VmContextEvent&), const Vector3& point, unsigned flags)
{
    const VMath::Vector2 pixel = ScreenPoint(point);
    VmContextEvent event(pixel.x, pixel.y, flags);
    const VmResult result = (Editors().*handler)(event);
    // Only a snapped event carries a point (an editor with snap flags 0 gets none).
    if (event.HasWorldPoint() && !(event.GetWorldPoint().distance(point) <= 1e-9 * (1.0 + point.length())))
        ADD_FAILURE() << "the event at (" << point.x << ", " << point.y << ", " << point.z << ") was snapped to ("
                      << event.GetWorldPoint().x << ", " << event.GetWorldPoint().y << ", "
                      << event.GetWorldPoint().z << "): the point is off the working plane, outside the view "
                      << "or not a whole number of pixels";
    return result;
}

// Takes raw pixels and does not check the snapped point, for positions that need not lie on a
// whole pixel of the working plane.
VmResult Session::MouseAt(VmResult (VmEditorMgr::*handler)(VmContextEvent&), double x, double y, unsigned flags)
{
    VmContextEvent event(x, y, flags);
    return (Editors().*handler)(event);
}

// The button is added to the held state before the event goes out, so this event and later moves
// carry it; that is how a drag is made. Modifiers apply to this event alone.
VmResult Session::Down(const Vector3& point, unsigned modifiers)
{
    m_buttons |= VmMouseFlags::LeftButton;
    return Mouse(&VmEditorMgr::onLButtonDown, point, m_buttons | modifiers);
}

// The button is cleared first, so the release event no longer carries it, while another button
// still held does stay in the flags.
VmResult Session::Up(const Vector3& point, unsigned modifiers)
{
    m_buttons &= ~VmMouseFlags::LeftButton;
    return Mouse(&VmEditorMgr::onLButtonUp, point, m_buttons | modifiers);
}

VmResult Session::Move(const Vector3& point, unsigned modifiers)
{
    return Mouse(&VmEditorMgr::onMouseMove, point, m_buttons | modifiers);
}

// Returns the result of the press; that of the release is dropped. No move is sent first, so an
// editor that follows the cursor needs a Move before it.
VmResult Session::Click(const Vector3& point, unsigned modifiers)
{
    const VmResult result = Down(point, modifiers);
    Up(point, modifiers);
    return result;
}

VmResult Session::RightDown(const Vector3& point, unsigned modifiers)
{
    m_buttons |= VmMouseFlags::RightButton;
    return Mouse(&VmEditorMgr::onRButtonDown, point, m_buttons | modifiers);
}

VmResult Session::RightUp(const Vector3& point, unsigned modifiers)
{
    m_buttons &= ~VmMouseFlags::RightButton;
    return Mouse(&VmEditorMgr::onRButtonUp, point, m_buttons | modifiers);
}

VmResult Session::RightClick(const Vector3& point, unsigned modifiers)
{
    const VmResult result = RightDown(point, modifiers);
    RightUp(point, modifiers);
    return result;
}

VmResult Session::DownAt(double x, double y, unsigned modifiers)
{
    m_buttons |= VmMouseFlags::LeftButton;
    return MouseAt(&VmEditorMgr::onLButtonDown, x, y, m_buttons | modifiers);
}

VmResult Session::UpAt(double x, double y, unsigned modifiers)
{
    m_buttons &= ~VmMouseFlags::LeftButton;
    return MouseAt(&VmEditorMgr::onLButtonUp, x, y, m_buttons | modifiers);
}

VmResult Session::MoveAt(double x, double y, unsigned modifiers)
{
    return MouseAt(&VmEditorMgr::onMouseMove, x, y, m_buttons | modifiers);
}

VmResult Session::RightDownAt(double x, double y, unsigned modifiers)
{
    m_buttons |= VmMouseFlags::RightButton;
    return MouseAt(&VmEditorMgr::onRButtonDown, x, y, m_buttons | modifiers);
}

VmResult Session::RightUpAt(double x, double y, unsigned modifiers)
{
    m_buttons &= ~VmMouseFlags::RightButton;
    return MouseAt(&VmEditorMgr::onRButtonUp, x, y, m_buttons | modifiers);
}

// The event carries the buttons held at the moment but takes no modifiers.
VmResult Session::WheelAt(double x, double y, int16_t delta)
{
    VmContextEvent event(x, y, m_buttons);
    event.SetWheelDelta(delta);
    return Editors().onMouseWheel(event);
}

// Depends on the camera and viewport of the moment: the same point gives another pixel after
// SetScale or SetWorkplane.
VMath::Vector2 Session::ScreenPoint(const Vector3& point) const
{
    const VRenderWindow& window = *m_view->GetRenderWindow();
    return GrphUtil::WorldPoint2ScreenPoint(point, *window.GetCamera(), *window.GetViewport());
}

// The event carries the key and a repeat count of 1, with neither a position nor the held mouse
// buttons.
VmResult Session::Key(VmResult (VmEditorMgr::*handler)(VmContextEvent&), unsigned key)
{
    VmContextEvent event;
    event.SetKeyCode(key);
    event.SetRepeatCount(1);
    return (Editors().*handler)(event);
}

VmResult Session::KeyDown(unsigned key)
{
    return Key(&VmEditorMgr::onKeyDown, key);
}

VmResult Session::KeyUp(unsigned key)
{
    return Key(&VmEditorMgr::onKeyUp, key);
}

VmResult Session::Char(unsigned character)
{
    return Key(&VmEditorMgr::onChar, character);
}

void Session::Abort()
{
    Editors().abortEditor();
}

// Changes the context's plane and turns the camera to face it. The axes are stored as given and
// must not be parallel, since the normal is their cross product: X (1,0,0) and Y (0,0,1) give
// (0,-1,0).
void Session::SetWorkplane(const Vector3& origin, const Vector3& xAxis, const Vector3& yAxis)
{
    VDrawPlane plane = Context().GetWorkplane();
    plane.SetOrigin(origin);
    plane.SetXAxis(xAxis);
    plane.SetYAxis(yAxis);
    plane.SetPlane(VMath::Plane(xAxis.crossProduct(yAxis).normalisedCopy(), origin));
    Context().SetWorkplane(plane);
    AimAtWorkplane();
}

// Reads the plane from the context, so a new plane has to be set there first. The camera is placed
// 1000 units from the origin along the normal, looking back at it with the plane's Y axis up.
void Session::AimAtWorkplane()
{
    const VDrawPlane plane = Context().GetWorkplane();
    VRenderWindow& window = *m_view->GetRenderWindow();
    window.GetViewport()->SetScale(m_scale);
    VCameraOperator camera(window.GetCamera(), window.GetViewport());
    camera.InitializeCamera(plane.GetOrigin() + plane.GetNormal() * 1000.0, plane.GetOrigin(), plane.GetYAxis());
}

VDrawPlane Session::Workplane()
{
    return Context().GetWorkplane();
}

void Session::SetScale(double unitsPerPixel)
{
    m_scale = unitsPerPixel;
    AimAtWorkplane();
}

// Adds the pick without a click and without clearing earlier ones, so the order of calls is the
// order of selection. Commands that tell target from tool depend on it.
void Session::Select(VmEntityNode* node)
{
    if (VSelectionSet* set = Context().getSelectionSet())
        set->AddItem(new VSelectedInstance(node, 0.0));
}

void Session::ClearSelection()
{
    Context().clearSelection();
}

// Gives one report per node, oldest first. The shape is taken from the entity and not from the
// node, so two nodes of one entity give the same figures even if one was moved.
std::vector<EntityReport> Session::Entities()
{
    std::vector<EntityReport> reports;
    // Node ids count down from -101: the newest node has the lowest id.
    for (auto it = m_document->begin(); it != m_document->end(); ++it) {
        EntityReport report;
        report.node = VmDocument3d::toEntity(it);
        report.entity = report.node ? report.node->GetEntity() : nullptr;
        // A node without an entity still gets a report, so the number of reports matches the
        // number of nodes.
        if (!report.entity) {
            reports.push_back(report);
            continue;
        }
        VrEntity& entity = *report.entity;
        report.builder = entity.GetEntityBuilder();
        const VBuildManager& graph = *entity.GetBuildManager();
        for (auto step = graph.beginBuilder(); step != graph.endBuilder(); ++step)
            report.steps.push_back((*step)->getDynamicClassId().getName());
        const VrParameterManager& parameters = *entity.GetBuildParameter();
        for (auto item = parameters.beginParameter(); item != parameters.endParameter(); ++item) {
            std::wostringstream value;
            value.imbue(std::locale::classic());
            // 17 significant digits are enough for a double to survive being written here and read
            // back by Number().
            value.precision(17);
            item->second->GetValue()->Write(value);
            report.parameters[item->first] = value.str();
        }
        if (const std::shared_ptr<VStableShape> shape = entity.GetShape())
            report.shape = Compound(shape->GetTopoShape());
        report.figures = Measure(report.shape);
        reports.push_back(report);
    }
    // Ids -103, -102, -101 are visited in that order; reversing puts -101, the first node made, at
    // index 0.
    std::reverse(reports.begin(), reports.end());
    return reports;
}

int Session::EntityCount()
{
    return m_document->GetNodeCount();
}

// Sorts the temporary items by what they are. A preview node without a shape still adds a null
// shape, and an item of no known kind is listed by its type name, so unexpected items show up in a
// test.
PreviewReport Session::Preview()
{
    PreviewReport report;
    for (VRenderNode* item : *m_document->GetTempItemManagers().GetRenderList()) {
        if (auto* topo = dynamic_cast<VmTopoNode*>(item)) {
            report.shapes.push_back(topo->GetStableShape() ? Compound(topo->GetStableShape()->GetTopoShape())
                                                           : TopoDS_Shape());
        } else if (auto* dimension = dynamic_cast<VLengthDimensionNode*>(item)) {
            report.dimensions.push_back({dimension->GetStartLine().GetStartPoint(),
                                         dimension->GetEndLine().GetStartPoint(), dimension->GetValueText()});
        } else if (auto* owner = dynamic_cast<VShapeOwnerItem*>(item);
                   owner && dynamic_cast<VPrsVertex*>(owner->GetRenderItem())) {
            report.markers.push_back(static_cast<VPrsVertex*>(owner->GetRenderItem())->GetVertex());
        } else {
            report.others.push_back(item ? typeid(*item).name() : "null");
        }
    }
    return report;
}

Picture Session::Snapshot(const std::string& name)
{
    // The qualified name calls the base class's drawing directly, past any override in the
    // recording view.
    m_view->VmView3d::Draw(1);
    Picture picture;
    std::vector<unsigned char> bottomUp;
    // The pixels arrive with the bottom row first. On failure the picture is returned without
    // pixel data.
    if (!m_view->GetRenderWindow()->GetDevice()->GetDC()->ReadBack(bottomUp, picture.width, picture.height)) {
        ADD_FAILURE() << "the view could not be read back";
        return picture;
    }
    if (!name.empty()) {
        const std::string folder = GLTest::BuildFolder() + "/screenshots";
        std::system(("mkdir -p '" + folder + "'").c_str());
        EXPECT_TRUE(GLTest::WritePng(folder + "/" + name + ".png", picture.width, picture.height, bottomUp));
    }
    const std::size_t row = static_cast<std::size_t>(picture.width) * 4;
    picture.rgba.reserve(bottomUp.size());
    // Turns the rows over so that the picture starts at the top. With 256 rows of 1024 bytes, the
    // first row copied starts at byte 255 * 1024 = 261120.
    for (int y = picture.height - 1; y >= 0; --y)
        picture.rgba.insert(picture.rgba.end(), bottomUp.begin() + y * row, bottomUp.begin() + (y + 1) * row);
    return picture;
}

// Hands over the messages and empties the store, so the next check sees only what came after this
// call.
std::vector<std::wstring> Session::TakeMessages()
{
    std::vector<std::wstring> messages;
    messages.swap(m_messages);
    return messages;
}

// Has to be called before the command that opens the dialog, once for each dialog expected.
void Session::AnswerFileDialog(const std::wstring& path)
{
    m_fileAnswers.emplace_back(true, path);
}

// Takes a place in the queue, unlike leaving it empty: a cancel followed by an answer refuses the
// first dialog and gives the path to the second.
void Session::CancelFileDialog()
{
    m_fileAnswers.emplace_back(false, std::wstring());
}

}  // namespace DesignCmdTest

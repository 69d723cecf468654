// The first real window: a wx frame whose GL canvas carries a render window over a scene with a
// converted kernel box and a button pane, driven by the camera operator. Checks what the screen shows
// on the first paint and after a resize, hover and click on the box and the button through simulated
// mouse input, and the frames each move draws; screenshots go to the build's screenshots folder.
#include <BRepPrimAPI_MakeBox.hxx>

#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/glcanvas.h>
#include <wx/image.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "geom/VBrepTools.h"
#include "geom/VTopoShape.h"
#include "viz3d/RenderModeFlags.h"
#include "viz3d/VOperatorCamera.h"
#include "viz3d/VRenderContext.h"
#include "viz3d/VRenderDeviceGL.h"
#include "viz3d/VRenderLayer.h"
#include "viz3d/VRenderNodeManager.h"
#include "viz3d/VRenderWindow.h"
#include "viz3d/VSceneManager.h"
#include "viz3d/VSelectContext.h"
#include "viz3d/VSelectFilter.h"
#include "viz3d/VSelectedItem.h"
#include "viz3d/VWidgetItem.h"
#include "viz3d/tests/support/WidgetTestSupport.h"
#include "vizbridge/VStableShape.h"
#include "vizdb/GrphUtil.h"
#include "vizdb/VCamera.h"
#include "vizdb/VPrsShape.h"
#include "vizdb/VViewport.h"

// Xlib's macros come last, after the headers they would break.
#include <GL/glx.h>
#include <X11/Xutil.h>

using namespace Ostrel;

namespace {

class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

void Settle(int ms)
{
    wxStopWatch watch;
    do {
        wxTheApp->ProcessPendingEvents();
        wxYieldIfNeeded();
        wxMilliSleep(2);
    } while (watch.Time() < ms);
}

const VMath::ColourValue BoxColour(0.1f, 0.8f, 0.2f, 1.0f);

// The view: what a design view does with its canvas, its render window and the camera operator.
class View {
public:
    View(wxGLCanvas* canvas) : m_canvas(canvas)
    {
        widgetFilter.SetFilter(34);
        canvas->Bind(wxEVT_PAINT, &View::OnPaint, this);
        canvas->Bind(wxEVT_SIZE, &View::OnSize, this);
        canvas->Bind(wxEVT_MOTION, &View::OnMotion, this);
        canvas->Bind(wxEVT_LEFT_DOWN, &View::OnLeftDown, this);
        canvas->Bind(wxEVT_LEFT_UP, &View::OnLeftUp, this);
        canvas->Bind(wxEVT_MOUSEWHEEL, &View::OnWheel, this);
    }
    ~View() { scene.Destroy(); }

    bool Initialize()
    {
        const wxSize size = m_canvas->GetClientSize();
        window.OnSize(VMath::Vector2(0, 0), VMath::Vector2(size.x, size.y));
        if (!window.Initialize(VmHandle(reinterpret_cast<void*>(m_canvas->GetXWindow()))))
            return false;
        window.SetRenderMode(RENDER_MODE_FLAT);
        window.GetCamera()->LookAt(VMath::Vector3(0, 0, 500), VMath::Vector3::ZERO, VMath::Vector3::UNIT_Y);
        scene.SetRenderItemManager(&nodes);
        camera.SetRenderView(&window, &scene);
        return true;
    }

    static unsigned Flags(const wxMouseEvent& e)
    {
        return (e.LeftIsDown() ? 1u : 0u) | (e.RightIsDown() ? 2u : 0u) | (e.ShiftDown() ? 4u : 0u) |
               (e.ControlDown() ? 8u : 0u);
    }
    void OnPaint(wxPaintEvent&)
    {
        wxPaintDC dc(m_canvas);
        VRenderContext context(window, &scene);
        scene.Render(context);
    }
    void OnSize(wxSizeEvent& event)
    {
        window.OnSize(VMath::Vector2(0, 0), VMath::Vector2(event.GetSize().x, event.GetSize().y));
        m_canvas->Refresh(false);
    }
    void OnMotion(wxMouseEvent& e)
    {
        ++moves;
        if (camera.OnMouseMove(Flags(e), e.GetX(), e.GetY())) {
            m_canvas->Refresh(false);
            return;
        }
        // The widgets' hover draws at once, and only when what they show changed.
        VDynamicSelectContext hover(&window, &scene, &widgetFilter);
        hover.HitTest(e.GetX(), e.GetY());
        hover.Select(true);
    }
    void OnLeftDown(wxMouseEvent& e) { camera.OnMouseDown(Flags(e), e.GetX(), e.GetY()); }
    void OnLeftUp(wxMouseEvent& e)
    {
        VSelectContext click(&window, &scene, &widgetFilter);
        click.HitTest(e.GetX(), e.GetY());
        click.Select(true);
        if (!click.GetCommandId().empty())
            command = click.GetCommandId();
        // A release reports its own button as up, as the mouse messages the operator reads do.
        camera.OnMouseUp(Flags(e) & ~1u, e.GetX(), e.GetY());
    }
    void OnWheel(wxMouseEvent& e)
    {
        camera.OnMouseWheel(e.GetWheelRotation());
        m_canvas->Refresh(false);
    }

    // What the X server shows in the canvas's window after a repaint.
    wxImage Screenshot(const std::string& name)
    {
        m_canvas->Refresh(false);
        m_canvas->Update();
        Settle(100);
        Display* display = static_cast<Display*>(wxGetDisplay());
        const wxSize size = m_canvas->GetClientSize();
        wxImage image(size.x, size.y);
        XImage* pixels = XGetImage(display, m_canvas->GetXWindow(), 0, 0, size.x, size.y, AllPlanes, ZPixmap);
        if (!pixels)
            return image;
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) {
                const unsigned long p = XGetPixel(pixels, x, y);
                image.SetRGB(x, y, (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
            }
        XDestroyImage(pixels);
        const wxString folder = wxS(VEL_BUILD_DIR "/screenshots");
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        image.SaveFile(folder + wxS("/") + wxString::FromUTF8(name) + wxS(".png"), wxBITMAP_TYPE_PNG);
        return image;
    }

    VRenderWindow window;
    VSceneManager scene;
    WidgetTest::WidgetNodes nodes;
    VOperatorCamera camera;
    VSelectFilter widgetFilter;
    std::wstring command;
    int moves = 0;

private:
    wxGLCanvas* m_canvas;
};

bool IsBox(const wxImage& image, int x, int y)
{
    return std::abs(image.GetRed(x, y) - 26) <= 4 && std::abs(image.GetGreen(x, y) - 204) <= 4 &&
           std::abs(image.GetBlue(x, y) - 51) <= 4;
}

// The box's extent through a pixel along a row and a column.
wxSize BoxExtent(const wxImage& image, int x, int y)
{
    int w = 0, h = 0;
    for (int i = 0; i < image.GetWidth(); ++i)
        w += IsBox(image, i, y) ? 1 : 0;
    for (int j = 0; j < image.GetHeight(); ++j)
        h += IsBox(image, x, j) ? 1 : 0;
    return wxSize(w, h);
}

}  // namespace

TEST(WindowSmoke, AFrameDrawsResizesAndPicks)
{
    // The device's start-up needs only the display and chooses the canvas's configuration.
    ASSERT_TRUE(VRenderDeviceGL::StartUp());
    const int config = VRenderDeviceGL::ChosenConfig();
    ASSERT_GT(config, 0);
    wxGLAttributes attributes;
    attributes.AddAttribute(GLX_FBCONFIG_ID);
    attributes.AddAttribute(config);
    attributes.EndList();

    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("Velmora"), wxPoint(40, 40), wxDefaultSize);
    frame->SetClientSize(500, 400);
    auto* canvas = new wxGLCanvas(frame, attributes, wxID_ANY, wxDefaultPosition, wxSize(500, 400));
    View view(canvas);
    frame->Show();
    Settle(300);
    XSync(static_cast<Display*>(wxGetDisplay()), False);
    ASSERT_TRUE(view.Initialize());

    std::unique_ptr<VTopoShape> topology(VBrepTools::Convert(BRepPrimAPI_MakeBox(gp_Pnt(-20, -20, -20), 40, 40, 40).Shape()));
    ASSERT_TRUE(topology);
    VStableShape stable;
    stable.SetTopoShape({topology.get()});
    ASSERT_FALSE(stable.GetPrsShape().empty());
    auto* box = new VShapeInstance;
    box->SetRenderItem(stable.GetPrsShape().front());
    box->SetFaceColor(BoxColour);
    view.nodes.AddItem(box);

    auto* pane = new VWidgetPane;
    pane->SetSize(VMath::Vector2(10, 10), VMath::Vector2(200, 40));
    auto* button = new WidgetTest::CommandButton<>;
    button->SetSize(VMath::Vector2(20, 15), VMath::Vector2(30, 30));
    pane->AddWidget(button);
    view.nodes.widgets.AddItem(pane);

    // First paint: the box's colour where its centre projects.
    wxImage shot = view.Screenshot("viz3d-window-first-paint");
    const VMath::Vector2 centre =
        GrphUtil::WorldPoint2ScreenPoint(VMath::Vector3::ZERO, *view.window.GetCamera(), *view.window.GetViewport());
    EXPECT_NEAR(centre.x, 250, 1);
    EXPECT_NEAR(centre.y, 200, 1);
    EXPECT_TRUE(IsBox(shot, 250, 200));
    EXPECT_EQ(BoxExtent(shot, 250, 200), wxSize(40, 40));

    // A resize keeps the box centred and square.
    frame->SetClientSize(400, 300);
    Settle(300);
    EXPECT_EQ(canvas->GetClientSize(), wxSize(400, 300));
    EXPECT_EQ(view.window.GetViewport()->GetWidth(), 400);
    shot = view.Screenshot("viz3d-window-resized");
    EXPECT_TRUE(IsBox(shot, 200, 150));
    EXPECT_EQ(BoxExtent(shot, 200, 150), wxSize(40, 40));
    EXPECT_FALSE(IsBox(shot, 250, 200));
    // Just under the button's top edge, 45 pixels up: its own light grey.
    const int ownGrey = shot.GetRed(35, 300 - 44);
    EXPECT_GT(ownGrey, 180);

    wxUIActionSimulator mouse;
    const auto moveTo = [&](int x, int y) {
        const int moves = view.moves, frames = view.nodes.frames;
        mouse.MouseMove(canvas->ClientToScreen(wxPoint(x, y)));
        Settle(150);
        EXPECT_GT(view.moves, moves) << "the move reached the canvas";
        EXPECT_LE(view.nodes.frames - frames, 1) << "at most one frame a move";
    };

    // Onto the box: the operator's hover pick holds it; a click selects it.
    moveTo(205, 155);
    ASSERT_EQ(view.scene.GetDynamicSelectionSet()->Count(), 1);
    EXPECT_TRUE((*view.scene.GetDynamicSelectionSet()->begin())->GetBBox().intersects(VMath::Vector3::ZERO));
    mouse.MouseClick();
    Settle(150);
    EXPECT_EQ(view.scene.GetSelectionSet()->Count(), 1);
    EXPECT_TRUE(view.command.empty());

    // Onto the button (mouse y from the top): its hover colour shows, and its click gives its command.
    const int buttonX = 35, buttonY = 300 - 30;
    EXPECT_EQ(button->GetColorA(), VMath::ColourValue(0.8f, 0.8f, 0.8f, 1.0f));
    moveTo(buttonX, buttonY);
    EXPECT_TRUE(button->IsHovered());
    EXPECT_EQ(button->GetColorA(), VMath::ColourValue(0.5f, 0.5f, 0.5f, 0.05f));
    EXPECT_EQ(view.scene.GetDynamicSelectionSet()->Count(), 0);
    shot = view.Screenshot("viz3d-window-button-hover");
    EXPECT_LT(shot.GetRed(35, 300 - 44), ownGrey - 40) << "the hover colour shows";
    mouse.MouseClick();
    Settle(150);
    EXPECT_EQ(view.command, L"ZoomAll");
    moveTo(300, 100);
    EXPECT_FALSE(button->IsHovered());

    // One wheel notch as wx reports it zooms in about the centre: the box grows and stays centred.
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.m_wheelRotation = 120;
    wheel.m_wheelDelta = 120;
    wheel.m_x = 200;
    wheel.m_y = 150;
    const double scale = view.window.GetViewport()->GetScale();
    canvas->GetEventHandler()->ProcessEvent(wheel);
    EXPECT_LT(view.window.GetViewport()->GetScale(), scale);
    shot = view.Screenshot("viz3d-window-zoomed");
    const wxSize zoomed = BoxExtent(shot, 200, 150);
    EXPECT_GT(zoomed.x, 40);
    EXPECT_EQ(zoomed.x, zoomed.y);

    view.window.Destroy();
    frame->Destroy();
    Settle(50);
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "no display: run through tools/with-xvfb\n");
        return 1;
    }
    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "wx did not start\n");
        return 1;
    }
    wxInitAllImageHandlers();
    const int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}

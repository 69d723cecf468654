// The device's frames, selection, lights, text, textures and state saver, off screen.
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include "viz3d/VRenderContext.h"
#include "viz3d/VRenderStateSaver.h"
#include "viz3d/VShapeDrawer.h"
#include "viz3d/tests/support/GLTestSupport.h"
#include "viz3d/tests/support/PngFiles.h"
#include "vizdb/VLight.h"
#include "vizdb/VPrsImage.h"

using namespace Ostrel;

namespace {

// Runs a device on an off-screen window and checks return values, OpenGL state or pixels. The
// pixel tests keep one order: begin a frame, draw, copy the frame with ReadBack, then look at the
// copy through At and CountLit. What is drawn after a ReadBack stays unseen until the next one. At
// and CountLit count rows from the bottom, while the device's text calls count from the top, hence
// the Size - y sums. Picture tests write a file under a TempFile name, draw it and remove it
// themselves.
class DeviceTest : public GLTest::OffscreenTest {
protected:
    // The process id keeps two runs at the same time from overwriting or removing each other's
    // files; within a run each caller passes a different name.
    static std::string TempFile(const char* name)
    {
        return "/tmp/vel-device-" + std::to_string(getpid()) + "-" + name;
    }
    // Red over the top half, blue below, and a green column at the left: odd width, so rows of three
    // bytes a pixel are not 4-byte aligned.
    static void Marked(int x, int y, unsigned char* rgb)
    {
        // The green column wins over both halves: x 3 gives 0, 255, 0 in every row, while x 4
        // gives red at y 7 and blue at y 8.
        rgb[0] = x < 4 ? 0 : (y < 8 ? 255 : 0);
        rgb[1] = x < 4 ? 255 : 0;
        rgb[2] = x < 4 ? 0 : (y < 8 ? 0 : 255);
    }
    // Draws from the current modelview origin, enlarged in x and y only. The push and pop keep the
    // scale to this picture, so a caller's glTranslated places it and is still in force
    // afterwards.
    void DrawImage(VPrsImage& image, double scale)
    {
        VRenderContext context(window);
        glPushMatrix();
        glScaled(scale, scale, 1.0);
        context.Drawer().DrawImage(&image, context);
        glPopMatrix();
    }
};

}  // namespace

TEST_F(DeviceTest, FramesAndSelectionsDoNotNest)
{
    unsigned buffer[16];
    ASSERT_TRUE(device->BeginRender());
    EXPECT_FALSE(device->BeginRender());
    EXPECT_FALSE(device->BeginSelect(16, buffer));
    device->EndRender();
    // One EndRender is enough, so the refused BeginRender did not count as a nesting level.
    EXPECT_FALSE(device->IsInFrame());

    // A refused begin must not leave the device in selection, or the valid one after these three
    // would fail as nested.
    EXPECT_FALSE(device->BeginSelect(16, nullptr));
    EXPECT_FALSE(device->BeginSelect(0, buffer));
    EXPECT_FALSE(device->BeginSelect(-4, buffer));
    ASSERT_TRUE(device->BeginSelect(16, buffer));
    EXPECT_FALSE(device->BeginRender());
    // With nothing drawn the hit count is 0, and selection must still be closed for the next frame
    // to begin.
    EXPECT_EQ(device->EndSelect(), 0);
    EXPECT_TRUE(device->BeginRender());
}

TEST_F(DeviceTest, SelectionOverOneQuadGivesOneHit)
{
    unsigned buffer[64] = {};
    ASSERT_TRUE(device->BeginSelect(64, buffer));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 10, 0, 10, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // glLoadName replaces the top of the name stack and is an error on an empty one, so this
    // relies on BeginSelect having put an entry there.
    glLoadName(7);
    glBegin(GL_QUADS);
    glVertex2d(2, 2);
    glVertex2d(8, 2);
    glVertex2d(8, 8);
    glVertex2d(2, 8);
    glEnd();
    glLoadName(8);
    glBegin(GL_QUADS);  // outside the volume
    glVertex2d(20, 20);
    glVertex2d(30, 20);
    glVertex2d(30, 30);
    glEnd();
    EXPECT_EQ(device->EndSelect(), 1);
    EXPECT_EQ(buffer[0], 1u) << "one name on the stack";
    // Index 3, because a hit record holds the name count and two depths before its first name.
    EXPECT_EQ(buffer[3], 7u);
}

TEST_F(DeviceTest, OnlyLightsZeroAndOneAreSet)
{
    ASSERT_TRUE(Begin());
    VLight light;
    light.SetDiffuse(VMath::ColourValue(0.25f, 0.5f, 0.75f, 1.0f));
    device->SetLight(0, light);
    // Taken after light 0 is set, so the later comparison also shows that asking for light 2 did
    // not spill into light 0 or 1.
    GLfloat before[3][4];
    for (int i = 0; i < 3; ++i)
        glGetLightfv(GL_LIGHT0 + i, GL_DIFFUSE, before[i]);
    EXPECT_FLOAT_EQ(before[0][1], 0.5f);
    const GLboolean enabled2 = glIsEnabled(GL_LIGHT2);

    VLight other;
    other.SetDiffuse(VMath::ColourValue(1.0f, 0.0f, 0.0f, 1.0f));
    device->SetLight(2, other);
    for (int i = 0; i < 3; ++i) {
        GLfloat after[4];
        glGetLightfv(GL_LIGHT0 + i, GL_DIFFUSE, after);
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(after[c], before[i][c]) << "light " << i;
    }
    EXPECT_EQ(glIsEnabled(GL_LIGHT2), enabled2);
}

TEST_F(DeviceTest, AThrowingDrawerLeavesTheNextFramePossible)
{
    // The exception leaves through the scope's destructor, which has to end the frame; otherwise
    // the next scope could not begin one.
    EXPECT_THROW(
        {
            VRenderFrameScope frame(*device);
            ASSERT_TRUE(frame.IsBegun());
            throw std::runtime_error("drawer failed");
        },
        std::runtime_error);
    EXPECT_FALSE(device->IsInFrame());
    VRenderFrameScope next(*device);
    EXPECT_TRUE(next.IsBegun());
    // Inside an open frame the scope is refused just as a bare BeginRender is, and reports it
    // through IsBegun instead of throwing.
    VRenderFrameScope nested(*device);
    EXPECT_FALSE(nested.IsBegun());
}

TEST_F(DeviceTest, StateSaverPutsBackOnlyWhatItSaved)
{
    ASSERT_TRUE(Begin());
    const VMath::Matrix4 projection = device->GetProjectionMatrix();
    {
        VRenderStateSaver saver(*device, VRenderStateSaver::SAVE_PROJECTION | VRenderStateSaver::SAVE_VIEW);
        device->SetProjectionMatrix(VMath::Matrix4::IDENTITY);
        device->SetViewMatrix(VMath::Matrix4::getTrans(1, 2, 3));
    }
    EXPECT_EQ(device->GetProjectionMatrix(), projection);
    EXPECT_EQ(device->GetViewMatrix(), VMath::Matrix4::IDENTITY);
    // The viewport was neither saved nor changed in the block, so a width other than Size would
    // mean the saver wrote back something it never took.
    EXPECT_EQ(device->GetViewport().GetWidth(), Size) << "an unsaved viewport is not set back";
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], Size);
    {
        // The checks below read OpenGL's own viewport, so the restore has to reach OpenGL too: x
        // goes from 10 back to 0 and the height from 100 back to Size.
        VRenderStateSaver saver(*device, VRenderStateSaver::SAVE_VIEWPORT);
        VViewport small;
        small.Reset(10, 10, 100, 100);
        device->SetViewport(small);
    }
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[0], 0);
    EXPECT_EQ(viewport[3], Size);
}

TEST_F(DeviceTest, TextLightsPixelsOnlyAtItsPlace)
{
    ASSERT_TRUE(Begin());
    int width = 0, height = 0;
    ASSERT_TRUE(device->GetTextExtent(L"Hi", width, height));
    EXPECT_GT(width, 4);
    EXPECT_EQ(height, 12);
    ASSERT_TRUE(device->TextOutW(10, 10, L"Hi", 0x0000FF));
    EXPECT_FALSE(device->TextOutW(10, 10, nullptr, 0x0000FF));
    ReadBack();
    Screenshot("device-text");
    // The cell from (10, 10) down, counted from the top-left: rows Size-10-12 to Size-10 from the bottom.
    const int inside = CountLit(10, Size - 10 - 12 - 3, 10 + width + 1, Size - 10 + 1);
    EXPECT_GT(inside, 10);
    // One stray pixel anywhere makes the two counts differ. The counted box is a little larger
    // than the text: 3 rows more below, and one more row and column at the far edges.
    EXPECT_EQ(CountLit(0, 0, Size, Size), inside) << "nothing outside the text's cell";
    const GLTest::Pixel lit = [&] {
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x)
                if (!IsBlack(At(x, y)))
                    return At(x, y);
        return GLTest::Pixel{};
    }();
    EXPECT_EQ(lit[0], 255) << "0x0000FF is red";
    EXPECT_EQ(lit[2], 0);
}

TEST_F(DeviceTest, OutlineGlyphsOfLatinAndChineseText)
{
    ASSERT_TRUE(Begin());
    glPushMatrix();
    // The outlines take their place and size from the modelview matrix, here 60 pixels a unit from
    // (20, 100). The text starts in the counted box left of x 90 and runs on into the one to its
    // right.
    glTranslated(20, 100, 0);
    glScaled(60, 60, 1);
    EXPECT_TRUE(device->DrawGlyph(L"x\u4E2D\u6587", 0x00FF00));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    glPopMatrix();
    EXPECT_FALSE(device->DrawGlyph(nullptr, 0x00FF00));
    GLdouble matrix[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, matrix);
    // Element 12 is the x translation. A 0 rather than 20 shows that the pop above removed this
    // test's own push, so DrawGlyph left none of its own on the stack.
    EXPECT_EQ(matrix[12], 0.0) << "the matrix is left as it was";
    ReadBack();
    Screenshot("device-glyphs");
    EXPECT_GT(CountLit(20, 90, 90, 170), 200) << "the first glyphs";
    EXPECT_GT(CountLit(90, 90, 200, 170), 300) << "the Chinese glyphs";
    EXPECT_EQ(CountLit(0, 0, Size, 80), 0);
}

TEST_F(DeviceTest, BindTextureOfEmptyAndUnreadableFiles)
{
    ASSERT_TRUE(Begin());
    EXPECT_EQ(device->BindTexture(L""), 0xFFFFFFFFu);
    EXPECT_EQ(device->BindTexture(L"/nonexistent/picture.png"), 0u);
    // Asked twice, because a remembered failure must come back as 0 again and not as a texture
    // name.
    EXPECT_EQ(device->BindTexture(L"/nonexistent/picture.png"), 0u);

    // A broken file, then a good picture of the same size and time: the failure stands until the file
    // changes, so it is not decoded every frame.
    const std::string path = TempFile("retry.png");
    // The good picture is written first and its bytes kept, so that the broken file can be given
    // exactly the same length.
    ASSERT_TRUE(GLTest::WriteRgbPng(path, 8, 8, &Marked));
    std::string good;
    {
        std::ifstream in(path, std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The temporary stream closes at the end of this statement, so the bytes are written before
    // utime sets the time. A stream still open could flush later and move the time again.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(good.size(), 'x');
    struct utimbuf times = {1000000000, 1000000000};
    ASSERT_EQ(utime(path.c_str(), &times), 0);
    const std::wstring wide(path.begin(), path.end());
    EXPECT_EQ(device->BindTexture(wide), 0u);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << good;
    ASSERT_EQ(utime(path.c_str(), &times), 0);
    EXPECT_EQ(device->BindTexture(wide), 0u) << "same size and time: not decoded again";
    // The size and the good bytes stay as they were; a modification time 10 seconds later is alone
    // enough to have the file read again.
    times.modtime += 10;
    ASSERT_EQ(utime(path.c_str(), &times), 0);
    const unsigned name = device->BindTexture(wide);
    EXPECT_NE(name, 0u);
    EXPECT_EQ(device->BindTexture(wide), name);
    std::remove(path.c_str());
}

TEST_F(DeviceTest, OddWidthPictureIsDrawnUpright)
{
    const std::string path = TempFile("marked.png");
    // A row of 33 pixels is 99 bytes, but with OpenGL's default unpack alignment of 4 it would be
    // read as 100. Each row would then slip by a byte and the picture would slant.
    ASSERT_TRUE(GLTest::WriteRgbPng(path, 33, 17, &Marked));
    VPrsImage image;
    image.SetFile(std::wstring(path.begin(), path.end()));
    image.SetWidth(33);
    image.SetHeight(17);
    ASSERT_TRUE(Begin());
    glDisable(GL_LIGHTING);
    DrawImage(image, 6.0);  // 198 by 102 pixels
    ReadBack();
    Screenshot("device-picture");
    std::remove(path.c_str());
    // At scale 6, y 90 falls in the row 15 above the lowest, the second from the top and so red; y
    // 12 falls 2 above the lowest, which is blue. x 100 is column 16, well clear of the green.
    EXPECT_EQ(At(100, 90), (GLTest::Pixel{255, 0, 0, 255})) << "top red";
    EXPECT_EQ(At(100, 12), (GLTest::Pixel{0, 0, 255, 255})) << "bottom blue";
    for (int y : {6, 50, 96})
        EXPECT_EQ(At(8, y)[1], 255) << "the green column is straight at y " << y;
    EXPECT_TRUE(IsBlack(At(210, 50)));
}

TEST_F(DeviceTest, ImageWithoutFileAfterATexturedOneShowsItsColour)
{
    const std::string path = TempFile("before.png");
    ASSERT_TRUE(GLTest::WriteRgbPng(path, 8, 8, &Marked));
    VPrsImage textured;
    textured.SetFile(std::wstring(path.begin(), path.end()));
    textured.SetWidth(8);
    textured.SetHeight(8);
    VPrsImage plain;
    plain.SetWidth(8);
    plain.SetHeight(8);
    plain.SetColor(VMath::ColourValue(0.2f, 0.4f, 0.6f, 1.0f));
    ASSERT_TRUE(Begin());
    glDisable(GL_LIGHTING);
    DrawImage(textured, 4.0);
    glTranslated(100, 100, 0);
    DrawImage(plain, 4.0);
    ReadBack();
    std::remove(path.c_str());
    // The textured picture covers 0 to 32, so the move by 100 keeps the two apart and 116 is the
    // middle of the plain one. 0.2, 0.4 and 0.6 of 255 are 51, 102 and 153; a texture still in use
    // would alter them.
    EXPECT_EQ(At(116, 116), (GLTest::Pixel{51, 102, 153, 255}));
}

TEST_F(DeviceTest, DestroyingOneDeviceKeepsAnothersTextures)
{
    const std::string path = TempFile("shared.png");
    ASSERT_TRUE(GLTest::WriteRgbPng(path, 8, 8, [](int, int, unsigned char* rgb) {
        rgb[0] = 0;
        rgb[1] = 200;
        rgb[2] = 0;
    }));
    const std::wstring file(path.begin(), path.end());
    VRenderWindowOffscene other;
    other.OnSize(VMath::Vector2(0, 0), VMath::Vector2(64, 64));
    ASSERT_TRUE(other.Initialize());
    ASSERT_TRUE(other.GetDevice()->BeginRender());
    const unsigned otherName = other.GetDevice()->BindTexture(file);
    other.GetDevice()->EndRender();
    ASSERT_TRUE(Begin());
    const unsigned ourName = device->BindTexture(file);
    device->EndRender();
    ASSERT_NE(ourName, 0u);
    // Names are handed out per context, so two contexts that share nothing can both give the same
    // number. The test needs that clash: with different names, a deletion in the wrong context
    // would go unnoticed.
    ASSERT_EQ(otherName, ourName) << "the same name in two contexts";

    // The other device's texture has to be deleted in its own context. Deleted while ours is
    // current, the equal number would take away ourName.
    other.Destroy();

    VPrsImage image;
    image.SetFile(file);
    image.SetWidth(8);
    image.SetHeight(8);
    // A new frame first, because glIsTexture answers for the current context, which has to be
    // ours.
    ASSERT_TRUE(Begin());
    EXPECT_TRUE(glIsTexture(ourName));
    glDisable(GL_LIGHTING);
    DrawImage(image, 4.0);
    ReadBack();
    std::remove(path.c_str());
    EXPECT_EQ(At(16, 16), (GLTest::Pixel{0, 200, 0, 255}));
}

TEST_F(DeviceTest, DrawTextCentresInItsRectangle)
{
    ASSERT_TRUE(Begin());
    int width = 0, height = 0;
    ASSERT_TRUE(device->GetTextExtent(L"OK", width, height));
    const VRect rect{100, 100, 200, 160};  // from the top-left
    ASSERT_TRUE(device->DrawTextW(L"OK", &rect, 0xFFFFFF));
    EXPECT_FALSE(device->DrawTextW(L"OK", nullptr, 0xFFFFFF));
    ReadBack();
    // The rectangle is 100 wide and 60 high, so a text of 20 by 12 would start at x 140 and 124
    // down from the top. Size - top turns that into a row counted from the bottom.
    const int left = 100 + (100 - width) / 2, top = 100 + (60 - height) / 2;
    const int lit = CountLit(left, Size - top - height - 3, left + width + 1, Size - top + 1);
    EXPECT_GT(lit, 10);
    EXPECT_EQ(CountLit(0, 0, Size, Size), lit);
}

TEST_F(DeviceTest, OffsceneWindowResizes)
{
    // The new size has to reach both the viewport and the surface that is read: 128 * 64 pixels of
    // 4 bytes make 32768.
    ASSERT_TRUE(window.Resize(128, 64));
    EXPECT_EQ(window.GetViewport()->GetWidth(), 128);
    ASSERT_TRUE(device->BeginRender());
    std::vector<unsigned char> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(device->GetDC()->ReadBack(rgba, w, h));
    EXPECT_EQ(w, 128);
    EXPECT_EQ(h, 64);
    EXPECT_EQ(rgba.size(), 128u * 64u * 4u);
}

// Pixel-pack settings another reader left behind must not make the read overrun its buffer.
TEST_F(DeviceTest, ReadBackIgnoresThePackSettingsItFinds)
{
    ASSERT_TRUE(Begin());
    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // Left in force, this would put each row 7 pixels further on than the buffer allows for, and
    // the 3 skipped rows would start the write 3 rows in.
    glPixelStorei(GL_PACK_ROW_LENGTH, Size + 7);
    glPixelStorei(GL_PACK_SKIP_ROWS, 3);
    ReadBack();
    EXPECT_EQ(At(Size - 1, Size - 1), (GLTest::Pixel{0, 255, 0, 255}));
    EXPECT_EQ(At(0, 0), (GLTest::Pixel{0, 255, 0, 255}));
    GLint rowLength = 0, skipRows = 0;
    glGetIntegerv(GL_PACK_ROW_LENGTH, &rowLength);
    glGetIntegerv(GL_PACK_SKIP_ROWS, &skipRows);
    EXPECT_EQ(rowLength, Size + 7) << "put back for their owner";
    EXPECT_EQ(skipRows, 3);
    // ReadBack has put the odd values back, so the test clears them itself for whatever reads
    // next.
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
}

// A glyph built on first use inside a frame must not fail for an error some earlier call left pending.
TEST_F(DeviceTest, GlyphsBuiltAfterAnEarlierErrorStillDraw)
{
    ASSERT_TRUE(Begin());
    // A negative width is refused and leaves GL_INVALID_VALUE pending until glGetError is called.
    // No other test here uses these two characters, so no earlier text in the file has built them.
    glLineWidth(-1.0f);
    EXPECT_TRUE(device->TextOutW(10, 10, L"\u56FE", 0xFFFFFF));
    // Raised again, as the text call may have taken the first error and DrawGlyph has to meet one
    // too.
    glLineWidth(-1.0f);
    EXPECT_TRUE(device->DrawGlyph(L"\u5F62", 0xFFFFFF));
    glLineWidth(1.0f);
    ReadBack();
    EXPECT_GT(CountLit(0, 0, Size, Size), 10);
}

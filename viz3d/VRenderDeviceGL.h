// The OpenGL device of one render window: its context on a target (a GLX window or an off-screen
// framebuffer), the display-list font, a texture cache, and the viewport and matrices it last loaded.
// The first device to initialise runs the process-wide start-up.
#pragma once

#include <ctime>
#include <map>
#include <memory>
#include <string>

#include "core/base/VmHandle.h"
#include "core/math/Matrix4.h"
#include "viz3d/VContextFormatGL.h"
#include "vizdb/VViewport.h"

namespace Ostrel {

class VBufferRegionGL;
class VFontGL;
class VGLTarget;
class VLight;
class VmImage;
class VRenderWindowOffscene;

// A window rectangle in pixels from the top-left corner.
struct VRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

class VRenderDeviceGL {
public:
    VRenderDeviceGL();
    VRenderDeviceGL(const VRenderDeviceGL&) = delete;
    VRenderDeviceGL& operator=(const VRenderDeviceGL&) = delete;
    virtual ~VRenderDeviceGL();

    // On an X window (its id in the handle), with the configuration the start-up chose. False when
    // the start-up failed or the context cannot be made on the window.
    bool Initialize(const VmHandle& window, const VContextFormatGL& format);
    // Off screen, into a framebuffer of the given size.
    bool InitializeOffscreen(int width, int height, const VContextFormatGL& format);
    // Deletes textures, lists and the context (its own context made current first); the device can be
    // initialised again.
    void Destroy();
    bool IsInitialized() const { return m_target != nullptr; }

    bool BeginRender();
    void EndRender();
    // Refused inside a frame, with a null buffer or a size of 0 or less.
    bool BeginSelect(int size, unsigned* buffer);
    // The hit count (negative when the buffer overflowed).
    int EndSelect();
    bool IsInFrame() const { return m_inFrame; }

    void SetViewport(const VViewport& viewport);
    const VViewport& GetViewport() const { return m_viewport; }
    // Matrices are row-major, acting on column vectors; they are transposed for OpenGL.
    void SetProjectionMatrix(const VMath::Matrix4& matrix);
    void SetViewMatrix(const VMath::Matrix4& matrix);
    const VMath::Matrix4& GetProjectionMatrix() const { return m_projection; }
    const VMath::Matrix4& GetViewMatrix() const { return m_view; }
    // On the current OpenGL matrix.
    void MultMatrix(const VMath::Matrix4& matrix);
    void LoadMatrix(const VMath::Matrix4& matrix);
    void PushMatrix();
    void PopMatrix();

    // Lights 0 and 1; other indices are ignored.
    void SetLight(unsigned index, const VLight& light);

    // Colours are 0x00BBGGRR. Text at a window pixel counted from the top-left corner (the top-left of
    // the text's cell); false for a null text, outside a frame or when a glyph cannot be built.
    bool TextOutW(int x, int y, const wchar_t* text, unsigned long colour);
    // Centred in the rectangle where it fits.
    bool DrawTextW(const wchar_t* text, const VRect* rect, unsigned long colour);
    // Outline glyphs at the current matrix, one unit per em; the matrix is left as it was.
    bool DrawGlyph(const wchar_t* text, unsigned long colour);
    // The text's width and height in pixels.
    bool GetTextExtent(const wchar_t* text, int& width, int& height);

    // 0xFFFFFFFF for an empty name; else the file's texture, loaded on first use and bound; 0 when it
    // cannot be loaded (tried again once the file's size or time changes) or outside a frame.
    unsigned BindTexture(const std::wstring& file);

    // Buffer regions do not exist on this platform: always null.
    VBufferRegionGL* GetBufferRegion(int key);
    VGLTarget* GetDC() const { return m_target.get(); }
    VFontGL* GetFont() const { return m_font.get(); }

    // The process-wide start-up: the off-screen probe (entry points, extension file, texture units)
    // and the choice of the window configuration. Runs once; later calls give its first result.
    static bool StartUp();
    // The GLX_FBCONFIG_ID windows must be made with; 0 when none matched or there is no X display.
    static int ChosenConfig();
    static bool UseMultisample();
    static int MaxTextureUnits();
    // The start-up's hidden off-screen window (for occlusion tests); null when the start-up failed.
    static VRenderWindowOffscene* GetOffsceneWindow();
    // Destroys the off-screen window and closes the displays; registered to run at exit.
    static void ShutDown();

protected:
    bool InitializeGL(const VContextFormatGL& format);

private:
    friend class VRenderWindowOffscene;
    struct TextureRecord;

    bool Attach(std::unique_ptr<VGLTarget> target, const VContextFormatGL& format);
    bool Current() const;
    void DeleteTextures();

    VmHandle m_window;
    std::unique_ptr<VGLTarget> m_target;
    VContextFormatGL m_format;
    std::unique_ptr<VFontGL> m_font;
    bool m_inFrame = false;
    VViewport m_viewport;
    VMath::Matrix4 m_projection;
    VMath::Matrix4 m_view;
    std::map<std::wstring, std::unique_ptr<TextureRecord>> m_textures;
    std::map<int, std::unique_ptr<VBufferRegionGL>> m_bufferRegions;
};

// Holds a frame or a selection open for one scope: however the scope ends, the frame ends, so an
// exception thrown while drawing cannot leave the device refusing every later frame.
class VRenderFrameScope {
public:
    explicit VRenderFrameScope(VRenderDeviceGL& device) : m_device(device), m_begun(device.BeginRender()) {}
    VRenderFrameScope(VRenderDeviceGL& device, int size, unsigned* buffer)
        : m_device(device), m_select(true), m_begun(device.BeginSelect(size, buffer))
    {
    }
    VRenderFrameScope(const VRenderFrameScope&) = delete;
    VRenderFrameScope& operator=(const VRenderFrameScope&) = delete;
    ~VRenderFrameScope() { End(); }

    bool IsBegun() const { return m_begun; }
    // Ends it now; the hit count of a selection, else 0.
    int End()
    {
        if (!m_begun)
            return 0;
        m_begun = false;
        if (m_select)
            return m_device.EndSelect();
        m_device.EndRender();
        return 0;
    }

private:
    VRenderDeviceGL& m_device;
    bool m_select = false;
    bool m_begun;
};

}  // namespace Ostrel

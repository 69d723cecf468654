/*
 * Runs one OpenGL context per device on top of a start-up shared by the whole process. StartUp
 * probes an off-screen window and picks the window configuration; Initialize or
 * InitializeOffscreen then creates a target, and Attach hands it to InitializeGL, which sets the
 * lasting state and releases the context. After that the context is held between BeginRender and
 * EndRender, or BeginSelect and EndSelect, and text output, glyphs and texture binding refuse to
 * work without it. Textures and font lists belong to the context, so Destroy deletes them before
 * it drops the target.
 */
#include "viz3d/VRenderDeviceGL.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <GL/glew.h>
#include <sys/stat.h>

#include "core/base/VmStringConverter.h"
#include "image/VmImage.h"
#include "viz3d/VBufferRegionGL.h"
#include "viz3d/VFontGL.h"
#include "viz3d/VRenderWindow.h"
#include "viz3d/VTexturePixels.h"
#include "viz3d/platform/VGLDisplays.h"
#include "viz3d/platform/VGLFormatRule.h"
#include "viz3d/platform/VGLTargetEGL.h"
#include "viz3d/platform/VGLTargetGLX.h"
#include "vizdb/VLight.h"

namespace Ostrel {

namespace {

// The process-wide OpenGL record. Trivially destructible: what it holds is torn down by ShutDown, which
// runs at exit before the drivers' own exit handlers, never by a late static destructor.
struct OpenGLRecord {
    bool useMultisample = false;
    int multisampleFormat = 0;
    int plainFormat = 0;
    int maxTextureUnits = 1;
    bool initialised = false;
    bool bufferRegionsSupported = false;
    bool succeeded = false;
    // Owned; set once StartUp has succeeded and deleted by ShutDown.
    VRenderWindowOffscene* offscene = nullptr;
};

OpenGLRecord g_record;

const char* const ExtensionFileName = "Velmora.OpenGL.Extensions.txt";

// Needs a current context. The file goes to the working directory and replaces an earlier one; it
// is left empty when OpenGL returns no string.
void WriteExtensionFile()
{
    const GLubyte* extensions = glGetString(GL_EXTENSIONS);
    std::ofstream file(ExtensionFileName, std::ios::binary | std::ios::trunc);
    if (file && extensions)
        file << reinterpret_cast<const char*>(extensions);
}

// What decides whether a failed picture is worth decoding again.
struct FileStamp {
    bool exists = false;
    long long size = 0;
    std::time_t modified = 0;
    long modifiedNanoseconds = 0;

    // The nanoseconds tell apart two writes of equal size within the same second.
    bool operator==(const FileStamp& o) const
    {
        return exists == o.exists && size == o.size && modified == o.modified &&
               modifiedNanoseconds == o.modifiedNanoseconds;
    }
};

// A file that cannot be examined keeps the default stamp, so a missing picture compares equal
// until it appears.
FileStamp Stamp(const std::wstring& file)
{
    FileStamp stamp;
    struct stat info {};
    if (::stat(vmstring2astring(file).c_str(), &info) == 0) {
        stamp.exists = true;
        stamp.size = info.st_size;
        stamp.modified = info.st_mtim.tv_sec;
        stamp.modifiedNanoseconds = info.st_mtim.tv_nsec;
    }
    return stamp;
}

void LoadGLMatrix(const VMath::Matrix4& m)
{
    glLoadTransposeMatrixd(&m[0][0]);
}

}  // namespace

struct VRenderDeviceGL::TextureRecord {
    std::wstring file;
    std::unique_ptr<VmImage> image;
    // 0 until the picture has been uploaded.
    GLuint name = 0;
    bool failed = false;
    FileStamp failedStamp;
};

VRenderDeviceGL::VRenderDeviceGL()
    : m_projection(VMath::Matrix4::IDENTITY), m_view(VMath::Matrix4::IDENTITY)
{
}

VRenderDeviceGL::~VRenderDeviceGL()
{
    Destroy();
}

bool VRenderDeviceGL::StartUp()
{
    OpenGLRecord& r = g_record;
    if (r.initialised)
        return r.succeeded;
    // Set before the attempt, so a failed start-up is remembered and not tried again by every new
    // device.
    r.initialised = true;

    auto* offscene = new VRenderWindowOffscene;
    const bool probed = offscene->InitializeWithoutStartUp();
    // The EGL display is open now, so this runs before Mesa's own exit handler.
    std::atexit(&VRenderDeviceGL::ShutDown);
    // g_record.offscene is still null here, so the exit handler just registered will only close
    // the displays.
    if (!probed) {
        delete offscene;
        return false;
    }
    VGLTarget* probe = offscene->GetDevice()->GetDC();
    // The extension string and the unit count can be read only with a context current. If it
    // cannot be made current, start-up still succeeds and the unit count stays 1.
    if (probe->MakeCurrent()) {
        WriteExtensionFile();
        if (GLEW_ARB_multitexture) {
            GLint units = 1;
            glGetIntegerv(GL_MAX_TEXTURE_UNITS, &units);
            r.maxTextureUnits = units;
        }
        probe->Release();
    }
    r.bufferRegionsSupported = false;
    const VGLFormatChoice choice = VChooseGLXFormat(VGLXDisplay());
    r.useMultisample = choice.useMultisample;
    r.multisampleFormat = choice.multisample;
    r.plainFormat = choice.plain;
    r.offscene = offscene;
    r.succeeded = true;
    return true;
}

int VRenderDeviceGL::ChosenConfig()
{
    return g_record.useMultisample ? g_record.multisampleFormat : g_record.plainFormat;
}

bool VRenderDeviceGL::UseMultisample()
{
    return g_record.useMultisample;
}

int VRenderDeviceGL::MaxTextureUnits()
{
    return g_record.maxTextureUnits;
}

VRenderWindowOffscene* VRenderDeviceGL::GetOffsceneWindow()
{
    return g_record.offscene;
}

void VRenderDeviceGL::ShutDown()
{
    if (VRenderWindowOffscene* offscene = g_record.offscene) {
        // Cleared first, so GetOffsceneWindow cannot return a window that is being destroyed, and
        // a second call finds nothing to delete.
        g_record.offscene = nullptr;
        offscene->Destroy();
        delete offscene;
    }
    // Last, because tearing down the window's context above still needs its display.
    VGLCloseDisplays();
}

bool VRenderDeviceGL::Initialize(const VmHandle& window, const VContextFormatGL& format)
{
    m_window = window;
    if (!StartUp())
        return false;
    // Drops an earlier context with its textures and font, so the device can be moved to another
    // window. StartUp has to come before ChosenConfig, which reads what it stored.
    Destroy();
    const auto id = reinterpret_cast<std::uintptr_t>(window.getHandle());
    return Attach(VGLTargetGLX::Create(static_cast<unsigned long>(id), ChosenConfig()), format);
}

bool VRenderDeviceGL::InitializeOffscreen(int width, int height, const VContextFormatGL& format)
{
    if (!StartUp())
        return false;
    Destroy();
    return Attach(VGLTargetEGL::Create(width, height), format);
}

// Takes the target over. When the set-up fails, Destroy empties the device again, so IsInitialized
// is true only after a full success.
bool VRenderDeviceGL::Attach(std::unique_ptr<VGLTarget> target, const VContextFormatGL& format)
{
    if (!target)
        return false;
    m_target = std::move(target);
    if (!InitializeGL(format)) {
        Destroy();
        return false;
    }
    return true;
}

bool VRenderDeviceGL::InitializeGL(const VContextFormatGL& format)
{
    m_format = format;
    if (!m_target->MakeCurrent())
        return false;
    m_font = std::make_unique<VFontGL>();
    // Without a font the device still draws; only text fails.
    m_font->Create();
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so geometry drawn a second time in the same place, such as a highlight,
    // replaces the first.
    glDepthFunc(GL_LEQUAL);
    glShadeModel(GL_SMOOTH);
    // Nodes are drawn scaled (the axis arrows by the viewport's scale); unit normals keep them lit right.
    glEnable(GL_NORMALIZE);
    // Additive blending: a source of 0.7 with alpha 0.5 over 0.2 gives 0.35 + 0.2 = 0.55. Only the
    // function is set here; whoever wants blending enables it.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    if (g_record.useMultisample)
        glEnable(GL_MULTISAMPLE);
    // The state set above stays with the context, so frames need not repeat it.
    m_target->Release();
    return true;
}

void VRenderDeviceGL::DeleteTextures()
{
    // Expects the device's own context to be current. Failed pictures have name 0 and are passed
    // over; the records themselves are cleared by the caller.
    for (const auto& entry : m_textures) {
        if (entry.second->name)
            glDeleteTextures(1, &entry.second->name);
    }
}

void VRenderDeviceGL::Destroy()
{
    if (m_target) {
        // Names are per context: only with our own context current do they name our objects.
        if (m_target->MakeCurrent()) {
            // A device destroyed in the middle of a selection is switched back to render mode, so
            // OpenGL lets go of the caller's hit buffer.
            if (m_inFrame) {
                GLint mode = GL_RENDER;
                glGetIntegerv(GL_RENDER_MODE, &mode);
                if (mode != GL_RENDER)
                    glRenderMode(GL_RENDER);
            }
            DeleteTextures();
            if (m_font)
                m_font->DeleteLists();
            m_target->Release();
        }
    }
    // Reset even when the context could not be made current; otherwise BeginRender would refuse
    // every frame after a new Initialize.
    m_inFrame = false;
    m_bufferRegions.clear();
    m_textures.clear();
    m_font.reset();
    m_target.reset();
}

bool VRenderDeviceGL::Current() const
{
    return m_target && m_target->IsCurrent();
}

bool VRenderDeviceGL::BeginRender()
{
    // Frames do not nest: a second begin is refused, and so is a begin inside a selection, since
    // both share m_inFrame.
    if (m_inFrame || !m_target || !m_target->MakeCurrent())
        return false;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    m_inFrame = true;
    m_target->DrawToBack();
    return true;
}

void VRenderDeviceGL::EndRender()
{
    if (!m_inFrame)
        return;
    // The swap comes before the release, while the context is still current.
    m_target->Swap();
    m_target->Release();
    m_inFrame = false;
}

bool VRenderDeviceGL::BeginSelect(int size, unsigned* buffer)
{
    if (m_inFrame || !buffer || size <= 0 || !m_target || !m_target->MakeCurrent())
        return false;
    m_inFrame = true;
    // The buffer must be given before entering selection mode. The size counts unsigned values,
    // not bytes.
    glSelectBuffer(size, buffer);
    glRenderMode(GL_SELECT);
    glInitNames();
    // Puts one entry on the empty name stack, because glLoadName replaces the top entry and is an
    // error without one.
    glPushName(0);
    return true;
}

int VRenderDeviceGL::EndSelect()
{
    if (!m_inFrame)
        return 0;
    glFlush();
    // Leaving selection mode is what yields the hit count, so this has to happen before the
    // context is released.
    const int hits = glRenderMode(GL_RENDER);
    m_target->Release();
    m_inFrame = false;
    return hits;
}

void VRenderDeviceGL::SetViewport(const VViewport& viewport)
{
    m_viewport = viewport;
    glViewport(viewport.GetX(), viewport.GetY(), viewport.GetWidth(), viewport.GetHeight());
    // The scissor box follows the viewport, but clips only while the scissor test is enabled.
    glScissor(viewport.GetX(), viewport.GetY(), viewport.GetWidth(), viewport.GetHeight());
}

void VRenderDeviceGL::SetProjectionMatrix(const VMath::Matrix4& matrix)
{
    m_projection = matrix;
    glMatrixMode(GL_PROJECTION);
    LoadGLMatrix(matrix);
    // Back to model-view, which MultMatrix, LoadMatrix and the matrix stack calls expect to be
    // current.
    glMatrixMode(GL_MODELVIEW);
}

void VRenderDeviceGL::SetViewMatrix(const VMath::Matrix4& matrix)
{
    // Replaces the whole model-view matrix, including instance transforms multiplied onto it.
    // MultMatrix and LoadMatrix leave m_view alone, so it keeps the last matrix set here.
    m_view = matrix;
    glMatrixMode(GL_MODELVIEW);
    LoadGLMatrix(matrix);
}

void VRenderDeviceGL::MultMatrix(const VMath::Matrix4& matrix)
{
    glMultTransposeMatrixd(&matrix[0][0]);
}

void VRenderDeviceGL::LoadMatrix(const VMath::Matrix4& matrix)
{
    LoadGLMatrix(matrix);
}

void VRenderDeviceGL::PushMatrix()
{
    glPushMatrix();
}

void VRenderDeviceGL::PopMatrix()
{
    glPopMatrix();
}

void VRenderDeviceGL::SetLight(unsigned index, const VLight& light)
{
    if (index > 1)
        return;
    const GLenum id = GL_LIGHT0 + index;
    glLightfv(id, GL_AMBIENT, light.GetAmbient().ptr());
    glLightfv(id, GL_DIFFUSE, light.GetDiffuse().ptr());
    glLightfv(id, GL_SPECULAR, light.GetSpecular().ptr());
    const VMath::Vector4& p = light.GetPosition();
    const GLfloat position[4] = {float(p.x), float(p.y), float(p.z), float(p.w)};
    // OpenGL transforms the position by the model-view matrix of this moment, so the view must be
    // loaded first, and a light fixed in the world must be set again when the camera moves.
    glLightfv(id, GL_POSITION, position);
    if (light.IsEnabled())
        glEnable(id);
    else
        glDisable(id);
}

namespace {

void SetColour(unsigned long colour)
{
    // The lowest byte is red: 0x0000FF gives (255, 0, 0) and 0xFF0000 gives (0, 0, 255).
    glColor3ub(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// Calls each character's list in turn; false at the first whose glyph cannot be built.
template <class ListOf>
bool CallGlyphLists(const wchar_t* text, ListOf listOf)
{
    glListBase(0);
    for (const wchar_t* c = text; *c; ++c) {
        const unsigned list = listOf(static_cast<unsigned>(*c));
        // 0 is not a valid list name and stands for failure. Characters before it have already
        // been drawn and stay.
        if (!list)
            return false;
        glCallList(list);
    }
    return true;
}

}  // namespace

bool VRenderDeviceGL::TextOutW(int x, int y, const wchar_t* text, unsigned long colour)
{
    if (!text || !Current() || !m_font || !m_font->IsCreated())
        return false;
    int width = 0, height = 0;
    // The height is needed to turn y over, as OpenGL counts rows from the bottom: in a window 600
    // high, y = 20 with an ascent of 12 puts the baseline at 568.
    if (!m_target->GetSize(width, height))
        return false;
    // Restores the colour, the enable flags and the list base. Lighting and texturing go off
    // because they would alter the colour the raster position takes.
    glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_LIST_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    SetColour(colour);
    // The raster colour is taken here, with the position: the baseline sits an ascent below the top.
    glWindowPos2i(x, height - y - m_font->Ascent());
    const bool ok = CallGlyphLists(text, [this](unsigned code) { return m_font->BitmapList(code); });
    glPopAttrib();
    return ok;
}

bool VRenderDeviceGL::GetTextExtent(const wchar_t* text, int& width, int& height)
{
    // Both are zeroed before the checks, so a failed call leaves 0 by 0. The text is measured as
    // one line, the sum of its advances.
    width = height = 0;
    if (!text || !m_font || !m_font->IsCreated())
        return false;
    for (const wchar_t* c = text; *c; ++c)
        width += m_font->Advance(static_cast<unsigned>(*c));
    height = m_font->Height();
    return true;
}

bool VRenderDeviceGL::DrawTextW(const wchar_t* text, const VRect* rect, unsigned long colour)
{
    int width = 0, height = 0;
    if (!rect || !GetTextExtent(text, width, height))
        return false;
    // An axis on which the text does not fit keeps the left or top edge. Text 40 wide between 100
    // and 200 starts at 100 + (100 - 40) / 2 = 130.
    int x = rect->left, y = rect->top;
    if (width < rect->right - rect->left)
        x += (rect->right - rect->left - width) / 2;
    if (height < rect->bottom - rect->top)
        y += (rect->bottom - rect->top - height) / 2;
    return TextOutW(x, y, text, colour);
}

bool VRenderDeviceGL::DrawGlyph(const wchar_t* text, unsigned long colour)
{
    if (!text || !Current() || !m_font || !m_font->IsCreated())
        return false;
    // Set outside the saved attributes, so unlike in TextOutW the colour remains current after the
    // call.
    SetColour(colour);
    glPushAttrib(GL_LIST_BIT);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    const bool ok = CallGlyphLists(text, [this](unsigned code) { return m_font->OutlineList(code); });
    glPopMatrix();
    glPopAttrib();
    return ok;
}

unsigned VRenderDeviceGL::BindTexture(const std::wstring& file)
{
    if (file.empty())
        return 0xFFFFFFFFu;
    if (!Current())
        return 0;
    // Keyed by the path as written, so two spellings of one file load two textures.
    std::unique_ptr<TextureRecord>& slot = m_textures[file];
    if (!slot) {
        slot = std::make_unique<TextureRecord>();
        slot->file = file;
    }
    TextureRecord& record = *slot;
    // Once uploaded, a texture is kept until Destroy; the file's stamp is looked at only while
    // there is no name.
    if (!record.name) {
        // Taken before decoding, so a file rewritten during the load has a different stamp next
        // time and is tried again.
        const FileStamp stamp = Stamp(file);
        if (record.failed && stamp == record.failedStamp)
            return 0;
        auto image = std::make_unique<VmImage>();
        const bool bgr = image->LoadImageW(file) && image->GetBits() &&
                         image->BPP() == 24 && image->GetPixelFormat() == VM_PIXEL_BGR24;
        const bool rgba = !bgr && image->GetBits() && image->BPP() == 32 &&
                          image->GetPixelFormat() == VM_PIXEL_RGBA32;
        // A picture in another pixel layout counts as failed, just like one that cannot be
        // decoded.
        if (!bgr && !rgba) {
            record.failed = true;
            record.failedStamp = stamp;
            return 0;
        }
        int width = image->Width(), height = image->Height();
        const unsigned char* bits = image->GetBits();
        GLint largest = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
        std::vector<unsigned char> shrunk;
        // On success the upload reads the reduced copy, so shrunk has to live until glTexImage2D
        // has returned.
        if (VShrinkPixels(bits, width, height, bgr ? 3 : 4, largest, shrunk, width, height))
            bits = shrunk.data();
        glGenTextures(1, &record.name);
        glBindTexture(GL_TEXTURE_2D, record.name);
        glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
        // Rows are uploaded without padding: 5 pixels of 3 bytes take 15 bytes, where the default
        // alignment of 4 would step 16 and skew the picture. The pushed client state brings the
        // caller's settings back.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, bgr ? GL_RGB : GL_RGBA, width, height, 0, bgr ? GL_BGR : GL_RGBA,
                     GL_UNSIGNED_BYTE, bits);
        glPopClientAttrib();
        // There are no mipmaps, and the default minifying filter needs them; without this the
        // texture would be incomplete and not applied.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        record.failed = false;
        record.image = std::move(image);
        return record.name;
    }
    glBindTexture(GL_TEXTURE_2D, record.name);
    return record.name;
}

VBufferRegionGL* VRenderDeviceGL::GetBufferRegion(int key)
{
    if (!g_record.bufferRegionsSupported)
        return nullptr;
    std::unique_ptr<VBufferRegionGL>& region = m_bufferRegions[key];
    if (!region)
        region = std::make_unique<VBufferRegionGL>();
    return region.get();
}

}  // namespace Ostrel

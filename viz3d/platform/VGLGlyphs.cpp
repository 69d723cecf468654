/*
 * Finds a font file through fontconfig, opens it with FreeType and compiles single glyphs into
 * OpenGL display lists. Open has to succeed first; after that each load overwrites the face's one
 * glyph slot, so a glyph's data is used before the next load. Bitmap glyphs have their rows put in
 * glBitmap's order. Outline glyphs are flattened by ContourSink, and the GLU callbacks then issue
 * the vertices while the list is being recorded. Both compile methods need a current context and
 * report OpenGL errors as failure.
 */
#include "viz3d/platform/VGLGlyphs.h"

#include <cmath>
#include <deque>
#include <vector>

#include <GL/glew.h>
#include <GL/glu.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace Ostrel {

namespace {

FT_Face Face(void* face)
{
    return static_cast<FT_Face>(face);
}

bool FindFontFile(const std::string& family, const std::string& language, std::string& file, int& index)
{
    if (!FcInit())
        return false;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!language.empty())
        FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(language.c_str()));
    // Steers the match towards outline fonts, which CompileOutline needs and which can be set to
    // any pixel height.
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // FcFontMatch expects a pattern that has been through both substitutions, which bring in the
    // configured aliases and the defaults.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    bool found = false;
    if (match) {
        FcChar8* path = nullptr;
        // The string belongs to the match, so it is copied before the match is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path) {
            file = reinterpret_cast<const char*>(path);
            // A collection file holds several faces, and the index tells which one was matched.
            if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch)
                index = 0;
            found = true;
        }
        FcPatternDestroy(match);
    }
    return found;
}

// Flattens a glyph outline into closed contours of points in em units.
struct ContourSink {
    std::vector<std::vector<GLdouble>> contours;  // x, y, z triples
    double scale = 1.0;
    // End of the previous segment in unscaled font units. Curves start from it, because FreeType
    // passes only the control points and the end.
    FT_Vector last{0, 0};

    void Add(double x, double y)
    {
        std::vector<GLdouble>& c = contours.back();
        c.push_back(x * scale);
        c.push_back(y * scale);
        c.push_back(0.0);
    }
    static int MoveTo(const FT_Vector* to, void* user)
    {
        auto* s = static_cast<ContourSink*>(user);
        s->contours.emplace_back();
        s->Add(to->x, to->y);
        s->last = *to;
        return 0;
    }
    static int LineTo(const FT_Vector* to, void* user)
    {
        auto* s = static_cast<ContourSink*>(user);
        s->Add(to->x, to->y);
        s->last = *to;
        return 0;
    }
    static int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user)
    {
        auto* s = static_cast<ContourSink*>(user);
        const int steps = 6;
        // Starts at 1 because the start point is already in the contour. At i = 3, t is 0.5 and
        // the weights are 0.25, 0.5 and 0.25; the last step lands on the end point.
        for (int i = 1; i <= steps; ++i) {
            const double t = double(i) / steps, u = 1.0 - t;
            s->Add(u * u * s->last.x + 2 * u * t * control->x + t * t * to->x,
                   u * u * s->last.y + 2 * u * t * control->y + t * t * to->y);
        }
        s->last = *to;
        return 0;
    }
    static int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user)
    {
        auto* s = static_cast<ContourSink*>(user);
        const int steps = 8;
        // The same scheme with four weights: at i = 4 they are 0.125, 0.375, 0.375 and 0.125.
        for (int i = 1; i <= steps; ++i) {
            const double t = double(i) / steps, u = 1.0 - t;
            s->Add(u * u * u * s->last.x + 3 * u * u * t * c1->x + 3 * u * t * t * c2->x + t * t * t * to->x,
                   u * u * u * s->last.y + 3 * u * u * t * c1->y + 3 * u * t * t * c2->y + t * t * t * to->y);
        }
        s->last = *to;
        return 0;
    }
};

// Points the tessellator makes where contours cross; they must live until the list is compiled.
struct TessState {
    // A deque keeps its elements in place as it grows, so pointers already given to GLU stay
    // valid.
    std::deque<std::vector<GLdouble>> extra;
    // TessVertex uses this instead of the contour's own z of 0, so the same contours serve for the
    // front and the back.
    double z = 0.0;
};

void TessBegin(GLenum type)
{
    glBegin(type);
}
void TessEnd()
{
    glEnd();
}
void TessVertex(void* vertex, void* user)
{
    const GLdouble* v = static_cast<const GLdouble*>(vertex);
    glVertex3d(v[0], v[1], static_cast<TessState*>(user)->z);
}
void TessCombine(GLdouble coords[3], void*[4], GLfloat[4], void** out, void* user)
{
    auto* state = static_cast<TessState*>(user);
    state->extra.emplace_back(coords, coords + 3);
    *out = state->extra.back().data();
}

void Tessellate(GLUtesselator* tess, std::vector<std::vector<GLdouble>>& contours, TessState& state, double z,
                double normalZ)
{
    state.z = z;
    glNormal3d(0.0, 0.0, normalZ);
    gluTessBeginPolygon(tess, &state);
    for (std::vector<GLdouble>& c : contours) {
        gluTessBeginContour(tess);
        // The point is passed both as position and as the data TessVertex gets back, so the
        // contours must not be changed before gluTessEndPolygon.
        for (size_t i = 0; i + 2 < c.size(); i += 3)
            gluTessVertex(tess, &c[i], &c[i]);
        gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);
}

// A glyph is judged by the errors its own compilation raises; one that an earlier call of the frame
// left pending is not its failure. OpenGL keeps at most one flag per kind of error.
void ClearPendingErrors()
{
    // The bound ends the loop even if glGetError keeps returning an error, as it can without a
    // current context.
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
}

}  // namespace

VGLGlyphFace::VGLGlyphFace() = default;

VGLGlyphFace::~VGLGlyphFace()
{
    Close();
}

bool VGLGlyphFace::Open(const std::string& family, const std::string& language, int pixelHeight)
{
    // Closing first means that a failed Open leaves no face open, not the earlier one.
    Close();
    std::string file;
    int index = 0;
    if (pixelHeight <= 0 || !FindFontFile(family, language, file, index))
        return false;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library))
        return false;
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), index, &face) || FT_Set_Pixel_Sizes(face, 0, pixelHeight)) {
        // The face exists when only the size call failed, and it has to be freed before its
        // library.
        if (face)
            FT_Done_Face(face);
        FT_Done_FreeType(library);
        return false;
    }
    m_library = library;
    m_face = face;
    m_file = file;
    m_pixelHeight = pixelHeight;
    // FreeType counts in 1/64 pixel, and adding 63 rounds up: 705 gives 768 / 64 = 12.
    m_ascent = static_cast<int>((face->size->metrics.ascender + 63) / 64);
    if (m_ascent <= 0 || m_ascent > pixelHeight)
        m_ascent = pixelHeight;
    return true;
}

void VGLGlyphFace::Close()
{
    // The face goes first: FT_Done_FreeType also destroys the library's remaining faces, so the
    // other order would free it twice.
    if (m_face)
        FT_Done_Face(Face(m_face));
    if (m_library)
        FT_Done_FreeType(static_cast<FT_Library>(m_library));
    m_face = nullptr;
    m_library = nullptr;
    m_file.clear();
}

int VGLGlyphFace::Advance(unsigned code)
{
    if (!m_face || FT_Load_Char(Face(m_face), code, FT_LOAD_DEFAULT))
        return 0;
    // Rounds 1/64 pixels to the nearest whole: 420, about 6.56 pixels, gives 452 / 64 = 7.
    return static_cast<int>((Face(m_face)->glyph->advance.x + 32) / 64);
}

bool VGLGlyphFace::CompileBitmap(unsigned code, unsigned list)
{
    if (!m_face || !list)
        return false;
    FT_Face face = Face(m_face);
    if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME))
        return false;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const int width = static_cast<int>(bitmap.width);
    const int rows = static_cast<int>(bitmap.rows);
    // One bit per pixel, filled up to whole bytes: a width of 10 takes 2 bytes.
    const int rowBytes = (width + 7) / 8;
    const int pitch = bitmap.pitch < 0 ? -bitmap.pitch : bitmap.pitch;
    // An empty glyph such as a space passes this test, since its list still has to move the raster
    // position.
    if (width > 0 && rows > 0 && (bitmap.pixel_mode != FT_PIXEL_MODE_MONO || pitch < rowBytes || !bitmap.buffer))
        return false;
    // glBitmap wants the bottom row first.
    std::vector<GLubyte> bits(static_cast<size_t>(rowBytes) * rows);
    for (int r = 0; r < rows; ++r) {
        // A positive pitch means the top row is stored first, so with 12 rows r = 0 reads row 11.
        // A negative pitch means the rows already run from the bottom up.
        const int source = bitmap.pitch < 0 ? r : rows - 1 - r;
        for (int b = 0; b < rowBytes; ++b)
            bits[static_cast<size_t>(r) * rowBytes + b] = bitmap.buffer[static_cast<size_t>(source) * pitch + b];
    }
    ClearPendingErrors();
    // glBitmap's data is unpacked while the list is compiled, so these settings must be in force
    // before it. Alignment 1 matches the tightly packed rows in bits.
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
    glNewList(list, GL_COMPILE);
    // The origin is measured from the bitmap's lower left corner: with 12 rows and a bitmap_top of
    // 9 it lies 3 rows up, which puts 3 rows below the baseline.
    glBitmap(width, rows, static_cast<GLfloat>(-face->glyph->bitmap_left),
             static_cast<GLfloat>(rows - face->glyph->bitmap_top), static_cast<GLfloat>(face->glyph->advance.x / 64.0),
             0.0f, bits.empty() ? nullptr : bits.data());
    glEndList();
    glPopClientAttrib();
    return glGetError() == GL_NO_ERROR;
}

bool VGLGlyphFace::CompileOutline(unsigned code, unsigned list, double extrusion)
{
    if (!m_face || !list)
        return false;
    FT_Face face = Face(m_face);
    // Unscaled loading gives font units, so the pixel height from Open has no effect here: at 2048
    // units per em, 1024 becomes 0.5.
    if (FT_Load_Char(face, code, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE || face->units_per_EM == 0)
        return false;
    ContourSink sink;
    sink.scale = 1.0 / face->units_per_EM;
    FT_Outline_Funcs funcs{};
    funcs.move_to = &ContourSink::MoveTo;
    funcs.line_to = &ContourSink::LineTo;
    funcs.conic_to = &ContourSink::ConicTo;
    funcs.cubic_to = &ContourSink::CubicTo;
    if (FT_Outline_Decompose(&face->glyph->outline, &funcs, &sink))
        return false;
    const double advance = face->glyph->advance.x * sink.scale;

    GLUtesselator* tess = gluNewTess();
    if (!tess)
        return false;
    using Callback = void (*)();
    gluTessCallback(tess, GLU_TESS_BEGIN, reinterpret_cast<Callback>(&TessBegin));
    gluTessCallback(tess, GLU_TESS_END, reinterpret_cast<Callback>(&TessEnd));
    // The DATA variants also receive the pointer given to gluTessBeginPolygon, which is how these
    // two reach the TessState.
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<Callback>(&TessVertex));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(&TessCombine));
    // Overlapping parts of a glyph stay filled, while a hole that runs the opposite way brings the
    // winding to zero and stays open.
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
    gluTessNormal(tess, 0.0, 0.0, 1.0);
    TessState state;
    ClearPendingErrors();
    glNewList(list, GL_COMPILE);
    Tessellate(tess, sink.contours, state, 0.0, 1.0);
    if (extrusion > 0.0) {
        Tessellate(tess, sink.contours, state, -extrusion, -1.0);
        for (const std::vector<GLdouble>& c : sink.contours) {
            const size_t n = c.size() / 3;
            glBegin(GL_QUAD_STRIP);
            // Going on to i = n closes the strip: with 4 points, i = 4 wraps round to point 0. A
            // contour of fewer than two points gives no vertices.
            for (size_t i = 0; i <= n && n > 1; ++i) {
                const GLdouble* p = &c[(i % n) * 3];
                const GLdouble* q = &c[((i + 1) % n) * 3];
                glNormal3d(q[1] - p[1], p[0] - q[0], 0.0);
                glVertex3d(p[0], p[1], 0.0);
                glVertex3d(p[0], p[1], -extrusion);
            }
            glEnd();
        }
    }
    // Recorded like the rest, so the current matrix stays moved after the list is called; a caller
    // who needs the old one has to save it.
    glTranslated(advance, 0.0, 0.0);
    glEndList();
    gluDeleteTess(tess);
    return glGetError() == GL_NO_ERROR;
}

}  // namespace Ostrel

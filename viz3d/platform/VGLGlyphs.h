// Display-list glyphs from a FreeType face found through fontconfig: bitmap glyphs drawn with glBitmap
// at the raster position, and outline glyphs, one unit per em, tessellated with GLU and extruded
// towards -Z. Each list ends by moving on by the glyph's advance, so lists of a text are called in a row.
#pragma once

#include <string>

namespace Ostrel {

class VGLGlyphFace {
public:
    VGLGlyphFace();
    ~VGLGlyphFace();
    VGLGlyphFace(const VGLGlyphFace&) = delete;
    VGLGlyphFace& operator=(const VGLGlyphFace&) = delete;

    // The face fontconfig gives for the family and language (its nearest match when the family is
    // missing), at a cell height in pixels. False when no face can be loaded.
    bool Open(const std::string& family, const std::string& language, int pixelHeight);
    void Close();
    bool IsOpen() const { return m_face != nullptr; }
    // The file of the face in use.
    const std::string& FileName() const { return m_file; }

    // Compile one glyph into an existing display list name of the current context.
    bool CompileBitmap(unsigned code, unsigned list);
    bool CompileOutline(unsigned code, unsigned list, double extrusion);

    // Pen advance and cell height in pixels at the opened size.
    int Advance(unsigned code);
    int Ascent() const { return m_ascent; }
    int CellHeight() const { return m_pixelHeight; }

private:
    void* m_library = nullptr;  // FT_Library
    void* m_face = nullptr;     // FT_Face
    std::string m_file;
    int m_pixelHeight = 0;
    int m_ascent = 0;
};

}  // namespace Ostrel

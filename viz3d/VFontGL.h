// The display-list font of one device: bitmap glyphs for window text and outline glyphs for text in
// the scene, 12 pixels high, from the face asked as "NSimSun" for Simplified Chinese (fontconfig's
// nearest match stands in). Lists live in the device's context, which must be current.
#pragma once

#include <map>

#include "viz3d/platform/VGLGlyphs.h"

namespace Ostrel {

class VFontGL {
public:
    VFontGL() = default;
    VFontGL(const VFontGL&) = delete;
    VFontGL& operator=(const VFontGL&) = delete;
    virtual ~VFontGL();

    // Deletes every list, opens the face and builds the lists of codes 0 to 255 of both kinds.
    bool Create();
    // Deletes every list; the context must be current.
    void DeleteLists();
    bool IsCreated() const { return m_created; }

    // The list of a character, built on first use; 0 when it cannot be built.
    unsigned BitmapList(unsigned code);
    unsigned OutlineList(unsigned code);

    int Advance(unsigned code) { return m_face.Advance(code); }
    int Height() const { return m_face.CellHeight(); }
    int Ascent() const { return m_face.Ascent(); }

    static constexpr int PixelHeight = 12;

private:
    unsigned Build(std::map<unsigned, unsigned>& lists, unsigned code, bool outline, double extrusion);

    std::map<unsigned, unsigned> m_bitmapLists;
    std::map<unsigned, unsigned> m_outlineLists;
    bool m_created = false;
    VGLGlyphFace m_face;
};

}  // namespace Ostrel

/*
 * Compiles characters into OpenGL display lists and keeps their ids in one map per kind, keyed by
 * character code. Create fills the common codes ahead; others are built when first asked for.
 */
#include "viz3d/VFontGL.h"

#include <GL/glew.h>

namespace Ostrel {

// Deletes no display lists: DeleteLists has to run before, while their context is current.
VFontGL::~VFontGL() = default;

bool VFontGL::Create()
{
    // Lists of an earlier Create would otherwise lose their ids when the maps are filled again.
    DeleteLists();
    m_created = m_face.Open("NSimSun", "zh-cn", PixelHeight);
    if (!m_created)
        return false;
    for (unsigned code = 0; code < 256; ++code) {
        Build(m_bitmapLists, code, false, 0.0);
        Build(m_outlineLists, code, true, 0.1);
    }
    return true;
}

void VFontGL::DeleteLists()
{
    for (auto* lists : {&m_bitmapLists, &m_outlineLists}) {
        for (const auto& entry : *lists)
            glDeleteLists(entry.second, 1);
        lists->clear();
    }
}

unsigned VFontGL::Build(std::map<unsigned, unsigned>& lists, unsigned code, bool outline, double extrusion)
{
    const GLuint list = glGenLists(1);
    if (!list)
        return 0;
    const bool built = outline ? m_face.CompileOutline(code, list, extrusion) : m_face.CompileBitmap(code, list);
    // The unused id is given back and nothing is stored, so a later request for the code tries
    // again.
    if (!built) {
        glDeleteLists(list, 1);
        return 0;
    }
    lists[code] = list;
    return list;
}

unsigned VFontGL::BitmapList(unsigned code)
{
    auto found = m_bitmapLists.find(code);
    if (found != m_bitmapLists.end())
        return found->second;
    return m_created ? Build(m_bitmapLists, code, false, 0.0) : 0;
}

unsigned VFontGL::OutlineList(unsigned code)
{
    auto found = m_outlineLists.find(code);
    if (found != m_outlineLists.end())
        return found->second;
    return m_created ? Build(m_outlineLists, code, true, 0.5) : 0;
}

}  // namespace Ostrel

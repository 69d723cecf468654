// Tessellates one face node into the flat float and index arrays the renderer draws.
#pragma once

#include <vector>

namespace Ostrel {

class VTopoFace;

class VTopoFaceExplor {
public:
    explicit VTopoFaceExplor(VTopoFace& face);
    ~VTopoFaceExplor() {}

    // The meshing deflection of every face explorer (0.1 unless changed); the angular deflection is 0.5.
    static double GetTolerance();
    static void SetTolerance(double tolerance);

    // Fills points and normals (x, y, z per vertex, world coordinates) and, when indices is given,
    // one index triple per triangle; without indices every triangle gets its own three vertices.
    // Triangles wind counter-clockwise seen from outside and normals point out of the material, also
    // on reversed faces. The arrays are replaced on success and untouched on failure (false: no face,
    // no mesh, a tolerance that is not positive, or a kernel failure). points and normals must not be null.
    bool Explor(std::vector<float>* points, std::vector<unsigned int>* indices, std::vector<float>* normals);

private:
    VTopoFace& m_Face;
    static double m_Tolerance;
};

}  // namespace Ostrel

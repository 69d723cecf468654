// The 3D grid: a lattice of lines from an origin in steps along the three axes, shown on request,
// whose nodes clicks can snap to.
#pragma once

#include "core/math/Ray.h"
#include "core/math/Vector3.h"

namespace Ostrel {

class VDrawGrid3d {
public:
    // From the origin in steps of 10, one cell each way, hidden.
    VDrawGrid3d();

    const VMath::Vector3& GetOrigin() const { return m_origin; }
    void SetOrigin(const VMath::Vector3& origin) { m_origin = origin; }
    const VMath::Vector3& GetStep() const { return m_step; }
    void SetStep(const VMath::Vector3& step) { m_step = step; }
    bool IsShow() const { return m_shown; }
    void SetShow(bool shown) { m_shown = shown; }

    // Cells along x, y and z; negative counts are stored as 0.
    void GetDimension(int& nx, int& ny, int& nz) const
    {
        nx = m_count[0];
        ny = m_count[1];
        nz = m_count[2];
    }
    void SetDimension(int nx, int ny, int nz);

    // The lattice node nearest to the ray, when one lies within a quarter of the smallest step of it
    // (the first along the ray among equals); false when none does.
    bool Interset(const VMath::Ray& ray, VMath::Vector3& node) const;

private:
    VMath::Vector3 m_origin;
    VMath::Vector3 m_step;
    int m_count[3] = {1, 1, 1};
    bool m_shown = false;
};

}  // namespace Ostrel

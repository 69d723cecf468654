// The sketch editors: clicks on the working plane become the points of a curve entity, a preview follows
// the mouse, and the last click asks the entity factory for the entity. A click that would give a curve
// the kernel cannot build (coinciding points, a zero side, collinear arc points) does not advance them.
#pragma once

#include <vector>

#include "core/math/Vector3.h"
#include "designcmd/VmEditor3d.h"

namespace Ostrel {

class VmLineEditor : public VmEditor3d {
public:
    VmLineEditor();
    VmResult onLButtonDown(VmContextEvent& event) override;
    VmResult onMouseMove(VmContextEvent& event) override;
    VmResult onFinish() override;

private:
    int m_clicks = 0;
    VMath::Vector3 m_start{0.0, 0.0, 0.0};
    VMath::Vector3 m_end{0.0, 0.0, 0.0};
};

class VmRectangleEditor : public VmEditor3d {
public:
    explicit VmRectangleEditor(bool filled) : m_filled(filled) {}
    VmResult onLButtonDown(VmContextEvent& event) override;
    VmResult onMouseMove(VmContextEvent& event) override;
    VmResult onFinish() override;

private:
    int m_clicks = 0;
    VMath::Vector3 m_first{0.0, 0.0, 0.0};
    VMath::Vector3 m_second{0.0, 0.0, 0.0};
    bool m_filled;
};

class VmCircleEditor : public VmEditor3d {
public:
    explicit VmCircleEditor(bool filled) : m_filled(filled) {}
    VmResult onLButtonDown(VmContextEvent& event) override;
    VmResult onMouseMove(VmContextEvent& event) override;
    VmResult onFinish() override;

private:
    int m_clicks = 0;
    VMath::Vector3 m_centre{0.0, 0.0, 0.0};
    VMath::Vector3 m_rim{0.0, 0.0, 0.0};
    bool m_filled;
    VMath::Vector3 m_normal{0.0, 0.0, 1.0};
};

class VmEllipseEditor : public VmEditor3d {
public:
    explicit VmEllipseEditor(bool filled) : m_filled(filled) {}
    VmResult onLButtonDown(VmContextEvent& event) override;
    VmResult onMouseMove(VmContextEvent& event) override;
    VmResult onFinish() override;

private:
    // Major and minor radius; valid when 0 < minor < major.
    bool radii(double& major, double& minor) const;

    int m_clicks = 0;
    VMath::Vector3 m_centre{0.0, 0.0, 0.0};
    VMath::Vector3 m_major{0.0, 0.0, 0.0};
    VMath::Vector3 m_minor{0.0, 0.0, 0.0};
    bool m_filled;
    VMath::Vector3 m_normal{0.0, 0.0, 1.0};
};

// Open: an arc from the start through the third point to the end; closed: an arch, closed by its chord.
class VmArc3PtEditor : public VmEditor3d {
public:
    VmArc3PtEditor(bool closed, bool filled) : m_closed(closed), m_filled(filled) {}
    VmResult onLButtonDown(VmContextEvent& event) override;
    VmResult onMouseMove(VmContextEvent& event) override;
    VmResult onFinish() override;

private:
    int m_clicks = 0;
    VMath::Vector3 m_third{0.0, 0.0, 0.0};
    VMath::Vector3 m_start{0.0, 0.0, 0.0};
    VMath::Vector3 m_end{0.0, 0.0, 0.0};
    bool m_closed;
    bool m_filled;
};

// Open: an arc about the centre from the start to the end; closed: a fan, closed through the centre.
class VmArcEditor : public VmEditor3d {
public:
    VmArcEditor(bool closed, bool filled) : m_closed(closed), m_filled(filled) {}
    VmResult onLButtonDown(VmContextEvent& event) override;
    VmResult onMouseMove(VmContextEvent& event) override;
    VmResult onFinish() override;

private:
    // The point on the circle through the start in the direction of point; false when it has none.
    bool onCircle(const VMath::Vector3& point, VMath::Vector3& end) const;

    int m_clicks = 0;
    VMath::Vector3 m_centre{0.0, 0.0, 0.0};
    VMath::Vector3 m_start{0.0, 0.0, 0.0};
    VMath::Vector3 m_end{0.0, 0.0, 0.0};
    bool m_closed;
    bool m_filled;
    VMath::Vector3 m_normal{0.0, 0.0, 1.0};
};

// Kind 0 a polygon, 1 a filled polygon, 2 a spline; the right button finishes.
class VmPolygonEditor : public VmEditor3d {
public:
    explicit VmPolygonEditor(int kind) : m_kind(kind) {}
    VmResult onLButtonDown(VmContextEvent& event) override;
    VmResult onMouseMove(VmContextEvent& event) override;
    VmResult onRButtonDown(VmContextEvent& event) override;
    VmResult onFinish() override;

private:
    // The vertices without a rubber band that still lies on the last fixed vertex.
    std::vector<VMath::Vector3> distinctVertices() const;
    bool enoughVertices() const;

    int m_clicks = 0;
    // The last entry is the rubber-band vertex that follows the cursor.
    std::vector<VMath::Vector3> m_vertices;
    int m_kind;
};

}  // namespace Ostrel

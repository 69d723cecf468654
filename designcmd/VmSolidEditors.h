// The editors of the solid primitives. A box takes two base corners and a height point, a cone and a
// cylinder a centre, a rim point and a height point, a sphere a centre and a rim point; while the
// mouse moves the editor previews the base outline, the solid and length dimensions, and the last
// click creates the entity. A click that would make a solid with no extent (a zero side, radius or
// height) is refused: the editor stays where it was, waiting for a better click.
#pragma once

#include <list>

#include "core/math/Vector3.h"
#include "designcmd/VmEditor3d.h"

namespace Ostrel {

class VrEntity;
class VTopoShape;

// What the box, cone and cylinder editors share: three clicks, the direction of the solid, the
// preview of each step and the finish.
class VmSolidEditor3d : public VmEditor3d {
public:
    VmResult onLButtonDown(VmContextEvent& event) override;
    VmResult onMouseMove(VmContextEvent& event) override;
    VmResult onFinish() override;

protected:
    // Whether a second point makes a usable base (the first point and the direction are set).
    virtual bool acceptsSecond(const VMath::Vector3& second) const = 0;
    // The base outline through both points (once they are more than a unit apart).
    virtual void makeOutline(std::list<VTopoShape*>& shapes) const = 0;
    // The solid of the three points, for the preview and the entity.
    virtual VTopoShape* makeSolid() const = 0;
    virtual VrEntity* makeEntity() const = 0;
    // The solid as a message names it ("The box").
    virtual const wchar_t* what() const = 0;

    // The distance from the height point to the second point.
    double height() const { return m_height.distance(m_second); }

    int m_clickCount = 0;
    VMath::Vector3 m_first{0.0, 0.0, 0.0};   // the first corner or the centre
    VMath::Vector3 m_second{0.0, 0.0, 0.0};  // the second corner or the rim point
    VMath::Vector3 m_height{0.0, 0.0, 0.0};  // the height point
    VMath::Vector3 m_direction{0.0, 0.0, 1.0};
};

class VmBoxEditor : public VmSolidEditor3d {
protected:
    bool acceptsSecond(const VMath::Vector3& second) const override;
    void makeOutline(std::list<VTopoShape*>& shapes) const override;
    VTopoShape* makeSolid() const override;
    VrEntity* makeEntity() const override;
    const wchar_t* what() const override { return L"The box"; }

private:
    // The base's corner with the smaller x and y, at the first corner's z.
    VMath::Vector3 start() const;
    VMath::Vector3 size() const;
};

// The cone and the cylinder share their clicks and preview; only the solid differs.
class VmRoundSolidEditor : public VmSolidEditor3d {
protected:
    bool acceptsSecond(const VMath::Vector3& second) const override;
    void makeOutline(std::list<VTopoShape*>& shapes) const override;

    double radius() const { return m_second.distance(m_first); }
};

// Always a full cone with a pointed top.
class VmConeEditor : public VmRoundSolidEditor {
protected:
    VTopoShape* makeSolid() const override;
    VrEntity* makeEntity() const override;
    const wchar_t* what() const override { return L"The cone"; }
};

class VmCylinderEditor : public VmRoundSolidEditor {
protected:
    VTopoShape* makeSolid() const override;
    VrEntity* makeEntity() const override;
    const wchar_t* what() const override { return L"The cylinder"; }
};

class VmSphereEditor : public VmEditor3d {
public:
    VmResult onLButtonDown(VmContextEvent& event) override;
    VmResult onMouseMove(VmContextEvent& event) override;
    VmResult onFinish() override;

private:
    int m_clickCount = 0;
    VMath::Vector3 m_centre{0.0, 0.0, 0.0};
    VMath::Vector3 m_rim{0.0, 0.0, 0.0};
};

}  // namespace Ostrel

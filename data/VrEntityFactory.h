// The process-wide registry of entity builders by class-id name. Its creation functions are the one
// way commands and imports create entities: each sets its builder's parameters in a fixed order and
// lets the builder create the entity. Reached as TSingleton<VrEntityFactory>::Instance(), compiled
// once in VelData so the builder plug-in fills the registry the program reads.
#pragma once

#include "core/base/TSingleton.h"
#include "core/math/Vector3.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Ostrel {

class VrEntity;
class VrEntityBuilder;

class VrEntityFactory {
public:
    VrEntityFactory();
    VrEntityFactory(const VrEntityFactory&) = delete;
    VrEntityFactory& operator=(const VrEntityFactory&) = delete;
    // Deletes every builder.
    ~VrEntityFactory();

    // Takes the builder under the name of its dynamic class id. False when the name is taken (the
    // first builder stays) or the builder is null; the caller then keeps and deletes it.
    bool Register(VrEntityBuilder* builder);
    // The builder of that name, still owned by the factory, or null.
    VrEntityBuilder* FindBuilder(const std::wstring& name) const;

    // Each finds its builder by its fixed name, sets the parameters in the order below and returns
    // what the builder creates; null, with nothing set, when no such builder is registered. A
    // parameter the builder lacks is skipped; one without a value or of another type throws
    // std::runtime_error, leaving the parameters set before it changed.
    static VrEntity* MakeLine(const VMath::Vector3& a, const VMath::Vector3& b);
    // The corners use the line's parameter names.
    static VrEntity* MakeRectangle(const VMath::Vector3& a, const VMath::Vector3& b, bool filled);
    static VrEntity* MakeCircle(const VMath::Vector3& center, double radius, const VMath::Vector3& normal,
                                bool filled);
    static VrEntity* MakeEllipse(const VMath::Vector3& center, double major, double minor,
                                 const VMath::Vector3& normal, bool filled);
    // Centre first; the end before the middle for the three-point arc and the arch.
    static VrEntity* MakeArc(const VMath::Vector3& center, const VMath::Vector3& start, const VMath::Vector3& end);
    static VrEntity* MakeFan(const VMath::Vector3& center, const VMath::Vector3& start, const VMath::Vector3& end,
                             bool filled);
    static VrEntity* MakeArc3Pts(const VMath::Vector3& start, const VMath::Vector3& end,
                                 const VMath::Vector3& middle);
    static VrEntity* MakeArch(const VMath::Vector3& start, const VMath::Vector3& end, const VMath::Vector3& middle,
                              bool filled);
    static VrEntity* MakePolygon(const std::vector<VMath::Vector3>& points, bool filled);
    static VrEntity* MakeSpline(const std::vector<VMath::Vector3>& points);
    static VrEntity* MakePolyline(const std::vector<VMath::Vector3>& points);
    static VrEntity* MakeCylinder(const VMath::Vector3& center, const VMath::Vector3& direction, double radius,
                                  double height);
    static VrEntity* MakeSphere(const VMath::Vector3& center, double radius);
    static VrEntity* MakeCone(const VMath::Vector3& center, const VMath::Vector3& direction, double radius,
                              double height, double radiusTop, double angle);
    static VrEntity* MakeBox(const VMath::Vector3& start, const VMath::Vector3& direction,
                             const VMath::Vector3& size);
    // The presentation import builder when presentation is true, else the topology import builder;
    // source names the importer to use.
    static VrEntity* ImportFile(const std::wstring& url, const std::wstring& source, bool presentation);

private:
    std::map<std::wstring, std::unique_ptr<VrEntityBuilder>> m_builders;
};

}  // namespace Ostrel

VM_SINGLETON_EXTERN(Ostrel::VrEntityFactory);

// Registers the seventeen entity builders in the entity factory while the plug-in loads, in this
// order; a name an earlier library took keeps its first builder and the new one is deleted.
#include "core/base/TSingleton.h"
#include "data/VrEntityFactory.h"
#include "entitybuilder/VrArc3PtsEntityBuilder.h"
#include "entitybuilder/VrArcEntityBuilder.h"
#include "entitybuilder/VrArchEntityBuilder.h"
#include "entitybuilder/VrBoxEntityBuilder.h"
#include "entitybuilder/VrCircleEntityBuilder.h"
#include "entitybuilder/VrConeEntityBuilder.h"
#include "entitybuilder/VrCylinderEntityBuilder.h"
#include "entitybuilder/VrEllipseEntityBuilder.h"
#include "entitybuilder/VrFanEntityBuilder.h"
#include "entitybuilder/VrImportEntityBuilder.h"
#include "entitybuilder/VrImportPrsEntityBuilder.h"
#include "entitybuilder/VrLineEntityBuilder.h"
#include "entitybuilder/VrPolygonEntityBuilder.h"
#include "entitybuilder/VrPolylineEntityBuilder.h"
#include "entitybuilder/VrRectangleEntityBuilder.h"
#include "entitybuilder/VrSplineEntityBuilder.h"
#include "entitybuilder/VrSphereEntityBuilder.h"

#include <memory>

namespace Ostrel {

namespace {

template <class Builder>
void Register()
{
    auto builder = std::make_unique<Builder>();
    if (TSingleton<VrEntityFactory>::Instance().Register(builder.get()))
        builder.release();  // the factory owns it now
}

struct VEntityBuilderRegistration {
    VEntityBuilderRegistration()
    {
        // Nothing thrown may escape a static initialiser: a failure leaves the rest unregistered.
        try {
            Register<VrBoxEntityBuilder>();
            Register<VrConeEntityBuilder>();
            Register<VrCylinderEntityBuilder>();
            Register<VrSphereEntityBuilder>();
            Register<VrArc3PtsEntityBuilder>();
            Register<VrArcEntityBuilder>();
            Register<VrArchEntityBuilder>();
            Register<VrCircleEntityBuilder>();
            Register<VrEllipseEntityBuilder>();
            Register<VrFanEntityBuilder>();
            Register<VrImportEntityBuilder>();
            Register<VrImportPrsEntityBuilder>();
            Register<VrLineEntityBuilder>();
            Register<VrPolygonEntityBuilder>();
            Register<VrPolylineEntityBuilder>();
            Register<VrRectangleEntityBuilder>();
            Register<VrSplineEntityBuilder>();
        } catch (...) {
        }
    }
};

const VEntityBuilderRegistration s_registration;

}  // namespace

}  // namespace Ostrel

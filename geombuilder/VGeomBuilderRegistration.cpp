// Registers every source, method and the line constraint of the plug-in while it loads, in this
// order; a key that an earlier library took keeps its first creator.
#include "geombuilder/VArc3PtsSource.h"
#include "geombuilder/VArcSource.h"
#include "geombuilder/VArchSource.h"
#include "geombuilder/VBooleanMethod.h"
#include "geombuilder/VBoxSource.h"
#include "geombuilder/VChamferMethod.h"
#include "geombuilder/VCircleSource.h"
#include "geombuilder/VConeSource.h"
#include "geombuilder/VCylinderSource.h"
#include "geombuilder/VEllipseSource.h"
#include "geombuilder/VExtrudeMethod.h"
#include "geombuilder/VFaceMethod.h"
#include "geombuilder/VFanSource.h"
#include "geombuilder/VFilletMethod.h"
#include "geombuilder/VImportBrepSource.h"
#include "geombuilder/VLineConstraint.h"
#include "geombuilder/VLineSource.h"
#include "geombuilder/VLoftMethod.h"
#include "geombuilder/VMultiSource.h"
#include "geombuilder/VPolygonSource.h"
#include "geombuilder/VPolylineSource.h"
#include "geombuilder/VRegisterCreator.h"
#include "geombuilder/VRevolMethod.h"
#include "geombuilder/VSphereSource.h"
#include "geombuilder/VSplineSource.h"
#include "geombuilder/VSweepMethod.h"
#include "geombuilder/VTransformMethod.h"
#include "geombuilder/VVertexSource.h"
#include "geombuilder/VWireMethod.h"
#include "geomex/TBuilderCreator.h"
#include "geomex/TConstraintCreator.h"
#include "geomex/VBuilderFactory.h"
#include "geomex/VConstraintFactory.h"

namespace Ostrel {

namespace {

// Fills the constraint and builder factories as a side effect of loading the library. The static
// object s_registration runs its constructor during static initialisation, which makes one creator
// per kind from the kind's ClassName and passes it to RegisterCreator. That helper gives the
// creator to the factory or deletes it when the factory refuses it. No other code has to call in
// here.
template <class Kind>
void RegisterBuilder()
{
    // The result is dropped on purpose of the loop-free list below: a key that is already taken is
    // passed over silently and the remaining kinds still register.
    RegisterCreator(TSingleton<VBuilderFactory>::Instance(),
                    std::make_unique<TBuilderCreator<Kind>>(Kind::ClassName));
}

// Has no state; it exists so that its constructor runs at load.
struct VGeomBuilderRegistration {
    VGeomBuilderRegistration()
    {
        // Nothing thrown may escape a static initialiser: a failure leaves the rest unregistered.
        try {
            // The constraint goes to its own factory. It comes first, so if this step throws, no
            // builder is registered either.
            RegisterCreator(TSingleton<VConstraintFactory>::Instance(),
                            std::make_unique<TConstraintCreator<VLineConstraint>>(VLineConstraint::ClassName));
            // The order decides what survives an exception: if VLoftMethod threw, the five methods
            // before it would stay registered, while VLoftMethod and everything after it would be
            // absent from this run.
            RegisterBuilder<VBooleanMethod>();
            RegisterBuilder<VChamferMethod>();
            RegisterBuilder<VExtrudeMethod>();
            RegisterBuilder<VFaceMethod>();
            RegisterBuilder<VFilletMethod>();
            RegisterBuilder<VLoftMethod>();
            RegisterBuilder<VRevolMethod>();
            RegisterBuilder<VSweepMethod>();
            RegisterBuilder<VTransformMethod>();
            RegisterBuilder<VWireMethod>();
            // A new kind needs its header above and a line in this list, or this registration
            // gives the factory no creator for it.
            RegisterBuilder<VArc3PtsSource>();
            RegisterBuilder<VArchSource>();
            RegisterBuilder<VArcSource>();
            RegisterBuilder<VCircleSource>();
            RegisterBuilder<VEllipseSource>();
            RegisterBuilder<VFanSource>();
            RegisterBuilder<VImportBrepSource>();
            RegisterBuilder<VLineSource>();
            RegisterBuilder<VMultiSource>();
            RegisterBuilder<VPolygonSource>();
            RegisterBuilder<VPolylineSource>();
            RegisterBuilder<VSplineSource>();
            RegisterBuilder<VVertexSource>();
            // The primitives and grip handles the entity builders ask for.
            RegisterBuilder<VBoxSource>();
            RegisterBuilder<VConeSource>();
            RegisterBuilder<VCylinderSource>();
            RegisterBuilder<VSphereSource>();
        } catch (...) {
        }
    }
};

// Nothing refers to this object, yet its constructor has side effects and so must run. It has
// internal linkage, so if the object file came from a static library, a linker could leave it out
// for want of a name to resolve.
const VGeomBuilderRegistration s_registration;

}  // namespace

}  // namespace Ostrel

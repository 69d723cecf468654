// A sphere about "Sphere_Center" of "Sphere_Radius". As a grip handle only its centre is set, so its
// default radius is the size of every grip; both parameters mark the source modified when they change,
// so a grip follows the entity point bound to it.
#pragma once

#include "geomex/VBuildSource.h"
#include "geombuilder/TKind.h"

namespace Ostrel {

class VSphereSource : public TKind<VSphereSource, VBuildSource> {
public:
    static constexpr const wchar_t* ClassName = L"VSphereSource";

    VSphereSource();

protected:
    // A radius of 0 or less is refused.
    bool OnChangeParameter(const VrParameterItem& item) override;
    bool doBuild(VBuildResult* result) override;
};

}  // namespace Ostrel

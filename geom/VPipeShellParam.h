// Description of one sweep for VBrepTools::MakePipeShell: the spine, how the profile frame moves along
// it, and the section profiles. Holds shape nodes without owning them.
#pragma once

#include "core/math/Vector3.h"

#include <list>

namespace Ostrel {

class VTopoShape;

class VPipeShellParam {
public:
    // Trihedron modes, the values of `mode`.
    enum Mode {
        MODE_FRENET = 0,
        MODE_FIXED = 1,            // fixed frame at `location` with normal `direction`
        MODE_BINORMAL = 2,         // fixed binormal `direction`
        MODE_SUPPORT = 3,          // `auxiliaryShape` is the support surface
        MODE_AUXILIARY_SPINE = 4   // `auxiliaryShape` is an auxiliary spine (edge or wire)
    };

    struct SectionProfile {
        VTopoShape* profile = nullptr;
        bool withContact = false;
        bool withCorrection = false;
        VMath::Vector3 location = VMath::Vector3::ZERO;
        bool hasLocation = false;  // place the profile at `location` on the spine
    };

    VPipeShellParam() = default;

    void AddProfile(const SectionProfile& profile) { profiles.push_back(profile); }

    VTopoShape* spine = nullptr;  // an edge or a wire
    int mode = MODE_FRENET;
    VMath::Vector3 location = VMath::Vector3::ZERO;
    VMath::Vector3 direction = VMath::Vector3::UNIT_Z;
    VTopoShape* auxiliaryShape = nullptr;
    bool curvilinearEquivalence = false;
    bool keepContact = false;
    std::list<SectionProfile> profiles;
};

}  // namespace Ostrel

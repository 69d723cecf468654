// Helpers of the entity tests: a box source whose edge length is a parameter, a solid node kind that
// lands at the address its last instance was freed from (as a reused allocation may), and an entity
// whose parameter items a test can take away.
#pragma once

#include "core/math/Vector3.h"
#include "core/param/VrParameterHelpers.h"
#include "geom/VBrepTools3d.h"
#include "geom/VTopoSolid.h"
#include "geomex/VBuildResult.h"
#include "geomex/VBuildSource.h"

#include "data/VrEntity.h"

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <string>

namespace Ostrel {

class RecycledSolid : public VTopoSolid {
public:
    static void* operator new(std::size_t size)
    {
        if (size <= sizeof(s_slot) && !s_slotTaken) {
            s_slotTaken = true;
            return s_slot;
        }
        return ::operator new(size);
    }
    static void operator delete(void* p)
    {
        if (p == s_slot)
            s_slotTaken = false;
        else
            ::operator delete(p);
    }

private:
    alignas(std::max_align_t) static inline unsigned char s_slot[256];
    static inline bool s_slotTaken = false;
};

// Size: the edge; Fail: build nothing; Recycle: put the box into a RecycledSolid.
class TestBoxSource : public VBuildSource {
public:
    explicit TestBoxSource(double size = 1.0)
    {
        AddBoundParameter<double>(*this, size, L"Size");
        AddBoundParameter<bool>(*this, false, L"Fail");
        AddBoundParameter<bool>(*this, false, L"Recycle");
    }

    void SetSize(double size) { SetParameterValue<double>(*this, L"Size", size); }
    void SetFail(bool fail) { SetParameterValue<bool>(*this, L"Fail", fail); }
    void SetRecycle(bool recycle) { SetParameterValue<bool>(*this, L"Recycle", recycle); }

    int builds = 0;

protected:
    bool doBuild(VBuildResult* result) override
    {
        ++builds;
        if (GetParameterValue<bool>(*this, L"Fail"))
            return false;
        const double size = GetParameterValue<double>(*this, L"Size");
        std::unique_ptr<VTopoShape> box(
            VBrepTools3d::MakeBox(VMath::Vector3::ZERO, VMath::Vector3::UNIT_Z, VMath::Vector3(size, size, size)));
        if (!box)
            return false;
        if (GetParameterValue<bool>(*this, L"Recycle")) {
            auto* recycled = new RecycledSolid;
            recycled->SetShape(box->GetShape());
            result->Add(recycled);
        } else {
            result->Add(box.release());
        }
        return true;
    }
};

class BareEntity : public VrEntity {
public:
    using VrObject::GetParameterManager;
};

inline std::string ThrownBy(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

}  // namespace Ostrel

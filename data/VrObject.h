// The root of the entity model and of the project: an object id and a name, both held as parameter
// items so the property grid and the design files reach them like any other parameter.
#pragma once

#include "core/base/VmClassId.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Ostrel {

class VrParameterItem;
class VrParameterManager;

class VrObject {
    VM_DECLARE_CLASS_ID(VrObject)

public:
    // "VrObject_ObjectId" (an object id, -1 while none is assigned) and "VrObject_Name" (a text).
    static const std::wstring ObjectId;
    static const std::wstring Name;

    VrObject();
    VrObject(const VrObject&) = delete;
    VrObject& operator=(const VrObject&) = delete;
    virtual ~VrObject();

    // Throw std::runtime_error "Can't find parameter!", "m_pValue of VrParameterItem is NULL!" or
    // "Mismatch value type" when the item is missing, has no value or holds another type.
    const int32_t& GetObjectId() const;
    int32_t GetId() const { return GetObjectId(); }
    const std::wstring& GetName() const;

    // Throw "Can't find parameter!" when the item is missing; an item without a value is left alone.
    // The item emits its change signal only when the value differs.
    void SetObjectId(const int32_t& id);
    void SetName(const std::wstring& name);

    // The object's own item of that id, or null.
    VrParameterItem* FindParameter(const std::wstring& id) const;

protected:
    VrParameterManager& GetParameterManager() const { return *m_parameters; }

private:
    std::unique_ptr<VrParameterManager> m_parameters;
};

}  // namespace Ostrel

// Object id and name of every data-model object.
#include "data/VrObject.h"

#include "core/param/VrParameterHelpers.h"

namespace Ostrel {

// Id and name live as two items in the object's own parameter manager, created by the constructor
// and looked up by these strings on each access. The getters read through GetParameterValue, the
// setters go through RequireItem and SetItemValue, and both throw when the item is gone. The
// constructor needs these strings already initialised.
const std::wstring VrObject::ObjectId = std::wstring(L"VrObject") + L"_" + L"ObjectId";
const std::wstring VrObject::Name = std::wstring(L"VrObject") + L"_" + L"Name";

namespace {

// Turns the null of a failed lookup into an exception, so the setters can take the item's address
// without a check.
VrParameterItem& RequireItem(const VrParameterManager& parameters, const std::wstring& id)
{
    VrParameterItem* item = parameters.FindParameter(id);
    if (item == nullptr)
        throw std::runtime_error("Can't find parameter!");
    return *item;
}

}  // namespace

VrObject::VrObject() : m_parameters(std::make_unique<VrParameterManager>())
{
    // The trait marks the value as an object id, and the accessors must name the same one: a plain
    // VrIntValue here makes GetObjectId throw.
    AddParameter<int32_t, VrObjectIdTrait>(*m_parameters, -1, ObjectId);
    AddParameter<std::wstring>(*m_parameters, std::wstring(), Name);
}

VrObject::~VrObject() = default;

const int32_t& VrObject::GetObjectId() const
{
    return GetParameterValue<int32_t, VrObjectIdTrait>(*m_parameters, ObjectId);
}

const std::wstring& VrObject::GetName() const
{
    return GetParameterValue<std::wstring>(*m_parameters, Name);
}

void VrObject::SetObjectId(const int32_t& id)
{
    SetItemValue<int32_t, VrObjectIdTrait>(&RequireItem(*m_parameters, ObjectId), id);
}

void VrObject::SetName(const std::wstring& name)
{
    SetItemValue<std::wstring>(&RequireItem(*m_parameters, Name), name);
}

VrParameterItem* VrObject::FindParameter(const std::wstring& id) const
{
    return m_parameters->FindParameter(id);
}

}  // namespace Ostrel

// Run-time class identity: the unqualified class name, used as factory key and as the class name
// stored in design files. Registrable classes declare theirs with VM_DECLARE_CLASS_ID.
#pragma once

#include <string>

namespace Ostrel {

class VmClassId {
public:
    explicit VmClassId(const std::wstring& name) : m_name(name) {}

    const std::wstring& getName() const { return m_name; }

    bool operator==(const VmClassId& other) const { return m_name == other.m_name; }
    bool operator!=(const VmClassId& other) const { return m_name != other.m_name; }

    void setSupperClassId(VmClassId* parent) { m_parent = parent; }
    VmClassId* getSupperClassId() const { return m_parent; }

private:
    std::wstring m_name;
    VmClassId* m_parent = nullptr;
};

}  // namespace Ostrel

// Gives a class its static getClassId() and its virtual getDynamicClassId(); every registrable class
// in a hierarchy repeats it so an object reports its most derived registrable class.
#define VM_DECLARE_CLASS_ID(ClassName)                                        \
public:                                                                       \
    static const ::Ostrel::VmClassId& getClassId()                            \
    {                                                                         \
        static const ::Ostrel::VmClassId s_classId(L"" #ClassName);           \
        return s_classId;                                                     \
    }                                                                         \
    virtual const ::Ostrel::VmClassId& getDynamicClassId() const              \
    {                                                                         \
        static const ::Ostrel::VmClassId s_dynamicClassId(L"" #ClassName);   \
        return s_dynamicClassId;                                              \
    }

// The polymorphic payload of one parameter: a type code, copy, clone, exact comparison and the
// text form that design files store. Concrete values are instances of VrGenericValueT.
#pragma once

#include <istream>
#include <ostream>

namespace Ostrel {

class VrValue {
public:
    // The type codes; 0 only stands for "no value" where an item is asked for its type.
    enum VrValueType {
        VT_NONE = 0,
        VT_OBJECTID = 1,
        VT_INT = 2,
        VT_BOOL = 3,
        VT_DOUBLE = 4,
        VT_STRING = 5,  // text, and also the point list
        VT_VECTOR3 = 7,
        VT_COLOUR = 9,
        VT_QUATERNION = 10,
        VT_POINTER = 13,
        VT_URL = 16
    };

    VrValue() = default;
    VrValue(const VrValue&) {}
    virtual ~VrValue();

    // Copies other's payload when the codes match; a code mismatch leaves this value unchanged.
    // Another class under the same code throws std::bad_cast.
    virtual void Assign(const VrValue& other) = 0;
    virtual VrValue* Clone() const = 0;
    // Exact comparison; false for another code, std::bad_cast for another class under the same code.
    virtual bool IsEqual(const VrValue& other) const = 0;
    virtual VrValueType GetType() const = 0;
    // A read that fails sets the stream's fail state and leaves the payload as it was.
    virtual std::wistream& Read(std::wistream& is) = 0;
    virtual std::wostream& Write(std::wostream& os) const = 0;

    // The value stands on the left: value << stream writes, value >> stream reads.
    std::wostream& operator<<(std::wostream& os) const { return Write(os); }
    std::wistream& operator>>(std::wistream& is) { return Read(is); }
};

}  // namespace Ostrel

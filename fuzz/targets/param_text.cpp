// The text forms of every parameter value type, as the design file will read them: the first byte picks
// the type, the rest is the text (UTF-8). A value read is written and read back.
#include "core/base/VmStringConverter.h"
#include "core/param/VrGenericValueT.h"
#include "core/param/VrMathValues.h"
#include "core/param/VrOptionData.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace Ostrel;

namespace {

template <class Value>
void RoundTrip(const std::wstring& text)
{
    Value value{typename Value::ValueType{}};
    std::wistringstream in(text);
    value.Read(in);
    if (in.fail())
        return;
    std::wostringstream out;
    value.Write(out);
    Value again{typename Value::ValueType{}};
    std::wistringstream back(out.str());
    again.Read(back);
}

void Options(const std::wstring& text)
{
    VrOptionData options;
    std::wistringstream in(text);
    in >> options;
    if (in.fail())
        return;
    std::wostringstream out;
    out << options;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::vector<std::function<void(const std::wstring&)>> readers = {
        RoundTrip<VrObjectIdValue>,  RoundTrip<VrIntValue>,     RoundTrip<VrBoolValue>,
        RoundTrip<VrDoubleValue>,    RoundTrip<VrStringValue>,  RoundTrip<VrUrlValue>,
        RoundTrip<VrPointerValue>,   RoundTrip<VrVector3Value>, RoundTrip<VrColourValue>,
        RoundTrip<VrQuaternionValue>, RoundTrip<VrVector3ArrayValue>, Options,
    };
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    readers[data[0] % readers.size()](utf82vmtring(text));
    return 0;
}

// Texts typed into the parameter grid: every row kind checks and writes any text, and whatever it
// accepts shows again as a text that reads back to the same value.
#include "ui/model/VwParameterGridModel.h"

#include "core/base/VmStringConverter.h"
#include "core/param/VrMathValues.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace Ostrel;

// Tries each input as the new text of every row in a grid of six parameters of different value
// types, and aborts when a row contradicts itself. Manager and model are static, so a value one
// input writes is still there for the next.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static VrParameterManager manager;
    static VwParameterGridModel model;
    // A static's initialiser runs once, on the first call, so later inputs don't add the
    // parameters again.
    static const bool made = [] {
        const VrParamDef def(L"row", L"", L"", false, true, false);
        manager.AddParameter(new VrParameterItem(L"a", new VrIntValue(1), def));
        manager.AddParameter(new VrParameterItem(L"b", new VrDoubleValue(1.5), def));
        manager.AddParameter(new VrParameterItem(L"c", new VrBoolValue(true), def));
        manager.AddParameter(new VrParameterItem(L"d", new VrVector3Value(VMath::Vector3(1, 2, 3)), def));
        manager.AddParameter(new VrParameterItem(L"e", new VrQuaternionValue(VMath::Quaternion()), def));
        manager.AddParameter(new VrParameterItem(L"f", new VrStringValue(L""), def));
        model.Initialize(&manager);
        return true;
    }();
    (void)made;
    const std::wstring text = utf82vmtring(std::string(reinterpret_cast<const char*>(data), size));
    for (const VwGridRow& row : model.GetRows()) {
        std::wstring checked, applied;
        const bool ok = model.Check(row.number, text, checked);
        // The returned strings are compared on refusal too, not just the verdicts.
        if (model.Apply(row.number, text, applied) != ok || checked != applied)
            std::abort();
        if (ok) {
            // The shown text may differ from the typed one; only the shown form must survive being
            // applied again.
            const std::wstring shown = VwParameterGridModel::Text(*row.item);
            const std::wstring before = shown;
            if (!model.Apply(row.number, shown, applied) || VwParameterGridModel::Text(*row.item) != before)
                std::abort();
        }
    }
    return 0;
}

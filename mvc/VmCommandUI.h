// The menu or ribbon item whose state a command sets when the user interface asks: the toolkit
// layer wraps its own item in this.
#pragma once

namespace Ostrel {

class VmCommandUI {
public:
    virtual ~VmCommandUI() = default;
    virtual void Enable(bool enabled) = 0;
    // 0 unchecked, 1 checked.
    virtual void SetCheck(int check) = 0;
};

}  // namespace Ostrel

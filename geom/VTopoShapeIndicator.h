// Forwards the kernel's progress reports while it reads or writes a B-rep file to the system's progress
// indicator, as positions from 10 to 100 with a fixed text. A kernel object: hold it by Handle.
#pragma once

#include <Message_ProgressIndicator.hxx>
#include <Standard_Type.hxx>

namespace Ostrel {
class VmProgressIndicator;
}

class VTopoShapeIndicator : public Message_ProgressIndicator {
public:
    // The target is not owned and must outlive the kernel call.
    explicit VTopoShapeIndicator(Ostrel::VmProgressIndicator* target);

    DEFINE_STANDARD_RTTIEXT(VTopoShapeIndicator, Message_ProgressIndicator)

protected:
    // Reports the overall position and the current scope's name, or "正在处理..." with the percentage.
    void Show(const Message_ProgressScope& scope, const Standard_Boolean isForce) override;
    // File operations are never cancelled.
    Standard_Boolean UserBreak() override;

private:
    Ostrel::VmProgressIndicator* m_target;
    int m_minimum = 10;
    int m_maximum = 100;
};

DEFINE_STANDARD_HANDLE(VTopoShapeIndicator, Message_ProgressIndicator)

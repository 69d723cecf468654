// An in-view button naming a command: a click hands the name on through the event context.
#pragma once

#include <string>

#include "viz3d/VWidgetItem.h"

namespace Ostrel {

class VmWidgetCommandButton : public VWidgetButton {
public:
    explicit VmWidgetCommandButton(const std::wstring& command) : m_command(command) {}

    const std::wstring& GetCommandName() const { return m_command; }
    bool OnLButtonClick(VEventContext& event) override;

private:
    std::wstring m_command;
};

}  // namespace Ostrel

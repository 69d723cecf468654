// Progress of a long operation. The base shows nothing; the user interface derives the progress bar.
// An operation asks Create() for an indicator, reports positions from 0 to 100 and deletes it.
#pragma once

#include <memory>
#include <string>

namespace Ostrel {

class VmProgressIndicator {
public:
    virtual ~VmProgressIndicator() {}

    virtual void SetPos(int pos);
    virtual void SetText(const std::wstring& text);

    // The position first, then the text.
    void SetPos(int pos, const std::wstring& text);

    // A new indicator from the progress manager's current creator.
    static std::unique_ptr<VmProgressIndicator> Create();
};

}  // namespace Ostrel

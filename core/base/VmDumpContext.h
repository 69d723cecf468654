// The pair of wide streams into which build steps write their diagnostic dump. Owns neither stream.
#pragma once

#include <iosfwd>

namespace Ostrel {

class VmDumpContext {
public:
    VmDumpContext(std::wostream* out, std::wistream* in) : m_out(out), m_in(in) {}
    virtual ~VmDumpContext() {}

    std::wostream* save() const { return m_out; }
    std::wistream* load() const { return m_in; }

private:
    std::wostream* m_out;
    std::wistream* m_in;
};

}  // namespace Ostrel

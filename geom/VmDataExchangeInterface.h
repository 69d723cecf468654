// What every importer and exporter tells the user interface about itself: a running id, the title shown,
// the file-dialog filter, the file extension and the name it is registered under.
#pragma once

#include <string>

namespace Ostrel {

// T is the exchanger family (geometry importers, entity importers, image importers, ...).
template <class T>
class VmDataExchangeInterface {
public:
    VmDataExchangeInterface() = default;
    VmDataExchangeInterface(const VmDataExchangeInterface&) = default;
    VmDataExchangeInterface& operator=(const VmDataExchangeInterface&) = default;
    virtual ~VmDataExchangeInterface() = default;

    int GetId() const { return m_id; }
    void SetId(int id) { m_id = id; }
    const std::wstring& GetTitle() const { return m_title; }
    const std::wstring& GetFilter() const { return m_filter; }
    const std::wstring& GetExtension() const { return m_extension; }
    const std::wstring& GetName() const { return m_name; }

protected:
    int m_id = 0;
    std::wstring m_title;
    std::wstring m_filter;
    std::wstring m_extension;
    std::wstring m_name;
};

}  // namespace Ostrel

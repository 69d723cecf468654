// Ready-made presentation shapes the program does not build from geometry: a cone and a cylinder of
// radius 1 and length 1 standing on z = 0 along +Z, read from face-list files in the stock-shape folder
// and kept for the life of the factory.
#pragma once

#include <iosfwd>
#include <map>
#include <string>

#include "core/base/TSingleton.h"

namespace Ostrel {

class VPrsShape;
class VPrsShell;

class VPrimitiveFactory {
public:
    // The stock-shape folder of the running program: executable folder + "/../Data/StockShape/".
    VPrimitiveFactory();
    // Another folder, with its trailing separator.
    explicit VPrimitiveFactory(const std::string& folder);
    VPrimitiveFactory(const VPrimitiveFactory&) = delete;
    VPrimitiveFactory& operator=(const VPrimitiveFactory&) = delete;
    ~VPrimitiveFactory();

    // Owned by the factory; null while the file cannot be read (tried again on the next call).
    VPrsShape* GetCone();
    VPrsShape* GetCylinder();
    // There is no stock plate.
    VPrsShape* GetPlate() { return nullptr; }

    const std::string& GetFolder() const { return m_folder; }

    // A new shell of the file's faces (the caller owns it), or null when the file cannot be opened.
    // Faces are read up to the end or up to the first record that is cut short or inconsistent.
    static VPrsShell* ReadPrsShape(const std::string& path);
    static VPrsShell* ReadPrsShape(std::istream& in);

private:
    VPrsShape* GetShape(const std::wstring& key, const std::string& file);

    std::map<std::wstring, VPrsShape*> m_shapes;
    std::string m_folder;
};

}  // namespace Ostrel

VM_SINGLETON_EXTERN(Ostrel::VPrimitiveFactory);

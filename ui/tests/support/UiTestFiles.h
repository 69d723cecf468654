// Test support: whole-file reading and a temporary configuration home for the path list.
#pragma once

#include "core/tests/support/VelTestFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace vwtest {

inline std::string readAll(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// XDG_CONFIG_HOME names a fresh folder for the scope.
struct ConfigHome {
    Ostrel::test::VelTestFolder folder;
    ConfigHome() { ::setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1); }
    ~ConfigHome() { ::unsetenv("XDG_CONFIG_HOME"); }
    std::string list() const { return folder.file("velmora/Velmora.Path.ini"); }
};

}  // namespace vwtest

// The fresh process of the round-trip test: opens a design file into a new document and writes the
// document's description, then the extruded entity's measures after a height edit.
// Usage: VelDesignFileReader <design file> <output file> <extruded node id> <new height>.
#include "DesignFilesSupport.h"

#include "designdata/VmSerializeDocument.h"

#include <fstream>
#include <iostream>

using namespace DesignFiles;

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage: VelDesignFileReader <design file> <output file> <extruded node id> <new height>\n";
        return 2;
    }
    if (!Prepare()) {
        std::cerr << "the plug-ins did not load\n";
        return 3;
    }
    VmDocument3d doc;
    VmSerializeDocument files;
    if (!files.Open(astring2wstring(argv[1]), &doc)) {
        std::cerr << vmstring2utf8(files.GetError()) << "\n";
        return 4;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << Describe(doc) << "skipped " << files.GetSkipped().size() << "\n";
    out << EditHeight(doc, std::stoi(argv[3]), std::stod(argv[4])) << "\n";
    return out.good() ? 0 : 5;
}

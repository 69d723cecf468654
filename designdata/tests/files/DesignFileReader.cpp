// The fresh process of the design-file tests.
//   VelDesignFileReader open <design file> <output file> <extruded node id> <new height>
//     opens the file into a new document and writes the document's description, then the extruded
//     entity's measures after a height edit.
//   VelDesignFileReader save <design file> <byte limit>
//     saves the test scene over the file with the process's file size limited, as on a full disk;
//     answers 0 when the save failed (printing why) and 1 when it claimed success.
#include "DesignFilesSupport.h"

#include "designdata/VmSerializeDocument.h"

#include <csignal>
#include <fstream>
#include <iostream>
#include <sys/resource.h>

using namespace DesignFiles;

namespace {

int Open(char** argv)
{
    VmDocument3d doc;
    VmSerializeDocument files;
    if (!files.Open(astring2wstring(argv[2]), &doc)) {
        std::cerr << vmstring2utf8(files.GetError()) << "\n";
        return 4;
    }
    std::ofstream out(argv[3], std::ios::binary);
    out << Describe(doc) << "skipped " << files.GetSkipped().size() << "\n";
    out << EditHeight(doc, std::stoi(argv[4]), std::stod(argv[5])) << "\n";
    return out.good() ? 0 : 5;
}

int SaveLimited(char** argv)
{
    const std::string file = argv[2];
    VmDocument3d doc;
    BuildScene(doc, file.substr(0, file.rfind('/')));
    // Past the limit a write fails with EFBIG instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlim_t limit = std::stoul(argv[3]);
    const rlimit bytes{limit, limit};
    if (setrlimit(RLIMIT_FSIZE, &bytes) != 0)
        return 6;
    VmSerializeDocument files;
    if (files.Save(astring2wstring(file), &doc))
        return 1;
    std::cout << vmstring2utf8(files.GetError()) << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (!((mode == "open" && argc == 6) || (mode == "save" && argc == 4))) {
        std::cerr << "usage: VelDesignFileReader open <design file> <output file> <extruded node id> <new height>\n"
                     "       VelDesignFileReader save <design file> <byte limit>\n";
        return 2;
    }
    if (!Prepare()) {
        std::cerr << "the plug-ins did not load\n";
        return 3;
    }
    return mode == "open" ? Open(argv) : SaveLimited(argv);
}

// B-rep file reading and writing through the kernel, guarded so that no bad file can crash or hang the program.

#include "geom/VBrepTools.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>
#include <vector>

#include <BRepTools.hxx>
#include <BRepTools_ShapeSet.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>

#include "core/base/VmStringConverter.h"
#include "core/dll/VmProgressIndicator.h"
#include "core/platform/VmAtomicFile.h"
#include "geom/VBrepSectionCheck.h"
#include "geom/VTopoShape.h"
#include "geom/VTopoShapeFactory.h"
#include "geom/VTopoShapeIndicator.h"
#include "geom/VTopoTreeSize.h"
#include "geom/platform/VKernelCall.h"

namespace Ostrel {

namespace {

// The shape tree of a larger shape would take gigabytes, more than any model that can be worked with; only a
// file that shares its sub-shapes over and over describes one.
constexpr std::uint64_t kMaxTreeOccurrences = 50000000;
// Real shapes nest a few dozen levels (assemblies of compounds above solids); the kernel releases and
// copies shapes by recursion and overflows the stack some tens of thousands down.
constexpr std::uint64_t kMaxShapeDepth = 1000;

Handle(VTopoShapeIndicator) StartProgress(VmProgressIndicator* indicator, const wchar_t* text)
{
    if (!indicator)
        return nullptr;
    indicator->SetPos(10, text);
    return new VTopoShapeIndicator(indicator);
}

// Saved atomically: a failed write never destroys an existing file, and no other file is touched.
bool WriteShape(const TopoDS_Shape& shape, const std::string& file, const Handle(VTopoShapeIndicator)& progress,
                std::string& error)
{
    return platform::writeFileAtomically(file, [&](std::ostream& out) {
        return CallKernel([&] {
            // The kernel's file form starts with this line; readers of either form expect it.
            out << "DBRep_DrawableShape\n";
            BRepTools::Write(shape, out, Standard_False, Standard_False, TopTools_FormatVersion_CURRENT,
                             Message_ProgressIndicator::Start(progress));
        }) && out.good();
    }, error);
}

}  // namespace

VTopoShape* VBrepTools::ReadBrepFile(const std::wstring& path, VmProgressIndicator* indicator)
{
    const std::string file = wstring2astring(path);
    const Handle(VTopoShapeIndicator) progress = StartProgress(indicator, L"读取模型");
    // Only regular files: a device or a pipe may never end.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return nullptr;
    std::ifstream in(file, std::ios::binary);
    if (!in || !BrepCountsFit(in))
        return nullptr;
    TopoDS_Shape shape;
    BRep_Builder builder;
    std::unique_ptr<BRepTools_ShapeSet> shapes;
    const bool read = CallKernel([&] {
        // A short or corrupt file then fails at its first unreadable value; the kernel would otherwise go on
        // reading at the end of the stream, in some records forever.
        in.exceptions(std::ios::failbit | std::ios::badbit);
        shapes = std::make_unique<BRepTools_ShapeSet>(builder);
        shapes->Read(in, Message_ProgressIndicator::Start(progress));
        if (shapes->NbShapes() > 0)
            shapes->Read(shape, in);
    });
    // Every shape read, also of a failed read, is held here in file order, sub-shapes before the shapes made
    // of them, and released from the end: no release then recurses through nested sub-shapes, however deep
    // a file nests them.
    std::vector<TopoDS_Shape> held;
    CallKernel([&] {
        for (int i = 1; shapes && i <= shapes->NbShapes(); ++i)
            held.push_back(shapes->Shape(i));
        shapes.reset();
    });
    bool fits = false;
    if (read && !shape.IsNull()) {
        CallKernel([&] {
            const TopoTreeSize size = MeasureTopoTree(shape, kMaxTreeOccurrences);
            fits = size.occurrences <= kMaxTreeOccurrences && size.depth <= kMaxShapeDepth;
        });
    }
    if (!fits)
        shape.Nullify();
    while (!held.empty())
        held.pop_back();
    if (!fits)
        return nullptr;
    return MakeTopoShapeNode(shape).release();
}

bool VBrepTools::SaveBrepFile(const std::list<VTopoShape*>& shapes, const std::wstring& path,
                             VmProgressIndicator* indicator)
{
    std::string error;
    return SaveBrepFile(shapes, path, indicator, error);
}

bool VBrepTools::SaveBrepFile(const std::list<VTopoShape*>& shapes, const std::wstring& path,
                             VmProgressIndicator* indicator, std::string& error)
{
    const std::string file = wstring2astring(path);
    const Handle(VTopoShapeIndicator) progress = StartProgress(indicator, L"构建模型");
    TopoDS_Compound compound;
    const bool gathered = CallKernel([&] {
        BRep_Builder builder;
        builder.MakeCompound(compound);
        for (VTopoShape* node : shapes) {
            if (node && !node->IsNull())
                builder.Add(compound, node->GetShape());
        }
    });
    if (!gathered) {
        error = "the shapes could not be gathered into one compound";
        return false;
    }
    return WriteShape(compound, file, progress, error);
}

bool VBrepTools::SaveBrepFile(VTopoShape* shape, const std::wstring& path, VmProgressIndicator* indicator)
{
    if (!shape || shape->IsNull())
        return false;
    const std::string file = wstring2astring(path);
    std::string error;
    return WriteShape(shape->GetShape(), file, StartProgress(indicator, L"构建模型"), error);
}

}  // namespace Ostrel

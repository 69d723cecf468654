// Picture import, and its registration when the library loads.
#include "viz3d/VPrsShapeLoaderImage.h"

#include <memory>

#include "core/math/AxisAlignedBox.h"
#include "image/VmImage.h"
#include "vizdb/VPrsImage.h"
#include "vizdb/VPrsShapeImporterFactory.h"

namespace Ostrel {

VPrsShapeLoaderImage::VPrsShapeLoaderImage()
{
    m_title = L"Image";
    m_filter = L"PNG Files (*.png )|*.png;|Jpg Files (*.jpg )|*.jpg;||";
    m_extension = L"*.png";
    m_name = L"ImportImage";
}

std::list<VPrsShape*>* VPrsShapeLoaderImage::Import(const std::wstring& file)
{
    int width = 0;
    int height = 0;
    {
        VmImage image;
        if (!image.LoadImageW(file))
            return nullptr;
        width = image.Width();
        height = image.Height();
    }
    // Stored paths may use either separator.
    const std::wstring::size_type slash = file.find_last_of(L"/\\");
    auto shape = std::make_unique<VPrsImage>();
    shape->SetFile(file);
    shape->SetWidth(width);
    shape->SetHeight(height);
    shape->SetBBox(VMath::AxisAlignedBox(0.0, 0.0, 0.0, width, height, 1.0));
    shape->SetName(slash == std::wstring::npos ? file : file.substr(slash + 1));
    auto shapes = std::make_unique<std::list<VPrsShape*>>();
    shapes->push_back(shape.get());
    shape.release();
    return shapes.release();
}

namespace {

// Registers the importer when the library loads; an importer the registry refuses is deleted.
struct ImageImporterRegistrar {
    ImageImporterRegistrar()
    {
        try {
            auto importer = std::make_unique<VPrsShapeLoaderImage>();
            if (TSingleton<VPrsShapeImporterFactory>::Instance().AddObject(importer->GetName(), importer.get()))
                importer.release();
        } catch (...) {
            // Nothing may leave a static initialiser; the program runs without picture import.
        }
    }
};

const ImageImporterRegistrar registrar;

}  // namespace

}  // namespace Ostrel

// The picture importer: a PNG or JPG file becomes an image shape of its pixel size, placed by the
// image-import command as a presentation-only entity. The pixels are decoded here only for the size;
// drawing loads the texture again.
#pragma once

#include "vizdb/VPrsShapeImporter.h"

namespace Ostrel {

class VPrsShapeLoaderImage : public VPrsShapeImporter {
public:
    VPrsShapeLoaderImage();

    // One new VPrsImage named after the file (the part after the last / or \), with the box from
    // (0, 0, 0) to (width, height, 1); null when the file cannot be decoded.
    std::list<VPrsShape*>* Import(const std::wstring& file) override;
};

}  // namespace Ostrel

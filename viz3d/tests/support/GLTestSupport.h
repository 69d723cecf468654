// Off-screen drawing fixture for the tests: a 256 by 256 off-screen window whose frame maps one unit to
// one pixel (origin at the lower left, z from -100 to 100), pixel read-back and PNG screenshots.
#pragma once

#include <GL/glew.h>
#include <png.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/base/VmFileUtil.h"
#include "core/base/VmStringConverter.h"
#include "viz3d/VRenderDeviceGL.h"
#include "viz3d/VRenderWindow.h"
#include "viz3d/platform/VGLTarget.h"
#include "vizdb/GrphUtil.h"
#include "vizdb/VPrsFace.h"
#include "vizdb/VViewport.h"

namespace GLTest {

using Pixel = std::array<int, 4>;

inline void UseSoftwareEGL()
{
    setenv("EGL_PLATFORM", "surfaceless", 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
}

// Rows bottom first, RGBA; written opaque, since the frames clear to alpha 0.
inline bool WritePng(const std::string& path, int width, int height, std::vector<unsigned char> rgba)
{
    for (size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 255;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    // A negative stride: the buffer holds the bottom row first, so the picture comes out upright.
    return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), -width * 4, nullptr) != 0;
}

inline std::string BuildFolder()
{
    return Ostrel::vmstring2astring(Ostrel::VmFileUtil::moduleDirectory()) + "/..";
}

class OffscreenTest : public ::testing::Test {
protected:
    static constexpr int Size = 256;

    void SetUp() override
    {
        UseSoftwareEGL();
        window.OnSize(VMath::Vector2(0, 0), VMath::Vector2(Size, Size));
        ASSERT_TRUE(window.Initialize()) << "no off-screen OpenGL";
        device = window.GetDevice();
    }
    void TearDown() override
    {
        if (device && device->IsInFrame())
            device->EndRender();
        window.Destroy();
    }

    // A frame with a pixel-unit orthographic projection and the identity view.
    bool Begin()
    {
        if (!device->BeginRender())
            return false;
        Ostrel::VViewport viewport;
        viewport.Reset(0, 0, Size, Size);
        device->SetViewport(viewport);
        device->SetProjectionMatrix(Ostrel::GrphUtil::OrthographicProjection(0, Size, 0, Size, -100, 100));
        device->SetViewMatrix(VMath::Matrix4::IDENTITY);
        return true;
    }

    void ReadBack()
    {
        int w = 0, h = 0;
        ASSERT_TRUE(device->GetDC()->ReadBack(pixels, w, h));
        ASSERT_EQ(w, Size);
        ASSERT_EQ(h, Size);
    }
    // x, y from the lower left.
    Pixel At(int x, int y) const
    {
        const unsigned char* p = &pixels[(static_cast<size_t>(y) * Size + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    static bool IsBlack(const Pixel& p) { return p[0] == 0 && p[1] == 0 && p[2] == 0; }
    int CountLit(int x0, int y0, int x1, int y1) const
    {
        int lit = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                lit += IsBlack(At(x, y)) ? 0 : 1;
        return lit;
    }
    void Screenshot(const std::string& name) const
    {
        const std::string folder = BuildFolder() + "/screenshots";
        ASSERT_EQ(pixels.size(), size_t(Size) * Size * 4) << "nothing read back";
        std::system(("mkdir -p '" + folder + "'").c_str());
        EXPECT_TRUE(WritePng(folder + "/" + name + ".png", Size, Size, pixels));
    }

    Ostrel::VRenderWindowOffscene window;
    Ostrel::VRenderDeviceGL* device = nullptr;
    std::vector<unsigned char> pixels;
};

// A square face of two triangles in the plane z, with normals along normalZ when it is not 0.
inline Ostrel::VPrsFace* MakeSquare(float x0, float y0, float x1, float y1, float z = 0.0f, float normalZ = 1.0f)
{
    auto* face = new Ostrel::VPrsFace;
    face->VertexBuffer() = {x0, y0, z, x1, y0, z, x1, y1, z, x0, y1, z};
    face->IndexBuffer() = {0, 1, 2, 0, 2, 3};
    if (normalZ != 0.0f)
        face->NormalBuffer() = {0, 0, normalZ, 0, 0, normalZ, 0, 0, normalZ, 0, 0, normalZ};
    face->SetBBox(VMath::AxisAlignedBox(x0, y0, z, x1, y1, z));
    return face;
}

}  // namespace GLTest

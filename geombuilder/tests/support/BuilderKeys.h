// The build-step keys the plug-in registers, for the tests that go over every kind.
#pragma once

#include <string>
#include <vector>

namespace PluginTest {

// The build-step keys the plug-in registers, in registration order.
inline const std::vector<std::wstring>& BuilderKeys()
{
    static const std::vector<std::wstring> keys = {
        L"VBooleanMethod", L"VChamferMethod", L"VExtrudeMethod",  L"VFaceMethod",     L"VFilletMethod",
        L"VLoftMethod",    L"VRevolMethod",   L"VSweepMethod",    L"VTransformMethod", L"VWireMethod",
        L"VArc3PtsSource", L"VArchSource",    L"VArcSource",      L"VCircleSource",   L"VEllipseSource",
        L"VFanSource",     L"VImportBrepSource", L"VLineSource",  L"VMultiSource",    L"VPolygonSource",
        L"VPolylineSource", L"VSplineSource", L"VVertexSource",   L"VBoxSource",      L"VConeSource",
        L"VCylinderSource", L"VSphereSource"};
    return keys;
}

}  // namespace PluginTest

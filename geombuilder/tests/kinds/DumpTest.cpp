// The dump texts of the kinds, with their construction values.
#include "../support/PluginTestSupport.h"

#include "core/base/VmDumpContext.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace Ostrel;
using namespace PluginTest;

namespace {

// Each kind is dumped straight after creation, before any build or parameter change, so the values
// in the text are its defaults.
TEST(KindDump, TextsOfFreshKinds)
{
    // The match is exact, down to the space some kinds write after their name and the single space
    // before Center and Middle. The circle and the fillet expect just the modified flag, which is
    // 1 because a fresh step has not been built.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"VLineSource", L"VLineSource \n  Start: 0 0 0\n  End  : 100 0 0\n"},
        {L"VArcSource", L"VArcSource\n  Start: 50 0 0\n  End  : -50 0 0\n Center: 0 0 0\n"},
        {L"VArc3PtsSource", L"VArc3PtsSource\n  Start: 50 0 0\n  End  : -50 0 0\n Middle: 0 0 0\n"},
        {L"VArchSource", L"VArchSource\n  Start: 50 0 0\n  End  : -50 0 0\n Middle: 0 0 0\n"},
        {L"VFanSource", L"VFanSource\n  Start: 50 0 0\n  End  : -50 0 0\n Center: 0 0 0\n"},
        {L"VVertexSource", L"VVertexSource \n0 0 0\n"},
        {L"VCircleSource", L"modified: 1\n"},
        {L"VPolygonSource", L"VPolygonSource \n"},
        {L"VPolylineSource", L"VPolylineSource \n  Point Number: 0\n"},
        {L"VSplineSource", L"VSplineSource \n  Point Number: 0\n"},
        {L"VImportBrepSource", L"VImportBrepSource \n  Start: \n"},
        {L"VBooleanMethod", L"VBooleanMethod \n"},
        {L"VLoftMethod", L"VLoftMethod Begin\n"},
        {L"VSweepMethod", L"VSweepMethod Begin\n"},
        {L"VFilletMethod", L"modified: 1\n"},
    };
    VBuildManager graph;
    for (const auto& c : cases) {
        // A new stream for each kind, since a shared one would put the earlier dumps in front of
        // the text compared.
        std::wostringstream out;
        VmDumpContext ctx(&out, nullptr);
        graph.CreateBuilder(c.first)->Dump(ctx);
        EXPECT_EQ(out.str(), c.second) << vmstring2astring(c.first);
    }
}

}  // namespace

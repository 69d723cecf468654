#include "core/platform/VmDiagnosticLog.h"
#include "core/platform/VmMessageHook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Ostrel;

TEST(MessageHook, HookReceivesTextAndCaptionAndRestoresDefault)
{
    std::vector<std::wstring> shown;
    const VmMessageHook previous = VmSetMessageHook(
        [&](const std::wstring& text, const std::wstring& caption) { shown.push_back(caption + L"|" + text); });
    EXPECT_FALSE(previous);
    VmMessageBox(L"Failed to open config file.");
    VmMessageBox(L"RegisterClassEx Failed!", L"Error");
    EXPECT_EQ(shown, (std::vector<std::wstring>{L"|Failed to open config file.", L"Error|RegisterClassEx Failed!"}));
    EXPECT_TRUE(VmSetMessageHook(VmMessageHook()));

    testing::internal::CaptureStderr();
    VmMessageBox(L"Gr\u00fc\u00dfe", L"Caption");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Caption: Gr\xC3\xBC\xC3\x9F" "e\n");
    EXPECT_EQ(shown.size(), 2u);
}

TEST(MessageHook, DiagnosticHookMayReportFromInsideItself)
{
    std::vector<std::wstring> lines;
    VmSetDiagnosticHook([&](const std::wstring& line) {
        lines.push_back(line);
        if (lines.size() == 1)
            VmMessageBox(L"nested");  // must not deadlock on the hook's lock
    });
    testing::internal::CaptureStderr();
    VmDiagnosticLog(L"first");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "nested\n");
    EXPECT_EQ(lines, std::vector<std::wstring>{L"first"});
    VmSetDiagnosticHook(VmDiagnosticHook());
}

/*
 * Exercises three process-wide hooks, for message boxes, diagnostic lines and file dialogs, by
 * installing a lambda, triggering the call and comparing what the lambda recorded. The lambdas
 * capture locals by reference while the hooks outlive a test, so each test puts an empty hook back
 * before its locals go away. Without a message hook the text goes to stderr, which is captured and
 * compared instead.
 */
#include "core/platform/VmDiagnosticLog.h"
#include "core/platform/VmFileDialogHook.h"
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
    // The setter returns the hook it replaces, here the lambda, so the result tests true; from now
    // on messages take the stderr path.
    EXPECT_TRUE(VmSetMessageHook(VmMessageHook()));

    testing::internal::CaptureStderr();
    VmMessageBox(L"Gr\u00fc\u00dfe", L"Caption");
    // The literal is split after \x9F because a hex escape swallows each hex digit that follows,
    // and the "e" is one.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Caption: Gr\xC3\xBC\xC3\x9F" "e\n");
    EXPECT_EQ(shown.size(), 2u);
}

TEST(MessageHook, DiagnosticHookMayReportFromInsideItself)
{
    std::vector<std::wstring> lines;
    VmSetDiagnosticHook([&](const std::wstring& line) {
        lines.push_back(line);
        // Reporting only on the first line keeps the hook from recursing without end should the
        // nested message ever come back as a diagnostic line.
        if (lines.size() == 1)
            VmMessageBox(L"nested");  // must not deadlock on the hook's lock
    });
    testing::internal::CaptureStderr();
    VmDiagnosticLog(L"first");
    const std::string err = testing::internal::GetCapturedStderr();
    // "first" went to the hook and not to stderr, and a message without a caption prints no
    // "caption: " prefix.
    EXPECT_EQ(err, "nested\n");
    EXPECT_EQ(lines, std::vector<std::wstring>{L"first"});
    VmSetDiagnosticHook(VmDiagnosticHook());
}

TEST(FileDialogHook, CancelsWithoutHookAndPassesTheRequestToOne)
{
    VmFileDialogRequest request;
    request.open = false;
    request.defaultExtension = L"brep";
    request.initialName = L"*.brep";
    request.filter = L"Brep File(*.brep)|*.brep||";
    std::wstring path = L"unchanged";
    EXPECT_FALSE(VmFileDialog(request, path));
    EXPECT_EQ(path, L"unchanged");

    std::vector<std::wstring> asked;
    VmSetFileDialogHook([&](const VmFileDialogRequest& r, std::wstring& chosen) {
        asked.push_back((r.open ? L"open|" : L"save|") + r.defaultExtension + L"|" + r.initialName + L"|" + r.filter);
        chosen = L"/tmp/part.brep";
        return true;
    });
    EXPECT_TRUE(VmFileDialog(request, path));
    EXPECT_EQ(path, L"/tmp/part.brep");
    EXPECT_EQ(asked, std::vector<std::wstring>{L"save|brep|*.brep|Brep File(*.brep)|*.brep||"});

    // A hook answering true with no path is a cancel, not an empty file name.
    VmSetFileDialogHook([](const VmFileDialogRequest&, std::wstring&) { return true; });
    // Reset first, since the previous dialog left "/tmp/part.brep" here and a cancel must be seen
    // to leave the path alone.
    path = L"unchanged";
    EXPECT_FALSE(VmFileDialog(request, path));
    EXPECT_EQ(path, L"unchanged");
    EXPECT_TRUE(VmSetFileDialogHook(VmFileDialogHook()));
}

/*
 * Tests how progress indicators are made: the static Create goes through the creator held by a
 * shared manager, which owns it and falls back to a base creator when given null. Recording
 * versions log the calls and count living creators, making both routing and ownership visible. As
 * the manager outlives each test, a test that installs a creator sets null again before its local
 * log and counter disappear.
 */
#include "core/dll/VmProgressIndicator.h"
#include "core/dll/VmProgressIndicatorCreator.h"
#include "core/dll/VmProgressIndicatorManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Ostrel;

namespace {

// Overriding the one-argument SetPos would hide the base overload that also takes a text, so the
// using declaration brings it back. That overload calls the two functions recorded here.
struct RecordingIndicator : VmProgressIndicator {
    explicit RecordingIndicator(std::vector<std::wstring>* calls) : m_calls(calls) {}
    using VmProgressIndicator::SetPos;
    void SetPos(int pos) override { m_calls->push_back(L"pos " + std::to_wstring(pos)); }
    void SetText(const std::wstring& text) override { m_calls->push_back(L"text " + text); }
    std::vector<std::wstring>* m_calls;
};

// The counter goes up in the constructor and down in the destructor, so it shows whether the
// manager has deleted the creator.
struct RecordingCreator : VmProgressIndicatorCreator {
    RecordingCreator(std::vector<std::wstring>* calls, int* alive) : m_calls(calls), m_alive(alive) { ++*m_alive; }
    ~RecordingCreator() override { --*m_alive; }
    std::unique_ptr<VmProgressIndicator> Create() override
    {
        return std::make_unique<RecordingIndicator>(m_calls);
    }
    std::vector<std::wstring>* m_calls;
    int* m_alive;
};

VmProgressIndicatorManager& manager()
{
    return TSingleton<VmProgressIndicatorManager>::Instance();
}

}  // namespace

TEST(ProgressIndicator, InstalledCreatorMakesIndicatorsPositionBeforeText)
{
    std::vector<std::wstring> calls;
    int alive = 0;
    // The manager takes ownership of the raw pointer, so the test must not delete it.
    manager().SetCreator(new RecordingCreator(&calls, &alive));
    auto indicator = VmProgressIndicator::Create();
    ASSERT_TRUE(indicator);
    indicator->SetPos(50, L"Reading");
    EXPECT_EQ(calls, (std::vector<std::wstring>{L"pos 50", L"text Reading"}));
    manager().SetCreator(nullptr);
    EXPECT_EQ(alive, 0);
}

TEST(ProgressIndicator, NullCreatorLeavesAWorkingBaseCreator)
{
    manager().SetCreator(nullptr);
    ASSERT_NE(manager().GetCreator(), nullptr);
    auto indicator = VmProgressIndicator::Create();
    ASSERT_TRUE(indicator);
    // The fallback indicator accepts calls without a display behind it, so callers need no null
    // check.
    indicator->SetPos(10, L"nothing shown");
}

TEST(ProgressIndicator, SettingTheCurrentCreatorAgainKeepsIt)
{
    std::vector<std::wstring> calls;
    int alive = 0;
    auto* creator = new RecordingCreator(&calls, &alive);
    manager().SetCreator(creator);
    // Deleting the old creator before storing the new one would leave a dangling pointer here,
    // because both are the same object.
    manager().SetCreator(creator);
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(manager().GetCreator(), creator);
    VmProgressIndicator::Create()->SetText(L"still alive");
    EXPECT_EQ(calls, std::vector<std::wstring>{L"text still alive"});
    manager().SetCreator(nullptr);
    EXPECT_EQ(alive, 0);
}

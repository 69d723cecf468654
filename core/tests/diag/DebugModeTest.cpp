/*
 * Registers debug modes through the static functions and checks them through the shared manager,
 * which lists them in registration order. Names go in as UTF-8 and come back as wide strings, and
 * registering a mode does not enable it.
 */
#include "core/diag/VmDebugMode.h"
#include "core/diag/VmDebugModeManager.h"

#include <gtest/gtest.h>

#include <iterator>

using namespace Ostrel;

TEST(DebugMode, RegisteredModesStayDisabledAndAllStayListed)
{
    VmDebugModeManager& manager = TSingleton<VmDebugModeManager>::Instance();
    // The manager is shared by the whole process and may already hold modes, so the checks count
    // from this number.
    const auto before = std::distance(manager.begin(), manager.end());

    EXPECT_TRUE(VmDebugMode::registerDebugMode("ShowBoxes", "first"));
    // The literal is split because a hex escape would otherwise take the following e as another
    // digit.
    EXPECT_TRUE(VmDebugMode::registerDebugMode("Gr\xC3\xBC\xC3\x9F" "e", "umlaut name"));
    EXPECT_TRUE(VmDebugMode::registerDebugMode("ShowBoxes", "second"));

    EXPECT_FALSE(VmDebugMode::isEnabled("ShowBoxes"));
    EXPECT_FALSE(VmDebugMode::isEnabled("NoSuchMode"));
    EXPECT_FALSE(manager.isEnabled(L"Gr\u00fc\u00dfe"));

    // Both modes of the same name stay listed, in registration order.
    ASSERT_EQ(std::distance(manager.begin(), manager.end()), before + 3);
    auto it = std::next(manager.begin(), before);
    EXPECT_EQ((*it)->getName(), L"ShowBoxes");
    EXPECT_EQ((*it)->getDesc(), L"first");
    EXPECT_EQ((*std::next(it))->getName(), L"Gr\u00fc\u00dfe");
    EXPECT_EQ((*std::next(it, 2))->getDesc(), L"second");
    for (; it != manager.end(); ++it)
        EXPECT_FALSE((*it)->isEnabled());

    // A null mode is ignored and adds no entry.
    manager.add(nullptr);
    EXPECT_EQ(std::distance(manager.begin(), manager.end()), before + 3);
}

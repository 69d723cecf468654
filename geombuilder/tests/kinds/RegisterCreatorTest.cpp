// A creator that a factory refuses is deleted by the registrant, not leaked.
#include "geombuilder/VRegisterCreator.h"

#include "geomex/TCreatorFactory.h"
#include "geomex/VBuilderCreator.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Ostrel;

namespace {

// Registers two creators under one key and checks which of them is deleted. Each creator holds a
// reference to the test's counter and raises it in its destructor, so a deletion can still be seen
// after the object is gone.
class CountingCreator : public VBuilderCreator {
public:
    CountingCreator(const std::wstring& key, int& deleted) : VBuilderCreator(key), m_deleted(deleted) {}
    ~CountingCreator() override { ++m_deleted; }
    VBuildSource* Create() override { return nullptr; }

private:
    int& m_deleted;
};

TEST(RegisterCreator, RefusedCreatorIsDeletedAndTheFirstStays)
{
    // Declared before the factory so that it outlives the creator the factory still owns.
    int deleted = 0;
    TCreatorFactory<VBuilderCreator> factory;
    EXPECT_TRUE(RegisterCreator(factory, std::make_unique<CountingCreator>(L"VLineSource", deleted)));
    VBuilderCreator* first = factory.GetCreator(L"VLineSource");
    EXPECT_FALSE(RegisterCreator(factory, std::make_unique<CountingCreator>(L"VLineSource", deleted)));
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(factory.GetCreator(L"VLineSource"), first);
}

}  // namespace

// The input-id text that design files store: what GetInputIds writes and SetInputIds accepts.
#include "TestSteps.h"
#include "geomex/VBuildManager.h"

#include <gtest/gtest.h>

#include <locale>

using namespace Ostrel;

namespace {

// Steps 0 to 2 are sources, 3 is the method under test, 4 a method that consumes 3.
struct InputIdsGraph {
    VBuildManager graph;
    CountingMethod* method = nullptr;
    CountingMethod* consumer = nullptr;

    InputIdsGraph()
    {
        for (int i = 0; i < 3; ++i)
            graph.AddBuilder(new CountingSource);
        method = new CountingMethod;
        graph.AddBuilder(method);
        consumer = new CountingMethod;
        graph.AddBuilder(consumer);
        consumer->AddInput(method);
        method->AddInput(graph.FindBuilder(1));
    }
};

// A locale that groups every digit, so "12" would print as "1.2".
struct GroupingEveryDigit : std::numpunct<wchar_t> {
    wchar_t do_thousands_sep() const override { return L'.'; }
    std::string do_grouping() const override { return "\1"; }
};

struct IdsCase {
    const wchar_t* text;
    const wchar_t* inputs;  // GetInputIds afterwards
};

}  // namespace

TEST(InputIds, SetInputIdsReplacesTheInputsWithTheValidIdsBelowTheMethod)
{
    const IdsCase cases[] = {
        {L"2 0 2", L"2 0 2"},
        {L"0", L"0"},
        {L"", L"0"},
        {L"3 0 0 2", L"3 0 0 2"},          // duplicates are kept
        {L"2 -1 2", L"1 2"},               // negative ids are skipped
        {L"2 3 0", L"1 0"},                // the method itself
        {L"1 4", L"0"},                    // a later step: would close the cycle 3 -> 4 -> 3
        {L"1 99", L"0"},                   // beyond the graph
        {L"3 2 x 1", L"1 2"},              // reading stops at the first non-number
        {L"  1\t 0 ", L"1 0"},
    };
    for (const IdsCase& c : cases) {
        InputIdsGraph g;
        g.method->SetInputIds(c.text);
        EXPECT_EQ(g.method->GetInputIds(), c.inputs) << "text: \"" << c.text << "\"";
        EXPECT_TRUE(g.graph.Build()) << "text: \"" << c.text << "\"";
    }
}

TEST(InputIds, ReadingTheWrittenTextAgainDoesNotDoubleTheInputs)
{
    InputIdsGraph g;
    g.method->SetInputIds(L"2 0 2");
    const std::wstring written = g.method->GetInputIds();
    g.method->SetInputIds(written);
    g.method->SetInputIds(written);
    EXPECT_EQ(g.method->GetInputIds(), L"2 0 2");
}

TEST(InputIds, AMethodOutsideAGraphIgnoresTheText)
{
    CountingSource a;
    CountingMethod method;
    method.AddInput(&a);
    method.SetInputIds(L"0");
    EXPECT_EQ(method.GetInputIds(), L"1 -1");
}

TEST(InputIds, APlainSourceHasNoInputIds)
{
    VBuildManager graph;
    auto* source = new CountingSource;
    graph.AddBuilder(source);
    source->SetInputIds(L"1 0");
    EXPECT_EQ(source->GetInputIds(), L"");
}

TEST(InputIds, TheTextIgnoresTheGlobalLocale)
{
    VBuildManager graph;
    for (int i = 0; i < 13; ++i)
        graph.AddBuilder(new CountingSource);
    auto* method = new CountingMethod;
    graph.AddBuilder(method);
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new GroupingEveryDigit));
    method->SetInputIds(L"2 12 10");
    const std::wstring written = method->GetInputIds();
    std::locale::global(previous);
    EXPECT_EQ(written, L"2 12 10");
    EXPECT_EQ(method->GetInputs()->Size(), 2u);
}

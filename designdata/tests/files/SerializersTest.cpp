// The element serializers: exact numbers whatever the program's locale, the value-text rule that keeps
// an unchanged file silent, what a parameter reader adds, skips and never restores, and how a stored
// graph is read into an existing one.
#include "DesignFilesSupport.h"

#include "core/tests/support/VelTestFolder.h"
#include "designdata/VmSerializeVBuildManager.h"
#include "designdata/VmSerializeVrParameterManager.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <locale>

using namespace DesignFiles;

namespace {

template <class Char>
struct CommaPoint : std::numpunct<Char> {
    Char do_decimal_point() const override { return Char(','); }
    Char do_thousands_sep() const override { return Char('.'); }
    // This is the byte value 3, not the digit: groups of three, so 1234567 prints as 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

// The program's locale writes "1.234,5678" while the scope lasts.
struct CommaLocale {
    // std::locale::global answers the locale it replaces, which is kept for the destructor. The
    // new locales own their facets, so these need no delete. Streams made from now on use the
    // comma; earlier ones keep their locale.
    CommaLocale()
        : previous(std::locale::global(
              std::locale(std::locale(std::locale::classic(), new CommaPoint<char>), new CommaPoint<wchar_t>)))
    {
    }
    ~CommaLocale() { std::locale::global(previous); }
    std::locale previous;
};

// The element as it stands in a file: printed, then parsed again.
std::unique_ptr<TiXmlElement> ThroughText(TiXmlElement* written)
{
    // LinkEndChild makes out the owner, so written must come from new and is gone when this
    // returns. The parsed root dies with its document too, hence the clone, which the caller owns.
    TiXmlDocument out;
    out.LinkEndChild(written);
    TiXmlPrinter printer;
    out.Accept(&printer);
    TiXmlDocument in;
    in.Parse(printer.CStr());
    return std::unique_ptr<TiXmlElement>(in.RootElement()->Clone()->ToElement());
}

std::unique_ptr<TiXmlElement> Parse(const char* text)
{
    TiXmlDocument in;
    in.Parse(text);
    return std::unique_ptr<TiXmlElement>(in.RootElement()->Clone()->ToElement());
}

// Compares the bytes, since == would take -0.0 for 0.0.
bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Counts the item's signals while action runs. The scoped connection ends with the function, so a
// later change cannot reach count after it is gone.
int Emissions(VrParameterItem& item, const std::function<void()>& action)
{
    int count = 0;
    boost::signals2::scoped_connection connection = item.Connect([&](const VrParameterItem*) { ++count; });
    action();
    return count;
}

}  // namespace

TEST(Serializers, NumbersComeBackExactAlsoUnderADecimalCommaLocale)
{
    // Among these are negative zero, the smallest subnormal 5e-324 and the largest finite double.
    const double doubles[] = {0.1, 1.0 / 3.0, 1234.5678, -0.0, 5e-324, 1.7976931348623157e308, -2.5e-310};
    const VMath::ColourValue colour(0.1f, 1.0f / 3.0f, 0.7f, 1e-30f);
    for (const bool comma : {false, true}) {
        SCOPED_TRACE(comma ? "decimal comma" : "classic");
        // Lives until the end of the loop pass, so writing and reading both happen under the
        // comma. In the first pass it is empty and the locale stays as it was.
        std::unique_ptr<CommaLocale> locale(comma ? new CommaLocale : nullptr);
        VrParameterManager stored;
        for (size_t i = 0; i < std::size(doubles); ++i)
            AddParameter(stored, doubles[i], L"d" + std::to_wstring(i));
        AddParameter(stored, Vector3(doubles[0], doubles[2], doubles[4]), L"v");
        AddParameter(stored, colour, L"c");
        AddParameter(stored, std::vector<Vector3>{Vector3(doubles[1], doubles[3], doubles[5])}, L"p");
        // Long enough to be grouped: a stream under the comma locale would write 1.234.567.
        AddParameter(stored, 1234567, L"i");
        const std::unique_ptr<TiXmlElement> element = ThroughText(VmSerializeVrParameterManager().Write(&stored));
        // Items are stored in the order of their ids, so c comes first and d0 second. Its 0.1 must
        // be in the shortest form, not 0.10000000000000001.
        EXPECT_STREQ(element->FirstChildElement()->NextSiblingElement()->Attribute("Value"), "0.1");

        VrParameterManager read;
        // The point list is read into an item that already has its type, so this manager gets an
        // empty list first.
        VrParameterManager points;
        AddParameter(points, std::vector<Vector3>(), L"p");
        VmSerializeVrParameterManager().Read(*element, &read);
        VmSerializeVrParameterManager().Read(*element, &points);
        for (size_t i = 0; i < std::size(doubles); ++i)
            EXPECT_TRUE(SameBits(GetParameterValue<double>(read, L"d" + std::to_wstring(i)), doubles[i])) << i;
        const Vector3& v = GetParameterValue<Vector3>(read, L"v");
        EXPECT_TRUE(SameBits(v.x, doubles[0]) && SameBits(v.y, doubles[2]) && SameBits(v.z, doubles[4]));
        const VMath::ColourValue& c = GetParameterValue<VMath::ColourValue>(read, L"c");
        EXPECT_TRUE(c.r == colour.r && c.g == colour.g && c.b == colour.b && c.a == colour.a);
        const Vector3& p = GetParameterValue<std::vector<Vector3>>(points, L"p").at(0);
        EXPECT_TRUE(SameBits(p.x, doubles[1]) && SameBits(p.y, doubles[3]) && SameBits(p.z, doubles[5]));
        EXPECT_EQ(GetParameterValue<int>(read, L"i"), 1234567);
    }
}

TEST(Serializers, AnOldShortNumberIsReadOnceAndAnUnchangedFileEmitsNothing)
{
    VrParameterManager manager;
    VrParameterItem* item = AddParameter(manager, 0.1234567, L"d");
    const auto old = Parse("<ParameterManager><ParameterItem Id=\"d\" Type=\"4\" Value=\"0.123457\"/></ParameterManager>");
    // The file holds 0.1234567 cut to six digits, so the first read changes the value once, to
    // 0.123457. The second finds the same value and stays silent.
    EXPECT_EQ(Emissions(*item, [&] { VmSerializeVrParameterManager().Read(*old, &manager); }), 1);
    EXPECT_EQ(GetItemValue<double>(item), 0.123457);
    EXPECT_EQ(Emissions(*item, [&] { VmSerializeVrParameterManager().Read(*old, &manager); }), 0);

    // A third is written in full and comes back as the same value, so even the first read after
    // the save is silent.
    SetItemValue(item, 1.0 / 3.0);
    const auto exact = ThroughText(VmSerializeVrParameterManager().Write(&manager));
    EXPECT_EQ(Emissions(*item, [&] { VmSerializeVrParameterManager().Read(*exact, &manager); }), 0);
}

TEST(Serializers, TheParameterReaderAddsBasicItemsSkipsMismatchesAndRestoresNoAddress)
{
    VrParameterManager manager;
    AddParameter(manager, 2.5, L"double");
    int here = 0;
    AddParameter(manager, static_cast<void*>(&here), L"pointer");
    AddParameter(manager, std::wstring(L"keep"), L"text");
    // The ids double, pointer and text are already in the manager and must keep their values. Of
    // the new ids, flag, fresh and points are added, while unknown and quaternion are not.
    const auto element = Parse(
        "<ParameterManager>"
        "<ParameterItem Id=\"double\" Type=\"3\" Value=\"0\"/>"
        "<ParameterItem Id=\"flag\" Type=\"3\" Value=\"0\"><ParamDef Caption=\"Größe\" Visible=\"1\"/></ParameterItem>"
        "<ParameterItem Id=\"fresh\" Type=\"3\"/>"
        "<ParameterItem Id=\"pointer\" Type=\"13\" Value=\"12345678\"/>"
        "<ParameterItem Id=\"unknown\" Type=\"13\" Value=\"1\"/>"
        "<ParameterItem Id=\"quaternion\" Type=\"10\" Value=\"1 0 0 0\"/>"
        "<ParameterItem Id=\"text\" Type=\"7\" Value=\"1 2 3\"/>"
        "<ParameterItem Id=\"points\" Type=\"5\" Value=\"two words\"/>"
        "</ParameterManager>");
    VmSerializeVrParameterManager().Read(*element, &manager);
    EXPECT_EQ(GetParameterValue<double>(manager, L"double"), 2.5);
    EXPECT_FALSE(GetParameterValue<bool>(manager, L"flag"));
    EXPECT_EQ(manager.FindParameter(L"flag")->GetParamDef().GetCaption(), L"Größe");
    EXPECT_TRUE(manager.FindParameter(L"flag")->GetParamDef().IsVisible());
    // Stored without a Value attribute, this boolean comes in as true, where flag with 0 comes in
    // as false.
    EXPECT_TRUE(GetParameterValue<bool>(manager, L"fresh"));
    EXPECT_EQ(GetParameterValue<void*>(manager, L"pointer"), &here);
    EXPECT_EQ(manager.FindParameter(L"unknown"), nullptr);
    EXPECT_EQ(manager.FindParameter(L"quaternion"), nullptr);
    EXPECT_EQ(GetParameterValue<std::wstring>(manager, L"text"), L"keep");
    EXPECT_EQ(GetParameterValue<std::wstring>(manager, L"points"), L"two words");
}

TEST(Serializers, APathUnderASearchPathIsStoredWithoutItAndFoundAgain)
{
    VmDocument3d writer;
    writer.GetPathParser().AddPath(L"/projects/site");
    VrParameterManager manager;
    AddParameter<std::wstring, VrUrlTrait>(manager, L"/projects/site/scans/a b.png", L"file");
    // The document supplies the search paths: /projects/site is taken off the front and /scans/a
    // b.png is left, with its slash.
    const auto element = ThroughText(VmSerializeVrParameterManager(&writer).Write(&manager));
    EXPECT_STREQ(element->FirstChildElement()->Attribute("Value"), "/scans/a b.png");

    test::VelTestFolder folder;
    // The reading document has another search folder. With the file in place there, the stored
    // rest resolves to the new full path.
    folder.write("scans/a b.png", "picture");
    VmDocument3d reader;
    reader.GetPathParser().AddPath(astring2wstring(folder.path()));
    VrParameterManager read;
    VmSerializeVrParameterManager(&reader).Read(*element, &read);
    EXPECT_EQ(Text(GetParameterValue<std::wstring, VrUrlTrait>(read, L"file")), folder.file("scans/a b.png"));
}

TEST(Serializers, AStoredGraphReplacesInputsRefusesCyclesAndSkipsAStepOfAnotherClass)
{
    ASSERT_TRUE(Prepare());
    VBuildManager graph;
    VBuildSource* line = graph.CreateBuilder(L"VLineSource");
    VBuildSource* circle = graph.CreateBuilder(L"VCircleSource");
    VBuildSource* wire = graph.CreateBuilder(L"VWireMethod");
    wire->AddInput(line);
    SetParameterValue(*circle, Circle::Radius, 4.0);
    const auto element = Parse(
        "<BuilderManager>"
        "<BuildSource Id=\"1\" ClassType=\"VLineSource\"><ParameterManager>"
        "<ParameterItem Id=\"Circle_Radius\" Type=\"4\" Value=\"9\"/></ParameterManager></BuildSource>"
        "<BuildSource Id=\"2\" ClassType=\"VWireMethod\" Input=\"3 1 2 2\"/>"
        "<BuildSource Id=\"3\" ClassType=\"VNoSuchSource\"/>"
        "<BuildSource Id=\"7\" ClassType=\"VFaceMethod\" Input=\"1 4\"/>"
        "</BuilderManager>");
    VmSerializeVBuildManager reader;
    reader.Read(*element, &graph);
    // Step 1 is the circle, but the file calls it VLineSource, so the stored 9 is not applied.
    EXPECT_EQ(GetParameterValue<double>(*circle, Circle::Radius), 4.0);
    EXPECT_EQ(wire->GetInputIds(), L"1 1");
    ASSERT_EQ(graph.GetSourceCount(), 4);
    // Stored as 7, the face step is added under the next number, 3. Its input 4 names no step, so
    // it has no inputs, written as 0.
    EXPECT_EQ(graph.FindBuilder(3)->GetInputIds(), L"0");
    // Skipped steps are told by the class name the file gives, in file order.
    EXPECT_EQ(reader.GetSkipped(), (std::vector<std::wstring>{L"build step VLineSource", L"build step VNoSuchSource"}));
}

// Finding registers and fields by name, and bringing up the page of what was found.
#include "cli/ScriptRunner.h"
#include "controls/Label.h"
#include "controls/ListBox.h"
#include "controls/TabStrip.h"
#include "fields/FieldEditor.h"
#include "fields/PageLayout.h"
#include "fields/SearchIndex.h"
#include "programs/Variants.h"
#include "registers/RegisterFile.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Tavrik;
using namespace Tavrik::Fields;

namespace {

// Builds the register file for the board and copies its 64 register names, which the index
// searches beside the field catalogue.
std::array<QString, 64> names(App::Board board)
{
    const Registers::RegisterFile file(board);
    return file.Name;
}

QStringList texts(const std::vector<SearchHit>& hits)
{
    QStringList result;
    for (const SearchHit& hit : hits)
        result << hit.text;
    return result;
}

// Returns the first hit for the control, or nullptr. The pointer points into hits and is valid
// only while that vector lives.
const SearchHit* hitOf(const std::vector<SearchHit>& hits, const QString& control)
{
    for (const SearchHit& hit : hits)
        if (hit.control == control)
            return &hit;
    return nullptr;
}

} // namespace

TEST(SearchIndex, MatchesEveryWordInAnyCaseRegistersFirst)
{
    const FieldCatalogue catalogue(App::Board::G2);
    const SearchIndex index(names(App::Board::G2), catalogue);
    // Empty and whitespace-only queries have no words, so they match nothing rather than
    // everything.
    EXPECT_TRUE(index.find("").empty());
    EXPECT_TRUE(index.find("   ").empty());
    EXPECT_TRUE(index.find("no such thing anywhere").empty());

    // A register name, then the fields of that register, which carry its name.
    const auto pll = index.find("pll iv");
    ASSERT_FALSE(pll.empty());
    // A register hit comes first. Its text is the bracketed hex address and the name, and it has
    // no control.
    EXPECT_EQ(pll.front().text, "[11] PLL IV");
    EXPECT_TRUE(pll.front().control.isEmpty());
    for (const SearchHit& hit : pll)
        EXPECT_TRUE(hit.text.toLower().contains("pll iv")) << hit.text.toStdString();

    // A field by its name, its description and its control; the words may stand apart.
    for (const char* query : {"CHN", "channel number", "text_chn", "number pll"}) {
        const auto hits = index.find(QString::fromLatin1(query));
        const SearchHit* channel = hitOf(hits, "Text_Chn(0)");
        ASSERT_NE(channel, nullptr) << query << ": " << texts(hits).join(" / ").toStdString();
        EXPECT_EQ(channel->reg, 0x0E);
        EXPECT_EQ(channel->text, "[0E] PLL I  CHN[7:0] - Channel Number");
    }
}

TEST(SearchIndex, FindsTheFieldsOfThePagesWithTheirPage)
{
    const FieldCatalogue catalogue(App::Board::G2);
    const SearchIndex index(names(App::Board::G2), catalogue);
    const auto qlim = index.find("qlim");
    ASSERT_EQ(qlim.size(), 1u);
    EXPECT_EQ(qlim[0].bank, FieldBank::DaspPage);
    EXPECT_EQ(qlim[0].page, 0);
    // A page field's text gives the register, the bank's name with its page range, the page, and
    // the field's name and description.
    EXPECT_EQ(qlim[0].text, "[2A] DASP0 - 12 page 0  QLIM - Quick charge select for IF limiter Amp.");

    const auto vrpl = index.find("vrpl");
    ASSERT_FALSE(vrpl.empty());
    EXPECT_EQ(vrpl[0].reg, 0x21);
    EXPECT_EQ(vrpl[0].bank, FieldBank::CodePage);
    // Code-page fields live on Form5, so their control name carries the window prefix.
    EXPECT_TRUE(vrpl[0].control.startsWith("Form5.")) << vrpl[0].control.toStdString();
}

TEST(SearchIndex, AChoiceShowsTheRegistersPageAsAClickOnTheMapDoes)
{
    QString output;
    QTextStream out(&output);
    Cli::ScriptRunner runner(Programs::g2Variant(), out, out);
    Tavrik::Tool& tool = runner.tool();
    auto& controls = tool.controls();
    const SearchIndex index(tool.registers().Name, tool.fields().catalogue());
    // An ASSERT inside this lambda returns only from the lambda, so the test goes on to its next
    // check.
    const auto show = [&](const QString& query, const QString& control) {
        const auto hits = index.find(query);
        const SearchHit* hit = hitOf(hits, control);
        ASSERT_NE(hit, nullptr) << query.toStdString();
        showSearchHit(controls, App::Board::G2, *hit);
    };

    // The register-map strip is moved off tab 0 first, so the check below shows that showing a hit
    // switches it back.
    controls.get<Controls::TabStrip>("SSTab1(2)").userSelect(1);
    show("battery detect enable", "Check_BatteryDetect(0)");
    EXPECT_EQ(controls.get<Controls::TabStrip>("SSTab1(2)").current(), 0) << "back on the register map";
    EXPECT_EQ(controls.get<Controls::TabStrip>("SSTab1(1)").current(), 1);
    // The list's index is the register address less 40, so 0x2C (44) selects row 4.
    EXPECT_EQ(controls.get<Controls::ListBox>("List1(1)").listIndex(), 0x2C - 40);

    show("intprc", "Check_DASP1(0)");
    EXPECT_EQ(controls.get<Controls::ListBox>("List1(1)").listIndex(), 0x2A - 40);
    EXPECT_EQ(controls.get<Controls::TabStrip>(PageLayout::DaspStrip).current(), 1);

    // A code page: its window comes up on the page's tab.
    show("vrpl", "Form5.Combo_EXT1(4)");
    EXPECT_EQ(controls.get<Controls::TabStrip>("SSTab1(1)").current(), 0);
    // Here the index equals the register address itself, 0x21 (33).
    EXPECT_EQ(controls.get<Controls::ListBox>("List1(0)").listIndex(), 0x21);
    EXPECT_TRUE(controls.get<Controls::Label>("Form5").isVisible());
    // Register 0x21's code strip is left on tab 6, the page of the hit.
    EXPECT_EQ(controls.get<Controls::TabStrip>(PageLayout::codeStrip(0x21)).current(), 6);
}

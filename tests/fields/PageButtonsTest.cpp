// The buttons, labels and tab strips of the paged registers in each program, as the tool creates them.
#include "app/ScriptedShell.h"
#include "tool/Tool.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/TabStrip.h"
#include "programs/Variants.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Tavrik;

namespace {

// Builds one whole tool for a program variant, with a scripted shell and an empty port directory,
// so the tests can read the controls exactly as start-up leaves them.
struct Program
{
    explicit Program(const App::Variant& variant) : tool(variant, shell, Link::PortDirectory({})) {}
    // Declared before tool because members are built in declaration order and the tool's
    // constructor is handed this shell.
    App::ScriptedShell shell;
    Tavrik::Tool tool;

    // "index:caption" of every member of a button array.
    QStringList buttons(const char* array)
    {
        QStringList found;
        // Probes indices 0 to 15 and lists only those whose control is a Button, so a hole in an
        // array leaves no entry; on G2, for example, Cmd_DASP_R has no 7 or 9 and yields eight
        // entries.
        for (int index = 0; index < 16; ++index) {
            const QString name = Controls::indexedName(QString::fromLatin1(array), index);
            if (const auto* button = dynamic_cast<const Controls::Button*>(tool.controls().resolve(name)))
                found << QString::number(index) + QLatin1Char(':') + button->caption();
        }
        return found;
    }
    QStringList captions(const QString& strip) { return tool.controls().get<Controls::TabStrip>(strip).captions(); }
};

// Builds the expected "index:caption" list for captions that end in their own index;
// numbered("W-Page", {0, 1}) gives "0:W-Page0" and "1:W-Page1".
QStringList numbered(const char* caption, std::initializer_list<int> indices)
{
    QStringList list;
    for (const int index : indices)
        list << QString::number(index) + QLatin1Char(':') + QString::fromLatin1(caption) + QString::number(index);
    return list;
}

TEST(PageButtons, EachProgramHasItsOwnButtons)
{
    Program g2(Programs::g2Variant());
    Program g1(Programs::g1Variant());
    const QStringList allDasp = numbered("W-Page", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    EXPECT_EQ(g2.buttons("Cmd_DASP_W"), allDasp);
    EXPECT_EQ(g1.buttons("Cmd_DASP_W"), allDasp);
    // On G2 the R-Page button at index 6 carries the caption of page 9, so it cannot be written
    // with numbered alone.
    EXPECT_EQ(g2.buttons("Cmd_DASP_R"),
              numbered("R-Page", {0, 1, 2, 3, 4, 5}) + QStringList{"6:R-Page9"} + numbered("R-Page", {8, 10}));
    EXPECT_EQ(g1.buttons("Cmd_DASP_R"), numbered("R-Page", {0, 1, 2, 3, 4, 5, 8, 9, 10}));
    EXPECT_EQ(g2.buttons("Cmd_ROMP_W"), numbered("W-Page", {0, 1, 2, 3, 4, 5, 6, 7, 9, 10}));
    EXPECT_EQ(g1.buttons("Cmd_ROMP_W"), numbered("W-Page", {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11}));
    EXPECT_EQ(g2.buttons("Cmd_ROMP_R"), numbered("R-Page", {0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(g1.buttons("Cmd_ROMP_R"), numbered("R-Page", {0, 1, 2, 3, 4, 5, 11}));

    // The DSSS and code-page buttons of forms 4 to 6 are the same in both programs.
    for (Program* program : {&g2, &g1}) {
        EXPECT_EQ(program->buttons("Form4.Cmd_DSSS_W"), allDasp);
        EXPECT_EQ(program->buttons("Form6.Cmd_DSSS_W"), numbered("W-Page", {0, 1, 2, 3, 4, 5}));
        EXPECT_EQ(program->buttons("Form4.Cmd_CodeI_R"),
                  (QStringList{"0:R", "4:R", "5:R", "6:R", "7:R", "8:R", "9:R", "10:R"}));
        EXPECT_EQ(program->buttons("Form5.Cmd_CodeI_R"), (QStringList{"0:R", "1:R", "2:R", "3:R", "4:R", "5:R"}));
        EXPECT_EQ(program->buttons("Form6.Cmd_CodeI_R"), numbered("R-Page", {0, 2, 3, 4, 5}));
        const auto& controls = program->tool.controls();
        // Form5 has a button and a label at index 7 that exist but stay hidden, while Form4's
        // label at index 7 is shown.
        EXPECT_FALSE(controls.get<Controls::Button>("Form5.Cmd_DSSS_W(7)").isVisible());
        EXPECT_FALSE(controls.get<Controls::Label>("Form5.Lbl_DSSS(7)").isVisible());
        EXPECT_TRUE(controls.get<Controls::Label>("Form4.Lbl_DSSS(7)").isVisible());
    }
    // Only G1 declares an eleventh ROMP label; on G2 a lookup by name throws instead of returning
    // nothing.
    EXPECT_THROW(g2.tool.controls().control("Lbl_ROMP(11)"), std::logic_error);
    EXPECT_EQ(g1.tool.controls().get<Controls::Label>("Lbl_ROMP(11)").name(), QStringLiteral("Lbl_ROMP(11)"));
}

TEST(PageButtons, TabStripsOfThePagesAndTheForms)
{
    Program g2(Programs::g2Variant());
    const QStringList dasp = g2.captions(QStringLiteral("SSTab_DASP"));
    EXPECT_EQ(dasp.size(), 13);
    // The DASP strip has one tab per write page, 0 to 12, so the last caption is DASP12.
    EXPECT_EQ(dasp.last(), QStringLiteral("DASP12"));
    const QStringList romp = g2.captions(QStringLiteral("SSTab_ROMP"));
    EXPECT_EQ(romp.size(), 12);
    EXPECT_EQ(romp.at(8), QStringLiteral("ROMP8"));
    // Form5's tab 7 is captioned "Reserve" rather than with a page number; the code page 20 behind
    // it has no fields.
    EXPECT_EQ(g2.captions(QStringLiteral("Form5.SSTab_Pages")),
              (QStringList{"Code II_P0", "DSSS13_P1", "DSSS14_P2", "DSSS15_P3", "DSSS16_P4", "DSSS17_P5", "EXT1_P6",
                           "Reserve", "EXT2_P8", "EXT3_P9", "EXT4_P10", "EXT5_P11", "EXT6_P12"}));
    EXPECT_EQ(g2.captions(QStringLiteral("Form4.SSTab_Pages")).at(9), QStringLiteral("DSSS9_P9"));
    EXPECT_EQ(g2.captions(QStringLiteral("Form6.SSTab_Pages")),
              (QStringList{"Code III_P0", "EXT7_P1", "EXT8_P2", "EXT9_P3", "EXT10_P4", "EXT11_P5"}));
    // The DSSS9 block is split into two tabs of 16 numbers each.
    EXPECT_EQ(g2.captions(QStringLiteral("Form4.SSTab_DSSS9")), (QStringList{"0-15", "16-31"}));
}

} // namespace

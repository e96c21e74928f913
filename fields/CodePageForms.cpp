/*
 * Builds the code-page windows from one table of forms, each naming a code register, its tab
 * captions and the pages that have a read button. That table drives the control declarations, the
 * lookup of a page's label and buttons, and the wiring of the buttons to the writer and the
 * reader. Every page of a form gets a write button; only the listed pages get a read button.
 */
#include "fields/CodePageForms.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "fields/PageLayout.h"

#include <vector>

namespace Tavrik::Fields {

namespace {

using PageLayout::onWindow;

struct ReadButton
{
    int page;
    const char* caption;
};

struct Form
{
    int reg;
    const char* captions; // tab captions in page order, separated by '|'
    std::vector<ReadButton> reads;
};

constexpr int ReservedPage = 7; // page 7 of 0x21

std::vector<Form> forms()
{
    // The number of tab captions sets how many pages, and so how many write buttons, each form
    // has.
    return {
        {Registers::CodeIRegister,
         "Code I_P0|DSSS1_P1|DSSS2_P2|DSSS3_P3|DSSS4_P4|DSSS5_P5|DSSS6_P6|DSSS7_P7|DSSS8_P8|DSSS9_P9|DSSS10_P10|"
         "DSSS11_P11|DSSS12_P12",
         {{0, "R"}, {4, "R"}, {5, "R"}, {6, "R"}, {7, "R"}, {8, "R"}, {9, "R"}, {10, "R"}}},
        {Registers::CodeIIRegister,
         "Code II_P0|DSSS13_P1|DSSS14_P2|DSSS15_P3|DSSS16_P4|DSSS17_P5|EXT1_P6|Reserve|EXT2_P8|EXT3_P9|EXT4_P10|"
         "EXT5_P11|EXT6_P12",
         {{0, "R"}, {1, "R"}, {2, "R"}, {3, "R"}, {4, "R"}, {5, "R"}}},
        {Registers::CodeIIIRegister,
         "Code III_P0|EXT7_P1|EXT8_P2|EXT9_P3|EXT10_P4|EXT11_P5",
         {{0, "R-Page0"}, {2, "R-Page2"}, {3, "R-Page3"}, {4, "R-Page4"}, {5, "R-Page5"}}},
    };
}

QString writeButton(int reg, int page)
{
    // The page index goes into the name and the register's window qualifies it, so the same page
    // on two forms gives two different names.
    return onWindow(reg, Controls::indexedName(QStringLiteral("Cmd_DSSS_W"), page));
}

QString readButton(int reg, int page)
{
    return onWindow(reg, Controls::indexedName(QStringLiteral("Cmd_CodeI_R"), page));
}

QStringList tabCaptions(const Form& form)
{
    return QString::fromLatin1(form.captions).split(QLatin1Char('|'));
}

} // namespace

void appendCodePageDeclarations(std::vector<Controls::Declaration>& declarations)
{
    using Controls::Kind;
    for (const Form& form : forms()) {
        const QString window = PageLayout::codeWindow(form.reg);
        // The strip's caption is the whole '|'-separated caption string, as Declaration expects
        // for tab strips.
        declarations.push_back({PageLayout::codeStrip(form.reg), Kind::TabStrip, QString::fromLatin1(form.captions),
                                window});
        for (int page = 0; page < int(tabCaptions(form).size()); ++page)
            declarations.push_back({writeButton(form.reg, page), Kind::Button, QStringLiteral("W-Page%1").arg(page),
                                    window});
        for (const ReadButton& button : form.reads)
            declarations.push_back({readButton(form.reg, button.page), Kind::Button,
                                    QString::fromLatin1(button.caption), window});
    }
    // One more strip, not tied to a form, is declared on the window that owns its name.
    declarations.push_back({PageLayout::dsss9Strip(), Kind::TabStrip, QStringLiteral("0-15|16-31"),
                            PageLayout::windowOf(PageLayout::dsss9Strip())});
}

std::array<QString, 3> codePageControlNames(int reg, int page, App::Board board)
{
    std::array<QString, 3> names{
        PageLayout::labelName(FieldBank::CodePage, PageLayout::codeEntry(reg, page), board), QString(), QString()};
    for (const Form& form : forms()) {
        if (form.reg != reg)
            continue;
        if (page >= 0 && page < int(tabCaptions(form).size()))
            names[1] = writeButton(reg, page);
        for (const ReadButton& button : form.reads)
            if (button.page == page)
                names[2] = readButton(reg, page);
    }
    return names;
}

void addCodePageForms(Controls::ControlSet& controls, PageWriter& writer, PageReader& reader, App::Board board)
{
    for (const Form& form : forms()) {
        auto& window = controls.get<Controls::Label>(PageLayout::codeWindow(form.reg));
        // The window is looked up as a Label, and the handlers below check its enabled state on
        // each click.
        window.setEnabled(board == App::Board::G1);
        // A click reaches a button only while its window takes input.
        for (int page = 0; page < int(tabCaptions(form).size()); ++page) {
            const int entry = PageLayout::codeEntry(form.reg, page);
            // The handler captures the window and the writer by reference, so both must outlive
            // the button. It checks the window on every click, so a later enabling or disabling
            // takes effect.
            controls.get<Controls::Button>(writeButton(form.reg, page)).onClick([&window, &writer, entry] {
                if (window.isEnabled())
                    writer.Cmd_DSSS_W(entry);
            });
        }
        for (const ReadButton& button : form.reads) {
            const int entry = PageLayout::codeEntry(form.reg, button.page);
            controls.get<Controls::Button>(readButton(form.reg, button.page)).onClick([&window, &reader, entry] {
                if (window.isEnabled())
                    reader.Cmd_DSSS_R(entry);
            });
        }
    }

    // The reserved page of the second form keeps its write button and label declared but hidden;
    // that page has no read button.
    const int reserved = Registers::CodeIIRegister;
    controls.get<Controls::Button>(writeButton(reserved, ReservedPage)).setVisible(false);
    controls.get<Controls::Label>(onWindow(reserved, Controls::indexedName(QStringLiteral("Lbl_DSSS"), ReservedPage)))
        .setVisible(false);
}

} // namespace Tavrik::Fields

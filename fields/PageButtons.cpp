/*
 * Declares and wires the DASP and ROMP page controls from one table of button rows, each naming a
 * control array, its caption prefix, its action, the programs it belongs to and the pages it has
 * buttons for. appendPageButtonDeclarations turns the rows of the board's program into the two tab
 * strips and the buttons. pageControlNames looks a page up in the same rows to find its write and
 * read button. addPageButtons makes each button's click run the writer or reader for its page.
 * Because all three walk the same table, a page added to or removed from a row changes its
 * declaration, its lookup and its handler together.
 */
#include "fields/PageButtons.h"

#include "app/ControlTable.h"
#include "controls/Button.h"
#include "controls/TabStrip.h"
#include "fields/PageLayout.h"

#include <algorithm>
#include <functional>

namespace Tavrik::Fields {

namespace {

// The order of these values indexes the actions array in addPageButtons, so both must list the
// actions in the same order.
enum class Action { WriteDasp, ReadDasp, WriteRomp, ReadRomp };

// Buttons of one array, captioned with the prefix and their page.
struct ButtonRow
{
    const char* array;
    const char* prefix;
    Action action;
    App::Programs programs;
    std::vector<int> pages;
};

// Built once on first use and shared by the three functions below; rows with the same array are
// told apart by their programs.
const std::vector<ButtonRow>& buttonRows()
{
    using App::Programs;
    static const std::vector<ButtonRow> rows = {
        {"Cmd_DASP_W", "W-Page", Action::WriteDasp, Programs::Both, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"Cmd_DASP_R", "R-Page", Action::ReadDasp, Programs::G2, {0, 1, 2, 3, 4, 5, 6, 8, 10}},
        {"Cmd_DASP_R", "R-Page", Action::ReadDasp, Programs::G1, {0, 1, 2, 3, 4, 5, 8, 9, 10}},
        {"Cmd_ROMP_W", "W-Page", Action::WriteRomp, Programs::G2, {0, 1, 2, 3, 4, 5, 6, 7, 9, 10}},
        {"Cmd_ROMP_W", "W-Page", Action::WriteRomp, Programs::G1, {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11}},
        {"Cmd_ROMP_R", "R-Page", Action::ReadRomp, Programs::G2, {0, 1, 2, 3, 4, 5}},
        {"Cmd_ROMP_R", "R-Page", Action::ReadRomp, Programs::G1, {0, 1, 2, 3, 4, 5, 11}},
    };
    return rows;
}

// For "DASP" and a count of 13 this gives "DASP0" to "DASP12".
QStringList tabCaptions(const char* prefix, int count)
{
    QStringList captions;
    for (int page = 0; page < count; ++page)
        captions << QString::fromLatin1(prefix) + QString::number(page);
    return captions;
}

} // namespace

void appendPageButtonDeclarations(std::vector<Controls::Declaration>& declarations, App::Board board)
{
    // Both strips and every button go into the window of the DASP strip.
    const QString window = PageLayout::windowOf(PageLayout::DaspStrip);
    declarations.push_back({PageLayout::DaspStrip, Controls::Kind::TabStrip,
                            tabCaptions("DASP", PageLayout::pageCount(FieldBank::DaspPage)).join(QLatin1Char('|')),
                            window});
    declarations.push_back({PageLayout::RompStrip, Controls::Kind::TabStrip,
                            tabCaptions("ROMP", PageLayout::pageCount(FieldBank::RompPage)).join(QLatin1Char('|')),
                            window});
    for (const ButtonRow& row : buttonRows()) {
        // Rows of the other board's program are neither declared nor wired.
        if (!App::inProgram(row.programs, board))
            continue;
        for (const int page : row.pages) {
            const QString name = Controls::indexedName(QString::fromLatin1(row.array), page);
            // The newer board's button of DASP page 6 is captioned as if it read page 9.
            const bool asPage9 = board == App::Board::G2 && row.action == Action::ReadDasp && page == 6;
            // Only the caption changes: the control's name keeps index 6, so addPageButtons still
            // reads page 6 with it.
            declarations.push_back({name, Controls::Kind::Button,
                                    QString::fromLatin1(row.prefix) + QString::number(asPage9 ? 9 : page), window});
        }
    }
}

std::array<QString, 3> pageControlNames(FieldBank bank, int page, App::Board board)
{
    const bool dasp = bank == FieldBank::DaspPage;
    // The label name is always filled; the write and read slots are filled only from rows that
    // list the page.
    std::array<QString, 3> names{PageLayout::labelName(bank, page, board), QString(), QString()};
    for (const ButtonRow& row : buttonRows()) {
        const bool write = row.action == Action::WriteDasp || row.action == Action::WriteRomp;
        // True when the row acts on the same bank as asked for, DASP rows for DASP, ROMP rows for
        // ROMP.
        const bool ofBank = dasp == (row.action == Action::WriteDasp || row.action == Action::ReadDasp);
        // Slot 1 takes a write button and slot 2 a read button. For the G2 board, ROMP page 11
        // keeps both slots empty because its G2 rows stop at page 10, and DASP page 7 gets a write
        // button but no read button.
        if (ofBank && App::inProgram(row.programs, board)
            && std::find(row.pages.begin(), row.pages.end(), page) != row.pages.end())
            names[write ? 1 : 2] = Controls::indexedName(QString::fromLatin1(row.array), page);
    }
    return names;
}

void addPageButtons(Controls::ControlSet& controls, PageWriter& writer, PageReader& reader, App::Board board)
{
    // Indexed by int(Action). The writer and reader are captured by reference, so they must
    // outlive the buttons.
    const std::function<void(int)> actions[] = {
        [&writer](int page) { writer.writeDaspPage(page); },
        [&reader](int page) { reader.readDaspPage(page); },
        [&writer](int page) { writer.writeRompPage(page); },
        [&reader](int page) { reader.readRompPage(page); },
    };
    for (const ButtonRow& row : buttonRows()) {
        if (!App::inProgram(row.programs, board))
            continue;
        // Each click handler holds its own copy of the function and the page, so nothing depends
        // on this local array after return.
        const auto& action = actions[int(row.action)];
        // The button must already have been declared by appendPageButtonDeclarations for the same
        // board, since it is fetched by the same indexed name.
        for (const int page : row.pages)
            controls.get<Controls::Button>(Controls::indexedName(QString::fromLatin1(row.array), page))
                .onClick([action, page] { action(page); });
    }
}

} // namespace Tavrik::Fields

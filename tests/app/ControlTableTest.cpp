// The rows of the window tables: arrays element by element, and the programs that have each row.
#include "app/ControlTable.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Tavrik;
using App::Programs;
using Controls::Kind;

namespace {

// Cmd_Strobe's count of 3 with three '|'-separated captions gives Cmd_Strobe(0)=Sleep to
// Cmd_Strobe(2)=Standby. Label_MapValue's count of 2 with one caption gives two elements that are
// both captioned Value. The two Combo_comport rows differ only in their program.
const App::ControlRow Rows[] = {
    {"Form1", Kind::Window},
    {"Cmd_Strobe", Kind::Button, "Sleep|Idle|Standby", Programs::Both, 3},
    {"Label_MapValue", Kind::Label, "Value", Programs::Both, 2},
    {"Combo_comport(0)", Kind::ComboBox, "", Programs::G2},
    {"Combo_comport", Kind::ComboBox, "", Programs::G1},
};

// "name=caption@window" of each declaration.
QStringList declared(App::Board board)
{
    std::vector<Controls::Declaration> declarations;
    // The window name and the rows go in together, and the board decides which rows limited to one
    // program are included.
    App::appendDeclarations(declarations, {"Form1", Rows}, board);
    QStringList lines;
    for (const Controls::Declaration& declaration : declarations)
        lines << declaration.name + QLatin1Char('=') + declaration.caption + QLatin1Char('@') + declaration.window;
    return lines;
}

} // namespace

TEST(ControlTable, ArraysGiveOneControlPerElementAndEachProgramItsOwnRows)
{
    const QStringList shared = {"Form1=@Form1",         "Cmd_Strobe(0)=Sleep@Form1",   "Cmd_Strobe(1)=Idle@Form1",
                                "Cmd_Strobe(2)=Standby@Form1", "Label_MapValue(0)=Value@Form1",
                                "Label_MapValue(1)=Value@Form1"};
    // The shared rows come first, in table order. Each board then adds only its own combo row: G2
    // adds the element name and G1 the plain name.
    EXPECT_EQ(declared(App::Board::G2), shared + QStringList{"Combo_comport(0)=@Form1"});
    EXPECT_EQ(declared(App::Board::G1), shared + QStringList{"Combo_comport=@Form1"});
}

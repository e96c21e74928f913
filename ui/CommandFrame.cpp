/*
 * Builds the "Command" frame of the register page as a grid of named controls, created and bound
 * through ControlFrame. The tool's board variant chooses the control names: the older board (isG1)
 * uses plain names, the other uses the "(0)" forms of Init RF, the port combo and Auto Scan. Only
 * the older board gets the extra rows with Generate Config, the TX index and OTP. A nested
 * "CommPort" frame holds the port controls under the command buttons.
 */
#include "ui/CommandFrame.h"

#include "tool/Tool.h"
#include "ui/ControlWidgets.h"

#include <QGridLayout>
#include <QLineEdit>

namespace Tavrik::Ui {

namespace {

const QString BurstButton = QStringLiteral("Command_BurstTX");

// The name of the strobe button at `index`, as Controls::indexedName forms it from "Cmd_Strobe".
// The table below places eight strobes, indices 0 to 7.
QString strobe(int index)
{
    return Controls::indexedName(QStringLiteral("Cmd_Strobe"), index);
}

} // namespace

CommandFrame::CommandFrame(Tavrik::Tool& tool, QWidget* parent)
    : ControlFrame(QStringLiteral("Command"), tool.controls(), parent)
{
    // Read once so that every name chosen below follows the same variant.
    const bool g1 = tool.variant().isG1();
    addCells({
        {QStringLiteral("Cmd_loadall"), 0, 0},
        {QStringLiteral("Cmd_Reset"), 0, 1},
        {g1 ? QStringLiteral("Cmd_InitRF") : QStringLiteral("Cmd_InitRF(0)"), 0, 2},
        {strobe(0), 1, 0},
        {strobe(1), 1, 1},
        {strobe(2), 1, 2},
        {strobe(3), 2, 0},
        {strobe(4), 2, 1},
        {strobe(5), 2, 2},
        {strobe(6), 3, 0},
        {strobe(7), 3, 1},
        {QStringLiteral("Cmd_DSleep"), 4, 0},
        {QStringLiteral("Command_DSleepText"), 4, 1},
        // The burst button beside "FR Rst".
        {BurstButton, 3, 2},
    });

    auto* commPort = new ControlFrame(QStringLiteral("CommPort"), tool.controls(), this);
    commPort->add(g1 ? QStringLiteral("Combo_comport") : QStringLiteral("Combo_comport(0)"), 0, 0);
    commPort->add(g1 ? QStringLiteral("Cmd_AutoScan") : QStringLiteral("Cmd_AutoScan(0)"), 0, 1);
    // Row 5, spanning all three columns, so the port combo and Auto Scan sit under the whole
    // button grid.
    addWidget(commPort, 5, 0, 1, 3);

    // The older board has no quick configuration page: its TX index sits here.
    if (g1) {
        add(QStringLiteral("Cmd_GenerateConfig"), 4, 2);
        addCaption(QStringLiteral("Tx Index"), 6, 0);
        add(QStringLiteral("Text_IDIndex"), 6, 1)->setMaximumWidth(48);
        add(QStringLiteral("Cmd_OTP"), 7, 0);
        add(QStringLiteral("Command_OTPText"), 7, 1);
    }
    // A stretching empty row after the last one used keeps the cells packed at the top when the
    // frame is taller than its contents.
    grid()->setRowStretch(grid()->rowCount(), 1);
}

} // namespace Tavrik::Ui

/*
 * Lays out the "Frequency Setup" frame as a two-column grid: three fixed caption and field pairs
 * in rows 0 to 2, then one row for each frequency-plan value from row 3 on.
 */
#include "ui/FrequencySetupFrame.h"

#include "rf/FrequencyPlan.h"

#include <QGridLayout>

namespace Tavrik::Ui {

FrequencySetupFrame::FrequencySetupFrame(const Controls::ControlSet& controls, QWidget* parent)
    : ControlFrame(QStringLiteral("Frequency Setup"), controls, parent)
{
    addCells({
        {{}, 0, 0, 1, 1, QStringLiteral("Crystal Freq(MHz)")},
        {QStringLiteral("Text_CrystalFreq"), 0, 1},
        {{}, 1, 0, 1, 1, QStringLiteral("Comp. Freq(MHz)")},
        {QStringLiteral("Text_CompFreq"), 1, 1},
        {{}, 2, 0, 1, 1, QStringLiteral("RF Base Freq(MHz)")},
        {QStringLiteral("Text_RFBaseFreq"), 2, 1},
    });
    // The plan's results, each under its fixed caption.
    int row = 3;
    // Rows follow the order valueLabels gives; each label's name picks the control beside its
    // caption.
    for (const Rf::PlanLabel& label : Rf::FrequencyPlan::valueLabels()) {
        addCaption(QString::fromLatin1(label.caption), row, 0);
        add(QString::fromLatin1(label.name), row, 1);
        ++row;
    }
    grid()->setColumnMinimumWidth(1, 70);
    // The stretch goes on the empty row below the last, so the filled rows stay at the top.
    grid()->setRowStretch(grid()->rowCount(), 1);
}

} // namespace Tavrik::Ui

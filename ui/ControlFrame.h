#pragma once
// A titled frame whose controls are placed on a grid by control name.
#include "controls/ControlSet.h"

#include <QGroupBox>

class QGridLayout;

namespace Tavrik::Ui {

class ControlFrame : public QGroupBox
{
    Q_OBJECT
public:
    // One placement of a frame's layout: a control name, or a fixed caption when `caption` is set.
    struct Cell
    {
        QString name;
        int row = 0;
        int column = 0;
        int rowSpan = 1;
        int columnSpan = 1;
        QString caption = {};
    };

    ControlFrame(const QString& title, const Controls::ControlSet& controls, QWidget* parent);

    // Creates and binds the control's widget at the cell (see createControlWidget).
    QWidget* add(const QString& name, int row, int column, int rowSpan = 1, int columnSpan = 1);
    // A fixed caption of the frame.
    QWidget* addCaption(const QString& text, int row, int column, int rowSpan = 1, int columnSpan = 1);
    // Any widget, e.g. a nested frame.
    void addWidget(QWidget* widget, int row, int column, int rowSpan = 1, int columnSpan = 1);
    // Every cell of a table, in order.
    void addCells(const QList<Cell>& cells);

    QGridLayout* grid() const { return m_grid; }
    const Controls::ControlSet& controls() const { return m_controls; }

private:
    const Controls::ControlSet& m_controls;
    QGridLayout* m_grid;
};

} // namespace Tavrik::Ui

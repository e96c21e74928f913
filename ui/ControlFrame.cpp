/*
 * A group box with a grid layout in which widgets are placed by row and column. add() makes the
 * bound widget of a named control from the frame's control set, addCaption() a plain label, and
 * addWidget() places a widget made elsewhere. addCells() lays out a whole table of cells with
 * these.
 */
#include "ui/ControlFrame.h"

#include "ui/ControlWidgets.h"

#include <QGridLayout>
#include <QLabel>

namespace Tavrik::Ui {

// Handing the box to the grid's constructor makes the grid its layout. The control set is held by
// reference and must outlive the frame.
ControlFrame::ControlFrame(const QString& title, const Controls::ControlSet& controls, QWidget* parent)
    : QGroupBox(title, parent), m_controls(controls), m_grid(new QGridLayout(this))
{
    m_grid->setContentsMargins(6, 4, 6, 6);
    m_grid->setSpacing(4);
}

QWidget* ControlFrame::add(const QString& name, int row, int column, int rowSpan, int columnSpan)
{
    // Throws std::logic_error, before anything reaches the grid, for a name that is not a control
    // or that names a window.
    QWidget* widget = createControlWidget(m_controls, name, this);
    m_grid->addWidget(widget, row, column, rowSpan, columnSpan);
    return widget;
}

QWidget* ControlFrame::addCaption(const QString& text, int row, int column, int rowSpan, int columnSpan)
{
    auto* label = new QLabel(text, this);
    m_grid->addWidget(label, row, column, rowSpan, columnSpan);
    return label;
}

void ControlFrame::addWidget(QWidget* widget, int row, int column, int rowSpan, int columnSpan)
{
    m_grid->addWidget(widget, row, column, rowSpan, columnSpan);
}

// The cells are placed in list order. A cell with a caption becomes a label, and its name is not
// looked up.
void ControlFrame::addCells(const QList<Cell>& cells)
{
    for (const Cell& cell : cells) {
        if (!cell.caption.isEmpty())
            addCaption(cell.caption, cell.row, cell.column, cell.rowSpan, cell.columnSpan);
        else
            add(cell.name, cell.row, cell.column, cell.rowSpan, cell.columnSpan);
    }
}

} // namespace Tavrik::Ui

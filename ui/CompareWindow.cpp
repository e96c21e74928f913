/*
 * Shows, row by row, each register and page as held in the image, as read from the chip and, once
 * a .cfg file is opened, as saved in that file. The rows and their values come from a ChipCompare
 * that the window owns and builds from the tool's services. Each of Read All, Write differences
 * and opening a file asks ChipCompare to act and then rebuilds the table with fill(), which also
 * sets the column widths, the state of the write button and the summary line. Reads and writes run
 * with the action recorder paused.
 */
#include "ui/CompareWindow.h"

#include "app/ActionRecorder.h"
#include "compare/ChipCompare.h"
#include "fields/FieldEditor.h"
#include "tool/Tool.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Tavrik::Ui {

namespace {

// The order of the columns: it matches the header labels and the cells built for each row, and
// ColumnCount sizes both the table and that array.
enum Column { RegisterColumn, ImageColumn, ChipColumn, FileColumn, FieldsColumn, ColumnCount };

// A row that differs from the image, or whose read failed, is tinted as a whole. A difference with
// the file only tints the File cell. Status rows get grey text.
const QColor DifferenceColor(0xFF, 0xE0, 0xE0);
const QColor FileDifferenceColor(0xFF, 0xF0, 0xC0);
const QColor StatusColor(0x80, 0x80, 0x80);

// A cell that can be selected but not edited, because the flags leave out Qt::ItemIsEditable.
QTableWidgetItem* item(const QString& text)
{
    auto* cell = new QTableWidgetItem(text);
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return cell;
}

} // namespace

// The compare engine is made from the tool's registers, field catalogue, connection and other
// services, and lives as long as the window.
CompareWindow::CompareWindow(Tavrik::Tool& tool, QWidget* owner)
    : QWidget(owner, Qt::Window), m_tool(tool),
      m_compare(std::make_unique<Compare::ChipCompare>(tool.registers(), tool.fields().catalogue(), tool.connection(),
                                                       tool.shell(), tool.reporting(), tool.commands(),
                                                       tool.pageWriter(), tool.dispatcher()))
{
    setObjectName(QStringLiteral("CompareWindow"));
    m_compare->setProgressForm(&tool.progressForm());
    setWindowTitle(QStringLiteral("Compare"));

    auto* read = new QPushButton(QStringLiteral("Read All"), this);
    read->setObjectName(QStringLiteral("CompareReadAll"));
    m_write = new QPushButton(QStringLiteral("Write differences"), this);
    m_write->setObjectName(QStringLiteral("CompareWriteDifferences"));
    auto* open = new QPushButton(QStringLiteral("Open .cfg ..."), this);
    open->setObjectName(QStringLiteral("CompareOpenConfig"));
    m_onlyDifferences = new QCheckBox(QStringLiteral("Only differences"), this);
    m_onlyDifferences->setObjectName(QStringLiteral("CompareOnlyDifferences"));
    m_summary = new QLabel(QStringLiteral("Read All reads the chip's registers and pages."), this);
    m_summary->setObjectName(QStringLiteral("CompareSummary"));

    m_table = new QTableWidget(0, ColumnCount, this);
    m_table->setObjectName(QStringLiteral("CompareTable"));
    m_table->setHorizontalHeaderLabels(
        {QStringLiteral("Register"), QStringLiteral("Image"), QStringLiteral("Chip"), QStringLiteral("File"),
         QStringLiteral("Fields that differ")});
    m_table->verticalHeader()->hide();
    // Rows are as tall as one line of the font plus 6 pixels.
    m_table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setWordWrap(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(read);
    buttons->addWidget(m_write);
    buttons->addWidget(open);
    buttons->addWidget(m_onlyDifferences);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_table);
    layout->addWidget(m_summary);
    resize(900, 560);

    connect(read, &QPushButton::clicked, this, &CompareWindow::readAll);
    connect(m_write, &QPushButton::clicked, this, &CompareWindow::writeDifferences);
    // A lambda, because clicked() hands over a bool that cannot fill the path. Calling with the
    // empty default path opens the file dialog.
    connect(open, &QPushButton::clicked, this, [this] { openConfig(); });
    connect(m_onlyDifferences, &QCheckBox::toggled, this, &CompareWindow::fill);
    // Filled at once, so the image column shows before any Read All.
    fill();
}

CompareWindow::~CompareWindow() = default;

void CompareWindow::readAll()
{
    // Not an action of a recorded session, nor is the refusal it may show or its Cancel.
    const App::ActionRecorder::Pause pause(m_tool.recorder());
    m_compare->readAll();
    fill();
}

void CompareWindow::writeDifferences()
{
    const App::ActionRecorder::Pause pause(m_tool.recorder());
    // The table is rebuilt before the button is turned off, because fill() would turn it back on
    // while the differences it knows of remain.
    const int writes = m_compare->writeDifferences();
    fill();
    // The chip's column is from before the writes: the next Read All tells what differs now.
    m_write->setEnabled(false);
    // With no writes sent, fill()'s summary stays. For example, 3 writes with 1 refused reads "3
    // writes sent, 1 refused; Read All to check the chip again."
    if (writes > 0) {
        const int failed = m_compare->failedWrites();
        m_summary->setText(QStringLiteral("%1 %2 sent%3; Read All to check the chip again.")
                               .arg(writes)
                               .arg(writes == 1 ? QStringLiteral("write") : QStringLiteral("writes"))
                               .arg(failed > 0 ? QStringLiteral(", %1 refused").arg(failed) : QString()));
    }
}

// An empty path asks the user for one. If the dialog is cancelled the path stays empty and nothing
// changes.
void CompareWindow::openConfig(const QString& given)
{
    QString path = given;
    if (path.isEmpty())
        path = QFileDialog::getOpenFileName(this, QStringLiteral("Open"), QString(),
                                            QStringLiteral("cfg Files (*.cfg);;All Files (*)"));
    if (path.isEmpty())
        return;
    QString error;
    // On failure the error is shown and the file name heading the column stays as it was.
    if (!m_compare->openConfig(path, error)) {
        QMessageBox::critical(this, QStringLiteral("Compare"), error);
        return;
    }
    // Only the file name, without its folder, heads the File column and sets its width.
    m_configName = QFileInfo(path).fileName();
    fill();
}

void CompareWindow::fill()
{
    // The image is refreshed first, so the Image column and the differences reflect edits made
    // since the last fill.
    m_compare->refreshImage();
    const auto& rows = m_compare->rows();
    const bool onlyDifferences = m_onlyDifferences->isChecked();
    m_table->setColumnHidden(FileColumn, !m_compare->hasConfig());
    if (m_compare->hasConfig())
        m_table->horizontalHeaderItem(FileColumn)->setText(m_configName);
    // The table is emptied and built again from every row, so the filter and the colours always
    // match the latest rows.
    m_table->setRowCount(0);
    for (const Compare::CompareRow& row : rows) {
        // With the filter on, a row stays only if it differs from the image, failed to read, or
        // differs from the file.
        if (onlyDifferences && !row.differs() && !row.failed() && !row.fileDiffers())
            continue;
        const int line = m_table->rowCount();
        m_table->insertRow(line);
        using Compare::ChipCompare;
        // Status rows list no field differences. A written row is marked in front of its field
        // list.
        QString fields = row.point.status ? QStringLiteral("status read") : m_compare->fieldDifferences(row).join(", ");
        if (row.written)
            fields = QStringLiteral("written  ") + fields;
        const QString chip = row.failed() ? QStringLiteral("fail") : ChipCompare::valueText(row, row.chip);
        QTableWidgetItem* cells[ColumnCount] = {item(row.label), item(ChipCompare::valueText(row, row.image)),
                                                item(chip), item(ChipCompare::valueText(row, row.file)), item(fields)};
        for (int column = 0; column < ColumnCount; ++column) {
            if (row.differs() || row.failed())
                cells[column]->setBackground(DifferenceColor);
            else if (row.fileDiffers() && column == FileColumn)
                cells[column]->setBackground(FileDifferenceColor);
            if (row.point.status)
                cells[column]->setForeground(StatusColor);
            // The table takes ownership of each item.
            m_table->setItem(line, column, cells[column]);
        }
    }
    // The columns keep the width of their widest text of any row; the fields take the rest.
    const QFontMetrics metrics(m_table->font());
    // Each column gets three average character widths beyond its widest text.
    const int padding = 3 * metrics.averageCharWidth();
    int labelWidth = metrics.horizontalAdvance(QStringLiteral("Register"));
    // Measured over all rows, not only the shown ones, so the widths stay put when "Only
    // differences" is toggled.
    for (const Compare::CompareRow& row : rows)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(row.label));
    m_table->setColumnWidth(RegisterColumn, labelWidth + padding);
    // One width for the Image and Chip values, sized to the sample text "0x003F".
    const int valueWidth = metrics.horizontalAdvance(QStringLiteral("0x003F")) + padding;
    m_table->setColumnWidth(ImageColumn, valueWidth);
    m_table->setColumnWidth(ChipColumn, valueWidth);
    m_table->setColumnWidth(FileColumn, std::max(valueWidth, metrics.horizontalAdvance(m_configName) + padding));
    // Writing is offered only while ChipCompare counts a difference.
    m_write->setEnabled(m_compare->differenceCount() > 0);
    // Until some row has been read, the summary keeps the text it had. Afterwards it reads, for
    // example, "4 of 120 registers and pages differ from the image; 2 reads failed."
    const bool read = std::any_of(rows.begin(), rows.end(), [](const auto& row) { return row.read; });
    if (read) {
        QString text = QStringLiteral("%1 of %2 registers and pages differ from the image")
                           .arg(m_compare->differenceCount())
                           .arg(rows.size());
        if (m_compare->failedReads() > 0)
            text += QStringLiteral("; %1 reads failed").arg(m_compare->failedReads());
        m_summary->setText(text + QLatin1Char('.'));
    }
}

} // namespace Tavrik::Ui

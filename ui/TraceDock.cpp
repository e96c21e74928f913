#include "ui/TraceDock.h"

#include "files/AtomicWrite.h"
#include "trace/FrameTrace.h"
#include "trace/TraceTableModel.h"
#include "trace/TraceText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace Tavrik::Ui {

namespace {

constexpr int DockedHeight = 260;
const QSize FloatingSize(900, 360);

} // namespace

TraceDock::TraceDock(Trace::FrameTrace& trace, QMainWindow* window)
    : QDockWidget(QStringLiteral("Trace"), window), m_trace(trace), m_window(window)
{
    // No object names here: those name the controls of the core, and the trace window has none.
    // The table and its model are built the first time the window is opened; hidden, the trace
    // goes on recording without them.
    setAllowedAreas(Qt::BottomDockWidgetArea);
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (m_model)
            m_model->setLive(visible);
        refit();
    });
    connect(this, &QDockWidget::topLevelChanged, this, [this] {
        refit();
        // The view changed its height: the last row stays in sight if it was.
        QTimer::singleShot(0, this, [this] {
            if (m_view && m_follow)
                m_view->scrollToBottom();
        });
    });

    window->addDockWidget(Qt::BottomDockWidgetArea, this);
    // Hidden first: a dock made floating while not hidden comes on screen as a window of its own.
    hide();
    setFloating(true);
    resize(FloatingSize);
}

Trace::TraceTableModel& TraceDock::model()
{
    buildContent();
    return *m_model;
}

QTableView& TraceDock::view()
{
    buildContent();
    return *m_view;
}

void TraceDock::showEvent(QShowEvent* event)
{
    buildContent();
    QDockWidget::showEvent(event);
}

void TraceDock::buildContent()
{
    if (m_model)
        return;
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* bar = new QHBoxLayout;
    auto* copyButton = new QPushButton(QStringLiteral("Copy"), content);
    auto* saveButton = new QPushButton(QStringLiteral("Save as text..."), content);
    auto* clearButton = new QPushButton(QStringLiteral("Clear"), content);
    m_count = new QLabel(content);
    bar->addWidget(copyButton);
    bar->addWidget(saveButton);
    bar->addWidget(clearButton);
    bar->addStretch();
    bar->addWidget(m_count);
    layout->addLayout(bar);

    m_model = new Trace::TraceTableModel(m_trace, this);
    m_model->setLive(isVisible());
    m_view = new QTableView(content);
    m_view->setModel(m_model);
    m_view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setWordWrap(false);
    m_view->setShowGrid(false);
    m_view->setAlternatingRowColors(true);
    // A fixed row height keeps a view of 200,000 rows as cheap as one of twenty.
    QHeaderView* rows = m_view->verticalHeader();
    rows->setVisible(false);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(m_view->fontMetrics().height() + 4);
    QHeaderView* columns = m_view->horizontalHeader();
    const int digit = m_view->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    columns->resizeSection(int(Trace::Column::Time), 14 * digit);
    columns->resizeSection(int(Trace::Column::Direction), 5 * digit);
    columns->resizeSection(int(Trace::Column::Command), 22 * digit);
    columns->resizeSection(int(Trace::Column::Bytes), 40 * digit);
    columns->setStretchLastSection(true);
    layout->addWidget(m_view);
    setWidget(content);
    // Built as the window comes on screen: the table shows with it, not a turn later.
    if (isVisible())
        content->show();

    auto* copyAction = new QAction(QStringLiteral("Copy"), m_view);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_view->addAction(copyAction);
    connect(copyAction, &QAction::triggered, this, &TraceDock::copy);
    connect(copyButton, &QPushButton::clicked, this, &TraceDock::copy);
    connect(saveButton, &QPushButton::clicked, this, &TraceDock::saveAs);
    connect(clearButton, &QPushButton::clicked, this, [this] { m_trace.clear(); });

    // New rows keep the last one in sight unless the user scrolled up to read.
    connect(m_model, &QAbstractItemModel::rowsAboutToBeInserted, this, [this] {
        const QScrollBar* scroll = m_view->verticalScrollBar();
        m_follow = scroll->value() == scroll->maximum();
    });
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] {
        if (m_follow)
            m_view->scrollToBottom();
    });
    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_model, signal, this, &TraceDock::updateCount);
    connect(m_model, &QAbstractItemModel::modelReset, this, &TraceDock::updateCount);
    updateCount();
}

void TraceDock::updateCount()
{
    m_count->setText(QStringLiteral("%1 exchanges").arg(m_model->rowCount() / Trace::RowsPerEntry));
}

void TraceDock::refit()
{
    // The main window has a fixed size: docked below it, the trace gets room of its own.
    const bool docked = !isFloating() && isVisible();
    if (docked && m_baseSize.isEmpty()) {
        m_baseSize = m_window->size();
        m_window->setFixedSize(m_baseSize + QSize(0, DockedHeight));
    } else if (!docked && !m_baseSize.isEmpty()) {
        m_window->setFixedSize(m_baseSize);
        m_baseSize = QSize();
    }
}

void TraceDock::copy()
{
    buildContent();
    m_model->refresh();
    QList<int> rows;
    for (const QModelIndex& index : m_view->selectionModel()->selectedRows())
        rows << index.row();
    if (rows.isEmpty())
        for (int row = 0; row < m_model->rowCount(); ++row)
            rows << row;
    QApplication::clipboard()->setText(m_model->rowsText(rows));
}

std::optional<QString> TraceDock::saveTo(const QString& path) const
{
    return Files::writeFileAtomically(path, Trace::traceText(m_trace).toUtf8());
}

void TraceDock::saveAs()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save trace as text"), QString(),
                                                      QStringLiteral("Text Files (*.txt);;All Files (*)"));
    if (path.isEmpty())
        return;
    if (const auto failed = saveTo(path))
        QMessageBox::warning(this, QStringLiteral("Trace"),
                             QStringLiteral("The trace was not saved to %1:\n%2").arg(path, *failed));
}

} // namespace Tavrik::Ui

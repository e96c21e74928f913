/*
 * Presents the frame trace as table rows, two per entry, and keeps its own count of the entries
 * shown, so the view learns of changes only at refresh. While live, each notice from the trace
 * starts a single-shot timer. refresh then compares exchange numbers: it removes the rows of
 * dropped entries from the top and appends rows for new ones, or it resets the whole model after a
 * clear.
 */
#include "trace/TraceTableModel.h"

#include <algorithm>

namespace Tavrik::Trace {

TraceTableModel::TraceTableModel(FrameTrace& trace, QObject* parent) : QAbstractTableModel(parent), m_trace(trace)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(RefreshMs);
    connect(&m_timer, &QTimer::timeout, this, &TraceTableModel::refresh);
    m_trace.setChangeListener([this] { traceChanged(); });
    // Starts with whatever the trace already holds, numbered by the trace's own exchange count.
    m_first = m_trace.recorded() - m_trace.size();
    m_shown = m_trace.size();
    m_clearings = m_trace.clearings();
}

TraceTableModel::~TraceTableModel()
{
    m_trace.setChangeListener({});
}

void TraceTableModel::traceChanged()
{
    // A timer that is already running absorbs further notices, so a burst of exchanges leads to
    // one refresh per interval.
    if (m_live && !m_timer.isActive())
        m_timer.start();
}

void TraceTableModel::setLive(bool live)
{
    m_live = live;
    if (live)
        refresh();
    else
        m_timer.stop();
}

void TraceTableModel::refresh()
{
    m_timer.stop();
    const qint64 firstHeld = m_trace.recorded() - m_trace.size();
    if (m_trace.clearings() != m_clearings) {
        // Cleared since the last look.
        beginResetModel();
        m_clearings = m_trace.clearings();
        m_first = firstHeld;
        m_shown = m_trace.size();
        endResetModel();
        return;
    }
    // The entries the trace dropped since the last look, capped at those shown. For example, first
    // shown 10 with 5 shown, and the trace now starting at 13, gives 3 dropped, which removes rows
    // 0 to 5.
    const int dropped = int(std::min<qint64>(firstHeld - m_first, m_shown));
    if (dropped > 0) {
        beginRemoveRows({}, 0, dropped * RowsPerEntry - 1);
        m_first += dropped;
        m_shown -= dropped;
        endRemoveRows();
    }
    // With nothing left shown, the numbering restarts at the oldest held entry, so every held
    // entry counts as added.
    if (m_shown == 0)
        m_first = firstHeld;
    const int added = m_trace.size() - m_shown;
    if (added > 0) {
        beginInsertRows({}, m_shown * RowsPerEntry, (m_shown + added) * RowsPerEntry - 1);
        m_shown += added;
        endInsertRows();
    }
}

int TraceTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_shown * RowsPerEntry;
}

int TraceTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

const TraceEntry* TraceTableModel::entryOfRow(int row) const
{
    const qint64 firstHeld = m_trace.recorded() - m_trace.size();
    const qint64 i = m_first - firstHeld + row / RowsPerEntry;
    if (row < 0 || i < 0 || i >= m_trace.size())
        return nullptr;
    return &m_trace.at(int(i));
}

QVariant TraceTableModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    const TraceEntry* entry = entryOfRow(index.row());
    if (!entry)
        return {};
    return cellText(*entry, index.row() % RowsPerEntry, Column(index.column()));
}

QVariant TraceTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    return columnTitle(Column(section));
}

QString TraceTableModel::rowsText(QList<int> rows) const
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    QString text;
    for (const int row : rows)
        if (const TraceEntry* entry = entryOfRow(row))
            text += rowLine(*entry, row % RowsPerEntry) + QLatin1Char('\n');
    return text;
}

} // namespace Tavrik::Trace

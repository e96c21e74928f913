#pragma once
// The trace as a table for a view: two rows per exchange, brought up to the trace at most every
// RefreshMs, so a long sequence of frames costs the view a few updates, not one per frame.
#include "trace/FrameTrace.h"
#include "trace/TraceText.h"

#include <QAbstractTableModel>
#include <QTimer>

namespace Tavrik::Trace {

class TraceTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int RefreshMs = 250;

    explicit TraceTableModel(FrameTrace& trace, QObject* parent = nullptr);
    ~TraceTableModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Brings the rows up to the trace now.
    void refresh();
    // While not live (the view hidden) new exchanges wait in the trace; going live shows them.
    void setLive(bool live);
    bool isLive() const { return m_live; }

    // The rows as text lines, in ascending order, each ended by "\n".
    QString rowsText(QList<int> rows) const;

private:
    void traceChanged();
    // The entry shown in a row; nullptr when the trace dropped it since the last refresh.
    const TraceEntry* entryOfRow(int row) const;

    FrameTrace& m_trace;
    QTimer m_timer;
    qint64 m_first = 0; // exchange number (counted by the trace) of the first entry shown
    int m_shown = 0;    // entries shown
    int m_clearings = 0; // the trace's clearings when the rows were last brought up to it
    bool m_live = true;
};

} // namespace Tavrik::Trace

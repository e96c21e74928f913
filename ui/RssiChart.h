#pragma once
// A live chart of the environment and sync RSSI over time, fed by the packet test.
#include <QElapsedTimer>
#include <QList>
#include <QPointF>
#include <QTimer>
#include <QWidget>

class QLineSeries;
class QValueAxis;

namespace Tavrik::Packet {
class TestLoop;
enum class RssiKind;
} // namespace Tavrik::Packet

namespace Tavrik::Ui {

class RssiChart : public QWidget
{
    Q_OBJECT
public:
    // Points kept per series; older ones scroll out.
    static constexpr int KeptPoints = 400;

    RssiChart(Packet::TestLoop& loop, QWidget* parent);

    // Readings reach the chart at most this often: a redraw of the chart for each of the poll's 25
    // readings a second would cost more than the poll itself.
    static constexpr int RedrawMs = 250;

    // One reading at the given time in seconds (the loop's readings arrive here); drawn with the next
    // redraw.
    void addReading(Packet::RssiKind kind, int value, double seconds);
    // Points of the series, those waiting for the next redraw included.
    int pointCount(Packet::RssiKind kind) const;

private:
    // Puts the waiting readings into the series and moves the time axis.
    void redraw();

    QList<QPointF> m_pendingEnvironment;
    QList<QPointF> m_pendingSync;
    double m_latest = 0;
    QTimer m_redraw;
    QLineSeries* m_environment;
    QLineSeries* m_sync;
    QValueAxis* m_time;
    QElapsedTimer m_clock;
};

} // namespace Tavrik::Ui

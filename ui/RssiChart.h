#pragma once
// A live chart of the environment and sync RSSI over the last 30 seconds, fed by the packet test:
// a legend, the level axis 0 to 255, the time axis in seconds and one line per kind of reading
// (the sync readings marked as points). It paints itself; the readings of a running test redraw it
// at most every RedrawMs.
#include <QPointF>
#include <QTimer>
#include <QElapsedTimer>
#include <QWidget>

#include <deque>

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
    // Readings reach the screen at most this often: a redraw for each of the poll's 25 readings a
    // second would cost more than the poll itself.
    static constexpr int RedrawMs = 250;

    RssiChart(Packet::TestLoop& loop, QWidget* parent);

    // One reading at the given time in seconds (the loop's readings arrive here); drawn with the next
    // redraw.
    void addReading(Packet::RssiKind kind, int value, double seconds);
    // Points of the series.
    int pointCount(Packet::RssiKind kind) const;
    // The seconds the time axis ends at, as last drawn.
    double shownEnd() const { return m_shownEnd; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Moves the time axis to the newest reading and repaints.
    void redraw();

    std::deque<QPointF> m_environment;
    std::deque<QPointF> m_sync;
    double m_latest = 0;
    double m_shownEnd;
    QTimer m_redraw;
    QElapsedTimer m_clock;
};

} // namespace Tavrik::Ui

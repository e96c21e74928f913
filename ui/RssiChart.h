#pragma once
// A live chart of the environment and sync RSSI over time, fed by the packet test.
#include <QElapsedTimer>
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

    // One reading at the given time in seconds (the loop's readings arrive here).
    void addReading(Packet::RssiKind kind, int value, double seconds);
    int pointCount(Packet::RssiKind kind) const;

private:
    QLineSeries* m_environment;
    QLineSeries* m_sync;
    QValueAxis* m_time;
    QElapsedTimer m_clock;
};

} // namespace Tavrik::Ui

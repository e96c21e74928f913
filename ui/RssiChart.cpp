/*
 * Draws the environment and sync RSSI readings of a packet test as two lines over a scrolling
 * 30-second axis. Each reading from the loop's listener lands in one of two deques of (seconds,
 * level) points, trimmed to KeptPoints, and starts a single-shot timer unless it is already
 * running, so every reading within RedrawMs shares one repaint. The timer's redraw moves the axis
 * end to the newest reading and schedules a paint; paintEvent draws the panel, the legend, the
 * level and time grid with labels, and then each series clipped to the plot.
 */
#include "ui/RssiChart.h"

#include "packet/TestLoop.h"

#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <array>

namespace Tavrik::Ui {

namespace {

// Seconds of history the time axis shows.
constexpr double ShownSeconds = 30.0;
// Seven ticks split the 30 seconds into six steps of 5 seconds.
constexpr int TimeTicks = 7;
constexpr std::array<int, 4> LevelTicks = {0, 85, 170, 255};
constexpr int MaximumLevel = 255;
constexpr int MinimumHeight = 260;
constexpr int PreferredWidth = 360;
constexpr int Margin = 10;
constexpr int Gap = 6;
constexpr int MarkerSize = 10;
constexpr double PointRadius = 2.5;

const QColor Grid(0xd8, 0xd8, 0xd8);
const QColor Axis(0x8c, 0x8c, 0x8c);
const QColor Label(0x40, 0x40, 0x40);
const QColor EnvironmentColour(0x20, 0x9f, 0xdf);
const QColor SyncColour(0x99, 0xca, 0x53);

// Holds a reference to a member deque, so a Series is only used within the paintEvent that builds
// it.
struct Series
{
    const std::deque<QPointF>& points;
    QString name;
    QColor colour;
    bool marked;
};

// Drops the oldest points first, as points are appended in arrival order.
void keepLast(std::deque<QPointF>& points)
{
    while (points.size() > size_t(RssiChart::KeptPoints))
        points.pop_front();
}

} // namespace

// The axis shows 0 to 30 seconds until a reading is newer than that.
RssiChart::RssiChart(Packet::TestLoop& loop, QWidget* parent) : QWidget(parent), m_shownEnd(ShownSeconds)
{
    setMinimumHeight(MinimumHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_redraw.setSingleShot(true);
    m_redraw.setInterval(RedrawMs);
    connect(&m_redraw, &QTimer::timeout, this, &RssiChart::redraw);
    m_clock.start();
    // The listener keeps only a guarded pointer, so a reading that arrives after the chart is
    // destroyed is dropped.
    QPointer<RssiChart> self(this);
    loop.addRssiListener([self](Packet::RssiKind kind, int value) {
        if (self)
            self->addReading(kind, value, double(self->m_clock.elapsed()) / 1000.0);
    });
}

QSize RssiChart::sizeHint() const
{
    return {PreferredWidth, MinimumHeight};
}

QSize RssiChart::minimumSizeHint() const
{
    // At least wide enough for seven "00 s" labels side by side.
    return {fontMetrics().horizontalAdvance(QStringLiteral("00 s")) * TimeTicks, MinimumHeight};
}

void RssiChart::addReading(Packet::RssiKind kind, int value, double seconds)
{
    // Every kind other than Sync goes to the environment series.
    std::deque<QPointF>& points = kind == Packet::RssiKind::Sync ? m_sync : m_environment;
    points.emplace_back(seconds, value);
    keepLast(points);
    // An earlier time arriving late never moves the axis back.
    m_latest = std::max(m_latest, seconds);
    // A running timer is not restarted, so a steady stream of readings still repaints every
    // RedrawMs instead of postponing the repaint indefinitely.
    if (!m_redraw.isActive())
        m_redraw.start();
}

int RssiChart::pointCount(Packet::RssiKind kind) const
{
    return int((kind == Packet::RssiKind::Sync ? m_sync : m_environment).size());
}

void RssiChart::redraw()
{
    // The last ShownSeconds, the newest reading at the right edge.
    m_shownEnd = std::max(m_latest, ShownSeconds);
    update();
}

void RssiChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const QRect panel = rect().adjusted(Gap, Gap, -Gap, -Gap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(panel, 4, 4);
    // Antialiasing is on only for the rounded corners; the grid lines are drawn sharp.
    painter.setRenderHint(QPainter::Antialiasing, false);

    const QFontMetrics metrics = fontMetrics();
    const std::array<Series, 2> series = {Series{m_environment, QStringLiteral("Env. RSSI"), EnvironmentColour, false},
                                          Series{m_sync, QStringLiteral("Sync. RSSI"), SyncColour, true}};

    // The legend, centred above the plot.
    int legendWidth = 0;
    for (const Series& one : series)
        legendWidth += MarkerSize + Gap / 2 + metrics.horizontalAdvance(one.name) + 2 * Gap;
    int x = panel.center().x() - legendWidth / 2;
    const int legendY = panel.top() + Margin;
    for (const Series& one : series) {
        painter.fillRect(QRect(x, legendY + (metrics.height() - MarkerSize) / 2, MarkerSize, MarkerSize), one.colour);
        painter.setPen(Axis);
        painter.setBrush(Qt::NoBrush);
        // One pixel smaller than the fill, as an outlined rectangle covers one pixel more than its
        // size.
        painter.drawRect(QRect(x, legendY + (metrics.height() - MarkerSize) / 2, MarkerSize - 1, MarkerSize - 1));
        x += MarkerSize + Gap / 2;
        painter.setPen(Label);
        painter.drawText(QPoint(x, legendY + metrics.ascent()), one.name);
        x += metrics.horizontalAdvance(one.name) + 2 * Gap;
    }

    // The plot: levels on the left, seconds below.
    const int levelWidth = metrics.horizontalAdvance(QString::number(MaximumLevel));
    // Left room for the widest level label and a gap, top room below the legend, right room for
    // half of a centred tick label, bottom room for a line of tick labels.
    const QRect plot(QPoint(panel.left() + Margin + levelWidth + Gap, legendY + metrics.height() + 2 * Gap),
                     QPoint(panel.right() - Margin - metrics.horizontalAdvance(QStringLiteral("00 s")) / 2,
                            panel.bottom() - Margin - metrics.height() - Gap));
    // In a widget too small for a plot only the legend is drawn.
    if (plot.width() < 2 || plot.height() < 2)
        return;
    const double start = m_shownEnd - ShownSeconds;
    // Linear in both axes: with the plot at x 50, 300 wide and start 12.7, a reading at 27.7 s
    // lands at 50 + 15 / 30 × 300 = 200; level 255 lands on the top edge, 0 on the bottom.
    const auto toScreen = [&](const QPointF& point) {
        return QPointF(plot.left() + (point.x() - start) / ShownSeconds * plot.width(),
                       plot.bottom() - point.y() / MaximumLevel * plot.height());
    };

    for (const int level : LevelTicks) {
        const int y = int(toScreen(QPointF(start, level)).y());
        // The lowest level and the first tick are drawn in the axis colour; the others are grid
        // lines.
        painter.setPen(level == 0 ? Axis : Grid);
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(Label);
        const QString text = QString::number(level);
        painter.drawText(QPoint(plot.left() - Gap - metrics.horizontalAdvance(text), y + metrics.ascent() / 2 - 1), text);
    }
    for (int tick = 0; tick < TimeTicks; ++tick) {
        // Ticks every 5 seconds from the axis start; a start of 12.7 gives labels "13 s", "18 s"
        // and so on, rounded to whole seconds.
        const double seconds = start + tick * ShownSeconds / (TimeTicks - 1);
        const int tickX = int(toScreen(QPointF(seconds, 0)).x());
        painter.setPen(tick == 0 ? Axis : Grid);
        painter.drawLine(tickX, plot.top(), tickX, plot.bottom());
        painter.setPen(Label);
        const QString text = QStringLiteral("%1 s").arg(seconds, 0, 'f', 0);
        painter.drawText(QPoint(tickX - metrics.horizontalAdvance(text) / 2, plot.bottom() + Gap + metrics.ascent()), text);
    }

    // The lines, clipped to the plot: a point that scrolled out of it still draws the line into it.
    painter.setClipRect(plot.adjusted(0, -1, 1, 1));
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Series& one : series) {
        if (one.points.empty())
            continue;
        // Points left of the axis start are kept too, so the line still enters the plot from its
        // left edge.
        std::vector<QPointF> shown;
        shown.reserve(one.points.size());
        for (const QPointF& point : one.points)
            shown.push_back(toScreen(point));
        painter.setPen(QPen(one.colour, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(shown.data(), int(shown.size()));
        // Only the sync series also gets a dot at each reading.
        if (!one.marked)
            continue;
        painter.setBrush(one.colour);
        for (const QPointF& point : shown)
            painter.drawEllipse(point, PointRadius, PointRadius);
    }
}

} // namespace Tavrik::Ui

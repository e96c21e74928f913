#include "ui/RssiChart.h"

#include "packet/TestLoop.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QPointer>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>

namespace Tavrik::Ui {

namespace {

// Seconds of history the time axis shows at least.
constexpr double ShownSeconds = 30.0;

} // namespace

RssiChart::RssiChart(Packet::TestLoop& loop, QWidget* parent)
    : QWidget(parent), m_environment(new QLineSeries(this)), m_sync(new QLineSeries(this)),
      m_time(new QValueAxis(this))
{
    m_environment->setName(QStringLiteral("Env. RSSI"));
    m_sync->setName(QStringLiteral("Sync. RSSI"));
    m_sync->setPointsVisible(true);

    auto* chart = new QChart;
    chart->addSeries(m_environment);
    chart->addSeries(m_sync);
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->setMargins(QMargins(2, 2, 2, 2));
    auto* level = new QValueAxis(this);
    level->setRange(0, 255);
    level->setLabelFormat(QStringLiteral("%d"));
    level->setTickCount(4);
    m_time->setRange(0, ShownSeconds);
    m_time->setLabelFormat(QStringLiteral("%.0f s"));
    m_time->setTickCount(7);
    chart->addAxis(m_time, Qt::AlignBottom);
    chart->addAxis(level, Qt::AlignLeft);
    for (QLineSeries* series : {m_environment, m_sync}) {
        series->attachAxis(m_time);
        series->attachAxis(level);
    }

    auto* view = new QChartView(chart, this);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(260);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);

    m_redraw.setSingleShot(true);
    m_redraw.setInterval(RedrawMs);
    connect(&m_redraw, &QTimer::timeout, this, &RssiChart::redraw);
    m_clock.start();
    QPointer<RssiChart> self(this);
    loop.addRssiListener([self](Packet::RssiKind kind, int value) {
        if (self)
            self->addReading(kind, value, double(self->m_clock.elapsed()) / 1000.0);
    });
}

void RssiChart::addReading(Packet::RssiKind kind, int value, double seconds)
{
    (kind == Packet::RssiKind::Sync ? m_pendingSync : m_pendingEnvironment).append(QPointF(seconds, value));
    m_latest = std::max(m_latest, seconds);
    if (!m_redraw.isActive())
        m_redraw.start();
}

void RssiChart::redraw()
{
    for (auto [series, pending] : {std::pair{m_environment, &m_pendingEnvironment}, std::pair{m_sync, &m_pendingSync}}) {
        if (pending->isEmpty())
            continue;
        const qsizetype surplus = series->count() + pending->size() - KeptPoints;
        if (surplus > 0) {
            const qsizetype fromSeries = std::min<qsizetype>(surplus, series->count());
            series->removePoints(0, int(fromSeries));
            pending->remove(0, surplus - fromSeries);
        }
        series->append(*pending);
        pending->clear();
    }
    // The last ShownSeconds, the newest reading at the right edge.
    const double end = std::max(m_latest, ShownSeconds);
    m_time->setRange(end - ShownSeconds, end);
}

int RssiChart::pointCount(Packet::RssiKind kind) const
{
    const bool sync = kind == Packet::RssiKind::Sync;
    const qsizetype held = (sync ? m_sync : m_environment)->count() + (sync ? m_pendingSync : m_pendingEnvironment).size();
    return int(std::min<qsizetype>(held, KeptPoints));
}

} // namespace Tavrik::Ui

#include "link/SerialLink.h"

#include "link/PortAccess.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>

namespace Tavrik::Link {

namespace {

// How long a reply the driver already holds at the deadline may take to reach the port.
constexpr int ReadGraceMs = 5;

QString describeOpenError(QSerialPort::SerialPortError error, const QString& path, const QString& detail)
{
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        return QStringLiteral("%1: no such device").arg(path);
    case QSerialPort::PermissionError: {
        QString text = QStringLiteral("%1: permission denied or in use (%2)").arg(path, detail);
        if (lacksAccess(path))
            text += QStringLiteral("; ") + dialoutAdvice();
        return text;
    }
    default:
        return QStringLiteral("%1: %2").arg(path, detail);
    }
}

// A device that went away reads as a resource error (a USB adapter pulled out) or as a read that
// keeps failing (a terminal whose other end hung up); either way nothing more can come.
bool isPortGone(QSerialPort::SerialPortError error)
{
    return error == QSerialPort::ResourceError || error == QSerialPort::ReadError;
}

} // namespace

SerialLink::SerialLink(PortDirectory directory, QObject* parent)
    : QObject(parent), m_directory(std::move(directory))
{
    // A board that goes away (a hang-up) leaves the port unusable: close it, so later frames fail
    // at once and isOpen() tells the callers.
    connect(&m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        if (isPortGone(error) && m_port.isOpen())
            m_port.close();
    });
}

SerialLink::~SerialLink()
{
    close();
}

bool SerialLink::open()
{
    const QString path = m_directory.devicePath(m_portNumber);
    if (path.isEmpty()) {
        close();
        m_devicePath.clear();
        m_openError = QStringLiteral("COM%1: no device is mapped to this port").arg(m_portNumber);
        return false;
    }
    return openPath(path);
}

bool SerialLink::openDevice(const QString& devicePath)
{
    return openPath(devicePath);
}

bool SerialLink::openPath(const QString& path)
{
    close();
    m_devicePath = path;
    m_port.setPortName(path);
    m_port.setBaudRate(57600);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (!m_port.open(QIODevice::ReadWrite)) {
        m_openError = describeOpenError(m_port.error(), path, m_port.errorString());
        m_port.clearError();
        return false;
    }
    m_openError.clear();
    m_lowLatency.engage(int(m_port.handle()), path);
    return true;
}

void SerialLink::close()
{
    // A new port or a new session on it starts clean.
    if (m_port.isOpen()) {
        m_lowLatency.release();
        m_port.close();
    }
    m_unclean = false;
    m_replyOwed = false;
    m_boardSilent = false;
}

QByteArray SerialLink::takeReceived()
{
    // What the port has read from the driver so far. readAll() would first make room for 16 KiB
    // and more on every call, for the few bytes of a reply.
    return m_port.isOpen() ? m_port.read(m_port.bytesAvailable()) : QByteArray();
}

bool SerialLink::Getdata()
{
    RxBuffer = takeReceived();
    m_bytesReceived += RxBuffer.size();
    return !RxBuffer.isEmpty();
}

int SerialLink::bytesQueuedInDriver() const
{
    int queued = 0;
    if (!m_port.isOpen() || ::ioctl(int(m_port.handle()), FIONREAD, &queued) != 0)
        return -1;
    return queued;
}

void SerialLink::drainInput()
{
    if (!m_port.isOpen())
        return;
    // The flush of the driver's queue costs tens of microseconds on every frame: skip it when
    // neither the port's buffer nor the driver holds a byte.
    if (m_port.bytesAvailable() == 0 && bytesQueuedInDriver() == 0)
        return;
    takeReceived();
    m_port.clear(QSerialPort::Input);
}

ExchangeResult SerialLink::exchange(const QByteArray& frame, int awaited, int timeoutMs, const QString& progressText,
                                   const ReplyJudge& judge)
{
    if (m_listeners.empty())
        return run(frame, awaited, timeoutMs, progressText, judge);
    FrameRecord record{frame, {}, QDateTime::currentDateTimeUtc()};
    QPointer<SerialLink> self(this);
    record.result = run(frame, awaited, timeoutMs, progressText, judge);
    if (self)
        notify(record);
    return record.result;
}

ExchangeResult SerialLink::run(const QByteArray& frame, int awaited, int timeoutMs, const QString& progressText,
                               const ReplyJudge& judge)
{
    if (m_busy)
        return {Outcome::Busy, {}, 0};
    m_busy = true;
    if (!progressText.isEmpty() && m_progress)
        m_progress(progressText);
    TxBuffer = frame;
    QPointer<SerialLink> self(this);
    if (m_port.isOpen() && m_unclean) {
        waitForQuietLine();
        if (!self)
            return {Outcome::PortClosed, {}, 0};
    }
    QElapsedTimer clock;
    clock.start();
    if (m_port.isOpen()) {
        drainInput();
        if (m_port.write(TxBuffer) > 0)
            m_bytesSent += TxBuffer.size();
        m_port.flush();  // a write into a hung-up line closes the port here
    }
    if (m_port.isOpen()) {
        if (m_frameSent)
            m_frameSent();
        waitForReply(awaited, timeoutMs);
        if (!self)
            return {Outcome::PortClosed, {}, 0};
    }
    m_busy = false;
    const qint64 elapsedUs = clock.nsecsElapsed() / 1000;
    if (!m_port.isOpen()) {
        // Nothing can come any more: fail at once instead of waiting for the timeout.
        RxBuffer.clear();
        return {Outcome::PortClosed, {}, elapsedUs};
    }
    Getdata();
    const bool complete = RxBuffer.size() >= awaited;
    const Verdict verdict = judge ? judge(RxBuffer) : (complete ? Verdict::Good : Verdict::Bad);
    const bool passed = verdict == Verdict::Good;
    // A bad reply, a short one or one with bytes to spare leaves the line in doubt: more may be on
    // its way, and it must not be taken for the next frame's reply.
    m_unclean = !passed || RxBuffer.size() != awaited;
    m_replyOwed = m_unclean && RxBuffer.isEmpty();
    if (!m_unclean)
        m_boardSilent = false;
    Outcome outcome = Outcome::Ok;
    if (verdict == Verdict::Refused)
        outcome = Outcome::Refused;
    else if (!passed)
        outcome = complete ? Outcome::Malformed : Outcome::NoReply;
    return {outcome, RxBuffer, elapsedUs};
}

int SerialLink::addFrameListener(FrameListener listener)
{
    const int id = m_nextListenerId++;
    m_listeners.emplace_back(id, std::move(listener));
    return id;
}

void SerialLink::removeFrameListener(int id)
{
    std::erase_if(m_listeners, [id](const auto& entry) { return entry.first == id; });
}

void SerialLink::notify(const FrameRecord& record)
{
    // A listener may add or remove listeners: each one present now is told once, unless removed
    // before its turn.
    std::vector<int> ids;
    ids.reserve(m_listeners.size());
    for (const auto& entry : m_listeners)
        ids.push_back(entry.first);
    QPointer<SerialLink> self(this);
    for (const int id : ids) {
        const auto found = std::find_if(m_listeners.begin(), m_listeners.end(),
                                        [id](const auto& entry) { return entry.first == id; });
        if (found == m_listeners.end())
            continue;
        const FrameListener listener = found->second;
        listener(record);
        if (!self)
            return;
    }
}

void SerialLink::waitForQuietLine()
{
    // When nothing at all came, the reply may still be on its way: unless the board has shown that
    // it stays silent, the quiet time starts once the reply has come (within the same limit), so a
    // reply later than the quiet time, or a board that once falls behind, never shifts the replies
    // of the following frames by one.
    const bool awaitReply = m_replyOwed && !m_boardSilent;
    bool heard = false;
    QElapsedTimer total;
    total.start();
    QElapsedTimer quiet;
    quiet.start();
    const auto remaining = [&] {
        const qint64 toLimit = QuietLimitMs - total.elapsed();
        return awaitReply && !heard ? toLimit : std::min(QuietMs - quiet.elapsed(), toLimit);
    };

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    const auto discard = [&] {
        const QByteArray stale = takeReceived();
        if (stale.isEmpty())
            return;
        m_bytesReceived += stale.size();
        heard = true;
        quiet.restart();
        timer.start(int(std::max<qint64>(remaining(), 0)));
    };
    connect(&m_port, &QSerialPort::readyRead, &loop, discard);
    connect(&m_port, &QSerialPort::errorOccurred, &loop, [&](QSerialPort::SerialPortError error) {
        if (isPortGone(error))
            loop.quit();
    });
    connect(&timer, &QTimer::timeout, &loop, [&] {
        const qint64 left = remaining();
        if (left <= 0)
            loop.quit();
        else
            timer.start(int(left));
    });
    timer.start(int(std::max<qint64>(remaining(), 0)));
    discard();
    QPointer<SerialLink> self(this);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!self)
        return;
    if (heard)
        m_boardSilent = false;
    else if (awaitReply)
        m_boardSilent = true;  // no late reply within the limit: later failures need not wait for one
    m_unclean = false;
    m_replyOwed = false;
}

void SerialLink::waitForReply(int awaited, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    const auto timedOut = [&] { return clock.elapsed() > timeoutMs; };
    const auto enoughBytes = [&] { return m_port.isOpen() && m_port.bytesAvailable() >= awaited; };
    if (enoughBytes())
        return;

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&m_port, &QSerialPort::readyRead, &loop, [&] {
        if (enoughBytes())
            loop.quit();
    });
    connect(&m_port, &QSerialPort::errorOccurred, &loop, [&](QSerialPort::SerialPortError error) {
        if (isPortGone(error))
            loop.quit();
    });
    bool graceUsed = false;
    connect(&timer, &QTimer::timeout, &loop, [&] {
        if (!timedOut()) {
            timer.start(int(timeoutMs + 1 - clock.elapsed()));
            return;
        }
        // An event loop held up past the deadline (a first paint, a loaded machine) may see the
        // timer before the port's read notification: bytes the driver holds by now came in time,
        // so let the notification deliver them once before giving up.
        if (!graceUsed && bytesQueuedInDriver() > 0) {
            graceUsed = true;
            timer.start(ReadGraceMs);
            return;
        }
        loop.quit();
    });
    timer.start(timeoutMs + 1);
    // User input waits in the queue; repaints, timers and port notifications go on.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace Tavrik::Link

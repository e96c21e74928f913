#include "link/SerialLink.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <unistd.h>

namespace Tavrik::Link {

namespace {

QString describeOpenError(QSerialPort::SerialPortError error, const QString& path, const QString& detail)
{
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        return QStringLiteral("%1: no such device").arg(path);
    case QSerialPort::PermissionError: {
        QString text = QStringLiteral("%1: permission denied or in use (%2)").arg(path, detail);
        if (QFileInfo::exists(path) && ::access(path.toLocal8Bit().constData(), R_OK | W_OK) != 0)
            text += QStringLiteral("; add your user to the dialout group (sudo usermod -aG dialout $USER) and log in again");
        return text;
    }
    default:
        return QStringLiteral("%1: %2").arg(path, detail);
    }
}

} // namespace

SerialLink::SerialLink(PortDirectory directory, QObject* parent)
    : QObject(parent), m_directory(std::move(directory))
{
    // A board that goes away (a hang-up) leaves the port unusable: close it, later frames time out.
    connect(&m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        if (error == QSerialPort::ResourceError && m_port.isOpen())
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
    if (m_port.isOpen()) {
        m_lowLatency.release();
        m_port.close();
    }
}

bool SerialLink::Getdata()
{
    RxBuffer = m_port.isOpen() ? m_port.readAll() : QByteArray();
    m_bytesReceived += RxBuffer.size();
    return !RxBuffer.isEmpty();
}

void SerialLink::drainInput()
{
    if (!m_port.isOpen())
        return;
    m_port.readAll();
    m_port.clear(QSerialPort::Input);
}

bool SerialLink::exchange(const QByteArray& frame, int awaited, int timeoutMs, const QString& progressText)
{
    if (m_busy)
        return false;
    m_busy = true;
    if (!progressText.isEmpty() && m_progress)
        m_progress(progressText);
    TxBuffer = frame;
    drainInput();
    if (m_port.isOpen()) {
        m_port.write(TxBuffer);
        m_port.flush();
        m_bytesSent += TxBuffer.size();
    }
    QPointer<SerialLink> self(this);
    waitForReply(awaited, timeoutMs);
    if (!self)
        return false;
    Getdata();
    m_busy = false;
    return true;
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
        if (error == QSerialPort::ResourceError)
            loop.quit();
    });
    connect(&timer, &QTimer::timeout, &loop, [&] {
        if (timedOut())
            loop.quit();
        else
            timer.start(int(timeoutMs + 1 - clock.elapsed()));
    });
    timer.start(timeoutMs + 1);
    // User input waits in the queue; repaints, timers and port notifications go on.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace Tavrik::Link

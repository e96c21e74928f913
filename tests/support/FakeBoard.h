#pragma once
// An in-process board on a pty: answers each frame with a scripted reply, for replies the
// virtual board never sends (one byte, half a read).
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSocketNotifier>
#include <QString>

#include <memory>

namespace Tavrik::Testing {

class FakeBoard
{
public:
    FakeBoard();
    ~FakeBoard();
    FakeBoard(const FakeBoard&) = delete;
    FakeBoard& operator=(const FakeBoard&) = delete;

    QString devicePath() const { return m_slavePath; }
    // The reply to every following frame (empty: stay silent).
    void setReply(const QByteArray& reply) { m_reply = reply; }
    // The reply to frames that start with prefix, instead of the common one.
    void setReplyFor(const QByteArray& prefix, const QByteArray& reply) { m_special.insert(prefix, reply); }
    // Following replies leave this many milliseconds after their frame came (0: at once).
    void setReplyDelay(int ms) { m_delayMs = ms; }
    // Frames received so far, CR included.
    const QList<QByteArray>& frames() const { return m_frames; }

private:
    void readable();
    void send(const QByteArray& reply);

    int m_master = -1;
    int m_slaveKeepAlive = -1;
    QString m_slavePath;
    QByteArray m_pending;
    QByteArray m_reply;
    QHash<QByteArray, QByteArray> m_special;
    QList<QByteArray> m_frames;
    int m_delayMs = 0;
    QObject m_pendingReplies; // context of the delayed replies: they die with the board
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace Tavrik::Testing

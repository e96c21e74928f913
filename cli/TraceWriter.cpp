/*
 * Writes a header line on open, then one trace entry per link exchange through a frame listener
 * that attach registers. Each write is flushed at once, and the first failed write stops all later
 * ones and keeps its error text. detach removes the listener, and both finish and the destructor
 * call it, so the listener is gone before the writer is.
 */
#include "cli/TraceWriter.h"

#include "trace/TraceText.h"

namespace Tavrik::Cli {

TraceWriter::~TraceWriter()
{
    detach();
}

bool TraceWriter::open(const QString& path)
{
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        m_error = m_file.errorString();
        return false;
    }
    write(Trace::headerLine() + QLatin1Char('\n'));
    // False when the header write itself failed, even though the file stays open.
    return !m_failed;
}

void TraceWriter::attach(Link::SerialLink& link)
{
    detach();
    m_link = &link;
    m_listenerId = link.addFrameListener([this](const Link::FrameRecord& exchange) {
        write(Trace::entryLines(Trace::entryOf(exchange)));
    });
}

void TraceWriter::detach()
{
    if (m_link)
        m_link->removeFrameListener(m_listenerId);
    m_link = nullptr;
}

void TraceWriter::write(const QString& text)
{
    if (m_failed || !m_file.isOpen())
        return;
    // Flushed line by line: a trace is most wanted when a run ends badly.
    const QByteArray bytes = text.toUtf8();
    if (m_file.write(bytes) != bytes.size() || !m_file.flush()) {
        m_failed = true;
        m_error = m_file.errorString();
    }
}

bool TraceWriter::finish()
{
    detach();
    if (m_file.isOpen())
        m_file.close();
    return !m_failed;
}

} // namespace Tavrik::Cli

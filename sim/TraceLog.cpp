/*
 * Writes the frame trace straight to a file descriptor with no user-space buffering. open creates
 * or truncates the file; record escapes the frame and its optional reply into one text block and
 * writes it. Write errors end only the current record.
 */
#include "TraceLog.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Tavrik::Sim {

TraceLog::~TraceLog()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool TraceLog::open(const std::string& path, std::string& error)
{
    // O_TRUNC starts every run with an empty trace; 0644 is further reduced by the umask.
    m_fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (m_fd < 0) {
        error = "trace file " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

void TraceLog::record(std::string_view frame, const std::optional<std::string>& reply)
{
    // With no file open, record does nothing.
    if (m_fd < 0)
        return;
    // Both lines go into one string, so one write normally carries a frame together with its
    // reply.
    std::string lines = "> " + escape(frame) + "\n";
    if (reply)
        lines += "< " + escape(*reply) + "\n";
    std::string_view rest = lines;
    while (!rest.empty()) {
        const ssize_t written = ::write(m_fd, rest.data(), rest.size());
        if (written < 0 && errno == EINTR)
            continue;
        // A zero-byte write or any error other than EINTR drops the rest of this record; later
        // records are still attempted.
        if (written <= 0)
            return; // a full disk must not stop the board
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
}

std::string TraceLog::escape(std::string_view bytes)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() + 8);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // Example: "AB\r\n" becomes AB\r\x0A. The backslash itself becomes \x5C, so every
        // backslash in the trace starts an escape.
        if (byte == '\r') {
            text += "\\r";
        } else if (byte >= 0x20 && byte <= 0x7E && byte != '\\') {
            text += c;
        } else {
            text += "\\x";
            // High nibble first, then low, as two uppercase hex digits.
            text += kDigits[byte >> 4];
            text += kDigits[byte & 0x0F];
        }
    }
    return text;
}

} // namespace Tavrik::Sim

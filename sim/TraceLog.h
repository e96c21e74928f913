#pragma once
// Writes the frame trace: "> " and each frame received, "< " and each reply sent, one line each,
// written out at once so a reader sees a frame's lines before its reply reaches the line.
#include <optional>
#include <string>
#include <string_view>

namespace Tavrik::Sim {

class TraceLog
{
public:
    TraceLog() = default;
    ~TraceLog();
    TraceLog(const TraceLog&) = delete;
    TraceLog& operator=(const TraceLog&) = delete;

    bool open(const std::string& path, std::string& error);
    bool isOpen() const { return m_fd >= 0; }
    // One received frame and the reply sent for it (none when the board stayed silent).
    void record(std::string_view frame, const std::optional<std::string>& reply);

    // Printable ASCII as is; CR as \r; every other byte (and the backslash) as \xHH.
    static std::string escape(std::string_view bytes);

private:
    int m_fd = -1;
};

} // namespace Tavrik::Sim

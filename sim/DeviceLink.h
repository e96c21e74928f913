#pragma once
// A symlink to the pty's slave placed for the user; replaces a stale symlink, removed when done.
#include <string>

namespace Tavrik::Sim {

class DeviceLink
{
public:
    DeviceLink() = default;
    ~DeviceLink();
    DeviceLink(const DeviceLink&) = delete;
    DeviceLink& operator=(const DeviceLink&) = delete;

    // Places path -> target. An existing symlink is replaced; anything else at path is left alone
    // and reported as an error.
    bool create(const std::string& path, const std::string& target, std::string& error);
    // Removes the link if it still points at our target.
    void remove();

private:
    std::string m_path;
    std::string m_target;
};

} // namespace Tavrik::Sim

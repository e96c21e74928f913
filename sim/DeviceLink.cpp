/*
 * Places a symlink to a given target and later removes it, but only while it still points there.
 * m_path stays empty until create succeeds, so otherwise remove, and with it the destructor, does
 * nothing.
 */
#include "DeviceLink.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace Tavrik::Sim {

namespace {

std::string linkTarget(const std::string& path)
{
    std::string buffer(4096, '\0');
    // readlink writes no terminating zero, so the buffer is cut to the returned length. Any
    // failure, such as the path not being a symlink, yields an empty string.
    const ssize_t length = ::readlink(path.c_str(), buffer.data(), buffer.size());
    if (length < 0)
        return {};
    buffer.resize(static_cast<std::size_t>(length));
    return buffer;
}

} // namespace

DeviceLink::~DeviceLink()
{
    remove();
}

bool DeviceLink::create(const std::string& path, const std::string& target, std::string& error)
{
    struct stat info = {};
    // A missing path (lstat fails) or an existing symlink may be replaced.
    if (::lstat(path.c_str(), &info) == 0 && !S_ISLNK(info.st_mode)) {
        error = path + " exists and is not a symlink; not replacing it";
        return false;
    }
    // Build the new link beside the old one and rename it over, so the path never dangles.
    const std::string temporary = path + ".zq740-sim." + std::to_string(::getpid());
    ::unlink(temporary.c_str());
    if (::symlink(target.c_str(), temporary.c_str()) != 0) {
        error = "symlink " + path + ": " + std::strerror(errno);
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = "rename to " + path + ": " + std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    m_path = path;
    m_target = target;
    return true;
}

void DeviceLink::remove()
{
    if (m_path.empty())
        return;
    if (linkTarget(m_path) == m_target)
        ::unlink(m_path.c_str());
    m_path.clear();
}

} // namespace Tavrik::Sim

// The yardstick for the wire benchmarks: replays recorded frames against its own virtual board with
// plain POSIX calls (raw termios, blocking reads, no Qt) and prints how long the exchanges took.
//
//   bench_minimal_client SIM REPLAY
//
// SIM is the zq740-sim program, started here with --line-rate; REPLAY holds the frames and replies of
// one sequence as the board's trace writes them ("> $WC0B005A\r" then "< $\x06\r"). Each frame is
// written, then exactly as many reply bytes as the trace recorded are read before the next frame.
// Output: "client_ms MS frames N bytes B".
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

struct Exchange
{
    std::string frame;
    std::size_t replyLength = 0;
};

pid_t g_sim = -1;

void onWatchdog(int)
{
    if (g_sim > 0)
        ::kill(g_sim, SIGKILL);
    static const char text[] = "minimal client: no reply in time\n";
    [[maybe_unused]] const ssize_t ignored = ::write(2, text, sizeof text - 1);
    ::_exit(2);
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 0;
}

// The trace's escaping undone: "\r" is CR, "\xHH" one byte.
std::string unescape(const std::string& text)
{
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'r') {
            bytes += '\r';
            ++i;
        } else if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x') {
            bytes += static_cast<char>(hexDigit(text[i + 2]) * 16 + hexDigit(text[i + 3]));
            i += 3;
        } else {
            bytes += text[i];
        }
    }
    return bytes;
}

std::vector<Exchange> readReplay(const char* path)
{
    std::vector<Exchange> exchanges;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("> ", 0) == 0)
            exchanges.push_back({unescape(line.substr(2)), 0});
        else if (line.rfind("< ", 0) == 0 && !exchanges.empty())
            exchanges.back().replyLength = unescape(line.substr(2)).size();
    }
    return exchanges;
}

// Starts the board and returns its pty path (the first line it prints).
std::string startSim(const char* program)
{
    int out[2];
    if (::pipe(out) != 0)
        return {};
    g_sim = ::fork();
    if (g_sim == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        ::close(out[1]);
        ::execl(program, program, "--line-rate", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    std::string path;
    char c = 0;
    while (::read(out[0], &c, 1) == 1 && c != '\n')
        path += c;
    return path;
}

void stopSim()
{
    if (g_sim <= 0)
        return;
    ::kill(g_sim, SIGTERM);
    ::waitpid(g_sim, nullptr, 0);
    g_sim = -1;
}

bool writeAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool readExactly(int fd, std::size_t count)
{
    char buffer[256];
    while (count > 0) {
        const ssize_t n = ::read(fd, buffer, count < sizeof buffer ? count : sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        count -= static_cast<std::size_t>(n);
    }
    return true;
}

bool exchange(int fd, const Exchange& step)
{
    return writeAll(fd, step.frame) && readExactly(fd, step.replyLength);
}

double nowSeconds()
{
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SIM REPLAY\n", argv[0]);
        return 2;
    }
    const std::vector<Exchange> exchanges = readReplay(argv[2]);
    if (exchanges.empty()) {
        std::fprintf(stderr, "no frames in %s\n", argv[2]);
        return 2;
    }
    std::signal(SIGALRM, onWatchdog);
    ::alarm(60);
    const std::string device = startSim(argv[1]);
    const int fd = device.empty() ? -1 : ::open(device.c_str(), O_RDWR | O_NOCTTY);
    if (fd < 0) {
        std::fprintf(stderr, "cannot open the board's pty '%s'\n", device.c_str());
        stopSim();
        return 1;
    }
    termios tio{};
    ::tcgetattr(fd, &tio);
    ::cfmakeraw(&tio);
    ::cfsetispeed(&tio, B57600);
    ::cfsetospeed(&tio, B57600);
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    ::tcsetattr(fd, TCSANOW, &tio);

    // One untimed exchange, as the programs have opened the port and spoken to the board before.
    bool ok = exchange(fd, exchanges.front());
    long bytes = 0;
    const double start = nowSeconds();
    for (const Exchange& step : exchanges) {
        ok = ok && exchange(fd, step);
        bytes += long(step.frame.size() + step.replyLength);
    }
    const double elapsed = nowSeconds() - start;
    ::close(fd);
    stopSim();
    if (!ok) {
        std::fprintf(stderr, "the exchange with the board failed\n");
        return 1;
    }
    std::printf("client_ms %.3f frames %zu bytes %ld\n", elapsed * 1e3, exchanges.size(), bytes);
    return 0;
}

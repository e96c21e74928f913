// Low-latency mode of a serial port: what is asked of the driver, what goes back at the close,
// when a slow USB adapter is reported; the Linux driver's look-ups; and the link on a pty.
#include "link/BoardCommands.h"
#include "link/LowLatency.h"
#include "link/SerialLink.h"
#include "support/SimProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

using namespace Tavrik;
using Link::LowLatency;

namespace {

constexpr unsigned Low = LowLatency::LowLatencyFlag;
// The cases check that engage adds Low to these bits and that release writes exactly these bits
// back, so none of them may be lost along the way.
constexpr unsigned Other = 0x10000040; // flags the driver keeps for itself

// What the fake driver does.
struct DriverSetUp
{
    // An empty optional makes serialFlags return nothing, so engage finds nothing to change and is
    // expected to write no flags.
    std::optional<unsigned> flags = {}; // nothing: no serial flags (a pty)
    bool refuses = false;               // TIOCSSERIAL fails
    std::optional<int> latency = {};    // the adapter's latency timer
    bool lowLatencyLowersTimer = false; // as the FTDI driver reports 1 ms while low latency is on
};

// A driver that records what was asked of it.
struct FakeDriver : Link::SerialDriver
{
    // The set-up is held by value in s, so a test can change s.flags later to act as a port that
    // was opened again.
    explicit FakeDriver(DriverSetUp setUp) : s(std::move(setUp)) {}
    DriverSetUp s;
    // Each successful setSerialFlags call in order, as (descriptor, value). Refused calls are not
    // recorded, so a refusing driver always leaves this list empty.
    QList<std::pair<int, unsigned>> sets;

    // Returns whatever setSerialFlags last stored, so a later read sees the flags that were
    // written.
    std::optional<unsigned> serialFlags(int) override { return s.flags; }
    bool setSerialFlags(int fd, unsigned value) override
    {
        if (s.refuses)
            return false;
        sets.append({fd, value});
        // Keeps the stored flags in step with the write, so latencyTimerMs and later serialFlags
        // calls see the new value as a real driver would.
        s.flags = value;
        return true;
    }
    // The device path is ignored, so every device reports the same timer.
    std::optional<int> latencyTimerMs(const QString&) override
    {
        // While the Low bit is set, the timer reads 1 instead of s.latency. For example, flags
        // Other | Low with latency 16 gives 1, which is why the FTDI case expects no notice.
        if (s.lowLatencyLowersTimer && s.flags && (*s.flags & Low))
            return 1;
        return s.latency;
    }
};

// Builds a LowLatency that owns a fake driver, keeps a raw pointer for inspecting that driver, and
// collects each notice text.
struct Fixture
{
    explicit Fixture(DriverSetUp setUp)
    {
        auto owned = std::make_unique<FakeDriver>(std::move(setUp));
        // The pointer is taken before the move, because owned is empty once its contents move into
        // LowLatency.
        driver = owned.get();
        lowLatency = std::make_unique<LowLatency>(std::move(owned));
        // The callback captures this, so a Fixture has to stay where it was built; each test
        // constructs it in place.
        lowLatency->setNotice([this](const QString& text) { notices << text; });
    }
    FakeDriver* driver = nullptr;
    std::unique_ptr<LowLatency> lowLatency;
    QStringList notices;
};

// One row of the decision table: the driver set-up, the recorded writes expected after engage, the
// cumulative writes expected after release, and whether exactly one notice is expected.
struct DecisionCase
{
    const char* what;
    DriverSetUp driver;
    QList<std::pair<int, unsigned>> setsAtOpen;
    // This list includes the write made at open, because the fake's list only ever grows.
    QList<std::pair<int, unsigned>> setsAfterClose;
    bool notice;
};

TEST(LowLatency, AsksForLowLatencyGivesTheFlagsBackAndReportsASlowAdapter)
{
    // Worked row "serial port": the flags read Other, engage writes Other | Low to descriptor 7,
    // and release writes Other back. Rows with a 16, 3 or 2 ms timer and no low-latency write
    // expect a notice only at 3 and 16, so 2 ms is the highest timer that passes without one.
    const DecisionCase cases[] = {
        {"pty: no serial flags", {}, {}, {}, false},
        {"serial port", {.flags = Other}, {{7, Other | Low}}, {{7, Other | Low}, {7, Other}}, false},
        {"already low latency: nothing to do", {.flags = Other | Low}, {}, {}, false},
        {"driver refuses", {.flags = Other, .refuses = true}, {}, {}, false},
        {"FTDI adapter: the timer drops to 1 ms",
         {.flags = Other, .latency = 16, .lowLatencyLowersTimer = true},
         {{7, Other | Low}},
         {{7, Other | Low}, {7, Other}},
         false},
        {"adapter that refuses, timer 16 ms", {.flags = Other, .refuses = true, .latency = 16}, {}, {}, true},
        {"adapter without serial flags, timer 16 ms", {.latency = 16}, {}, {}, true},
        {"timer 2 ms is fast enough", {.latency = 2}, {}, {}, false},
        {"timer 3 ms is not", {.latency = 3}, {}, {}, true},
    };
    for (const DecisionCase& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f(c.driver);
        // The descriptor 7 is only recorded by the fake, and the path is ignored by it.
        f.lowLatency->engage(7, QStringLiteral("/dev/ttyUSB0"));
        EXPECT_EQ(f.driver->sets, c.setsAtOpen);
        // holdsFlags is expected to be true exactly when engage wrote flags.
        EXPECT_EQ(f.lowLatency->holdsFlags(), !c.setsAtOpen.isEmpty());
        f.lowLatency->release();
        EXPECT_EQ(f.driver->sets, c.setsAfterClose);
        // Notices are counted after release, so a notice given at engage or at release would both
        // count.
        EXPECT_EQ(f.notices.size(), c.notice ? 1 : 0);
        // A second release must write nothing, since the flags were already given back.
        f.lowLatency->release();
        EXPECT_EQ(f.driver->sets, c.setsAfterClose) << "a second close gives nothing back";
    }
}

// One Fixture serves all four rounds, so LowLatency keeps its record of reported devices across
// release. Four rounds over two devices give two notices, in the order each device was first seen.
TEST(LowLatency, SlowAdapterIsReportedOncePerDevice)
{
    Fixture f({.latency = 16});
    for (const char* device : {"/dev/ttyUSB0", "/dev/ttyUSB0", "/dev/ttyUSB1", "/dev/ttyUSB0"}) {
        f.lowLatency->engage(3, QString::fromLatin1(device));
        f.lowLatency->release();
    }
    EXPECT_EQ(f.notices,
              (QStringList{LowLatency::noticeText("/dev/ttyUSB0", 16), LowLatency::noticeText("/dev/ttyUSB1", 16)}));
    // Pins the wording of noticeText for a 16 ms timer.
    EXPECT_EQ(f.notices.first(), "/dev/ttyUSB0: the USB adapter holds each reply up to 16 ms (latency_timer); "
                                 "set it to 1 ms with the udev rule in the README");
}

TEST(LowLatency, PortThatWentAwayIsNotTouchedAgain)
{
    // A hang-up closes the port without release: the next open must not give the stale
    // descriptor its old flags.
    Fixture f({.flags = Other});
    f.lowLatency->engage(7, QStringLiteral("/dev/ttyUSB0"));
    // Resets the fake to the flags of a freshly opened port, because the fake still holds Other |
    // Low from descriptor 7.
    f.driver->s.flags = Other;
    // Engaging again without a release stands for the hang-up. The expected writes below hold
    // nothing for descriptor 7 after its first write.
    f.lowLatency->engage(9, QStringLiteral("/dev/ttyUSB0"));
    f.lowLatency->release();
    // Only descriptor 9 gets its flags back.
    EXPECT_EQ(f.driver->sets, (QList<std::pair<int, unsigned>>{{7, Other | Low}, {9, Other | Low}, {9, Other}}));
}

TEST(SystemSerialDriver, FindsTheLatencyTimerOfAUsbAdapter)
{
    // The temporary directory serves as the root that systemSerialDriver looks its files up under.
    QTemporaryDir sys;
    ASSERT_TRUE(sys.isValid());
    // Creates the parent directories, then writes the file. An ASSERT inside the lambda returns
    // only from the lambda, but the failure is still recorded.
    const auto put = [&](const QString& relative, const QByteArray& text) {
        const QString path = sys.filePath(relative);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    // Three lookup places are exercised: the class/tty device entry, the usb-serial bus entry, and
    // an entry whose text is no number.
    put("class/tty/ttyUSB0/device/latency_timer", "16\n");
    put("bus/usb-serial/devices/ttyUSB3/latency_timer", "1\n");
    put("class/tty/ttyUSB5/device/latency_timer", "junk\n");
    // A stable name that links to the kernel's name, as /dev/serial/by-id/ does.
    put("dev/ttyUSB0", "");
    // QFile::link takes the target first and the new link name second.
    ASSERT_TRUE(QFile::link(sys.filePath("dev/ttyUSB0"), sys.filePath("dev/usb-FTDI_board-if00-port0")));

    const auto driver = Link::systemSerialDriver(sys.path());
    EXPECT_EQ(driver->latencyTimerMs("/dev/ttyUSB0"), 16);
    // The by-id style name is expected to resolve through the link to ttyUSB0 and give that
    // device's 16.
    EXPECT_EQ(driver->latencyTimerMs(sys.filePath("dev/usb-FTDI_board-if00-port0")), 16);
    EXPECT_EQ(driver->latencyTimerMs("/dev/ttyUSB3"), 1);
    // A timer file holding "junk" gives no value rather than a wrong number.
    EXPECT_EQ(driver->latencyTimerMs("/dev/ttyUSB5"), std::nullopt);
    // No entry exists for ttyACM0 in either place, and an empty path finds nothing either.
    EXPECT_EQ(driver->latencyTimerMs("/dev/ttyACM0"), std::nullopt);
    EXPECT_EQ(driver->latencyTimerMs(""), std::nullopt);
}

TEST(SystemSerialDriver, PtyHasNoSerialFlags)
{
    // O_NOCTTY keeps the test process from taking the pseudo-terminal as its controlling terminal.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    // POSIX requires grantpt and unlockpt before the slave named by ptsname can be opened.
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const int slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave, 0);
    const auto driver = Link::systemSerialDriver();
    // The real driver is expected to report no serial flags for a pty, to refuse to set them, and
    // to return nothing for the invalid descriptor -1.
    EXPECT_EQ(driver->serialFlags(slave), std::nullopt);
    EXPECT_FALSE(driver->setSerialFlags(slave, Low));
    EXPECT_EQ(driver->serialFlags(-1), std::nullopt);
    ::close(slave);
    ::close(master);
}

TEST(LowLatency, LinkOnAPtyOpensAndTalksAsBefore)
{
    // The simulated board answers on a pty, the case LowLatency has to leave unchanged.
    Testing::SimProcess sim;
    ASSERT_TRUE(sim.started());
    // A directory with one entry, so the sim's device is the only port.
    Link::SerialLink link(Link::PortDirectory({sim.devicePath()}));
    QStringList notices;
    link.lowLatency().setNotice([&](const QString& text) { notices << text; });
    // Two rounds check that closing and opening again still works after the low-latency step has
    // run once.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(link.open()) << link.openError().toStdString();
        // A pty has no serial flags, so nothing is held to give back at close.
        EXPECT_FALSE(link.lowLatency().holdsFlags());
        Link::BoardCommands commands(link);
        ASSERT_TRUE(commands.TestDevice());
        // TestDevice is expected to leave the board's one reply in RxBuffer.
        EXPECT_EQ(link.RxBuffer, QByteArray("$\x06\r"));
        link.close();
    }
    // A pty has no latency timer, so no slow-adapter notice is expected.
    EXPECT_TRUE(notices.isEmpty());
}

} // namespace

// The Read column click: ignored registers, the multi-byte routes, the refusal, a failed and a
// good read against a stand-in board.
#include "registers/ReadBack.h"

#include "support/FakeBoard.h"
#include "app/ScriptedShell.h"
#include "tool/ControlDeclarations.h"

#include <gtest/gtest.h>

using namespace Tavrik;
using Registers::ReadBackKind;

namespace {

// Wires a ReadBack to board commands over a serial link, the connection flags, the reporting and a
// scripted shell. The constructor logs "earlier" and sets status "Ready", so each test can tell
// whether a click touched the log or the status.
struct ReadBackFixture
{
    explicit ReadBackFixture(App::Board board)
        : controls(controlDeclarations(board)), readBack(commands, connection, reporting, shell, board)
    {
        // Progress text from the link goes to the status line, the same place the read reports to.
        link.setProgressSink([this](const QString& text) { reporting.setStatus(text); });
        reporting.log(QStringLiteral("earlier"));
        reporting.setStatus(QStringLiteral("Ready"));
    }

    // Sets the open-port flag the way a successful scan would, then opens the fake board's
    // terminal. The result is false when the open fails.
    bool connectTo(const Testing::FakeBoard& board)
    {
        connection.F_OpenCommport = true;
        return link.openDevice(board.devicePath());
    }

    Controls::ControlSet controls;
    App::Reporting reporting{controls, false};
    App::ScriptedShell shell;
    Link::Connection connection;
    Link::SerialLink link{Link::PortDirectory({})};
    Link::BoardCommands commands{link};
    Registers::ReadBack readBack;
};

// The log holds the earlier line with a CRLF ending, so any change or clearing of the log shows
// up.
const QString EarlierLog = QStringLiteral("earlier\r\n");

} // namespace

// An ignored address must show no box, leave the log and status alone and leave LastReadValue at
// its seeded 7, whether or not a port is open.
TEST(ReadBack, IgnoredRegistersDoNothingConnectedOrNot)
{
    struct Case { App::Board board; int address; };
    const Case cases[] = {{App::Board::G2, 0x05}, {App::Board::G2, 0x15}, {App::Board::G2, 0x38},
                          {App::Board::G2, 0x3E}, {App::Board::G1, 0x20}, {App::Board::G1, 0x22}};
    for (const Case& c : cases) {
        for (const bool connected : {false, true}) {
            ReadBackFixture f(c.board);
            f.connection.F_OpenCommport = connected;
            f.commands.LastReadValue = 7;
            f.readBack.readRegister(c.address);
            EXPECT_TRUE(f.shell.boxes().isEmpty()) << c.address;
            EXPECT_EQ(f.reporting.logText(), EarlierLog) << c.address;
            EXPECT_EQ(f.reporting.status(), QStringLiteral("Ready")) << c.address;
            EXPECT_EQ(f.commands.LastReadValue, 7) << c.address;
        }
    }
}

TEST(ReadBack, MultiByteRegistersGoToTheirReaders)
{
    ReadBackFixture f(App::Board::G2);
    // Without readers the click does nothing visible, not even the refusal.
    for (const int address : {0x03, 0x06, 0x36, 0x3D, 0x3F})
        f.readBack.readRegister(address);
    EXPECT_TRUE(f.shell.boxes().isEmpty());
    EXPECT_EQ(f.reporting.logText(), EarlierLog);

    std::vector<ReadBackKind> called;
    for (const ReadBackKind kind : {ReadBackKind::ReadFEP, ReadBackKind::ReadIDData, ReadBackKind::ReadKeyData,
                                    ReadBackKind::ReadFCB, ReadBackKind::ReadProductID})
        f.readBack.setReader(kind, [&called, kind] { called.push_back(kind); });
    // The clicks come in a different order from the setReader calls, so the recorded order shows
    // that each address reaches its own reader: 0x3F to ReadProductID, 0x03 to ReadFEP, 0x36 to
    // ReadKeyData, 0x06 to ReadIDData and 0x3D to ReadFCB.
    for (const int address : {0x3F, 0x03, 0x36, 0x06, 0x3D})
        f.readBack.readRegister(address);
    EXPECT_EQ(called, (std::vector<ReadBackKind>{ReadBackKind::ReadProductID, ReadBackKind::ReadFEP,
                                                 ReadBackKind::ReadKeyData, ReadBackKind::ReadIDData,
                                                 ReadBackKind::ReadFCB}));
    EXPECT_TRUE(f.shell.boxes().isEmpty());
    EXPECT_EQ(f.reporting.logText(), EarlierLog);
}

// A decoded register with no open port shows exactly one error box and keeps the log and status.
TEST(ReadBack, RefusesWithoutABoard)
{
    ReadBackFixture f(App::Board::G2);
    f.readBack.readRegister(0x0D);
    EXPECT_EQ(f.shell.boxes(), QStringList{QStringLiteral("COMPort Error | Invalid COMPort! Aborting...")});
    EXPECT_EQ(f.reporting.logText(), EarlierLog);
    EXPECT_EQ(f.reporting.status(), QStringLiteral("Ready"));
}

TEST(ReadBack, NoReplyLeavesTheLogEmpty)
{
    ReadBackFixture f(App::Board::G2);
    f.connection.F_OpenCommport = true;  // found once, but the port is gone: the read times out
    f.commands.LastReadValue = 0x55;
    f.readBack.readRegister(0x0D);
    // A read that times out sets the fail status, clears the whole log and resets LastReadValue
    // from the seeded 0x55 to 0.
    EXPECT_EQ(f.reporting.status(), QStringLiteral("Read Control Register Fail"));
    EXPECT_EQ(f.reporting.logText(), QString());
    EXPECT_EQ(f.commands.LastReadValue, 0);
    EXPECT_TRUE(f.shell.boxes().isEmpty());
}

// A read that gets a reply sends exactly one frame, "$RC" plus the address as two hex digits, and
// replaces the log with the decoded lines.
TEST(ReadBack, GoodReadReplacesTheLogWithTheDecodedRegister)
{
    Testing::FakeBoard board;
    ASSERT_FALSE(board.devicePath().isEmpty());
    ReadBackFixture f(App::Board::G2);
    ASSERT_TRUE(f.connectTo(board)) << f.link.openError().toStdString();

    board.setReplyFor("$RC", "$001F\r");
    f.readBack.readRegister(0x0D);
    EXPECT_EQ(board.frames(), QList<QByteArray>{"$RC0D\r"});
    EXPECT_EQ(f.reporting.status(), QStringLiteral("Read Register Completed"));
    EXPECT_EQ(f.reporting.logText(), QStringLiteral(" > Read Address(13) ...\r\n"
                                                    "\r\n"
                                                    "0001,1111\r\n"
                                                    "GRC[3:0]=7 [0111]\r\n"
                                                    "IFS[1:0]=0 [00]\r\n"));

    // The second read replaces the log instead of adding to it, and keeps the reply's value in
    // LastReadValue.
    board.setReplyFor("$RC", "$0041\r");
    f.readBack.readRegister(0x0E);
    EXPECT_EQ(f.reporting.logText(), QStringLiteral(" > Read Address(14) ...\r\n\r\n0100,0001\r\nCHN=65 [01000001]\r\n"));
    EXPECT_EQ(f.commands.LastReadValue, 0x41);
}

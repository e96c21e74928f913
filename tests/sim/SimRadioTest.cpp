// The virtual board's radio over the link: states from strobes and their status bits, FIFO-mode
// transmission and loopback reception, the RSSI reading and the calibrations.
#include "SimSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace Tavrik::Testing;

namespace {

// Register 0x00 read bits.
constexpr int kTrer = 0x01;
constexpr int kTrsr = 0x02;
constexpr int kPller = 0x04;
constexpr int kXer = 0x08;
constexpr int kCer = 0x10;
constexpr int kCrcf = 0x20;
constexpr int kVpoak = 0x40; // in 0x3A
constexpr int kFms = 0x02;   // FIFO mode, in 0x01

// The strobes run in table order on one board, so each status reading follows the previous step's
// state.
TEST(SimRadio, StrobesDriveTheRadioStateInDirectMode)
{
    struct Step
    {
        const char* what;
        int code;
        int status;
    };
    const Step steps[] = {
        {"sleep", 0x00, 0},
        {"idle", 0x01, kCer},
        {"standby", 0x02, kCer | kXer},
        {"PLL", 0x03, kCer | kXer | kPller},
        {"RX", 0x04, kCer | kXer | kPller | kTrer},
        {"TX with Tx index 2", 0x52, kCer | kXer | kPller | kTrer | kTrsr},
        {"deep sleep (tri)", 0x08, 0},
        {"older board: idle", 0x13, kCer},
        {"older board: standby", 0x20, kCer | kXer},
        {"older board: PLL", 0x31, kCer | kXer | kPller},
        {"older board: RX", 0x40, kCer | kXer | kPller | kTrer},
        {"deep sleep (high)", 0x0B, 0},
        {"older board: deep sleep", 0x81, 0},
        {"older board: sleep with Tx index", 0x05, 0},
    };
    SimSession board;
    ASSERT_TRUE(board.ready());
    EXPECT_EQ(board.readRegister(0x00), kCer | kXer) << "standby after power-on";
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        board.strobe(step.code);
        EXPECT_EQ(board.readRegister(0x00), step.status);
        // The second read must match the first: in direct mode the state does not move on by
        // itself.
        EXPECT_EQ(board.readRegister(0x00), step.status) << "direct mode: the state holds";
    }
}

// Reads register 0x00 until TRER clears; returns the status then, or -1.
int pollUntilReceived(SimSession& board)
{
    // The poll is bounded by 20 reads, not by time. Each read is one exchange over the link.
    for (int poll = 0; poll < 20; ++poll) {
        const int status = board.readRegister(0x00);
        if ((status & kTrer) == 0)
            return status;
    }
    return -1;
}

// In FIFO mode, the TX strobe sends the packet at once and returns to PLL. An RX strobe then
// receives the FIFO contents back as a valid packet.
TEST(SimRadio, FifoModeSendsAtOnceAndReceivesTheFifoBack)
{
    SimSession board;
    ASSERT_TRUE(board.ready());
    // Sets FMS in 0x01, with 0x60 in the other bits.
    board.writeRegister(0x01, 0x60 | kFms);
    const Bytes packet = {0xDE, 0xAD, 0xBE, 0xEF};
    board.strobe(0x03);
    board.strobe(0x06);
    board.writeBytes(0x05, packet);
    board.strobe(0x50);
    EXPECT_EQ(board.readRegister(0x00), kCer | kXer | kPller) << "sent, back in PLL";
    // The low three bits of 0x3C count transmissions: 0 at power-on and 1 after this one send.
    EXPECT_EQ(board.readRegister(0x3C) & 0x07, 1) << "TX serial number";

    board.strobe(0x07);
    board.strobe(0x04);
    EXPECT_EQ(board.readRegister(0x00) & kTrer, kTrer) << "receiving";
    // The result must be the status after TRER clears; -1 here means the poll ran out.
    EXPECT_EQ(pollUntilReceived(board), kCer | kXer | kPller) << "received, back in PLL";
    EXPECT_EQ(board.readRegister(0x3A) & kVpoak, kVpoak);
    EXPECT_EQ(board.readBytes(0x05, 4), packet);

    // From standby, with nothing in the FIFO: the packet fails its CRC and is not valid.
    board.strobe(0x02);
    board.strobe(0x06);
    board.strobe(0x04);
    // Starting from standby, the status lacks the PLL bit and shows CRCF instead.
    EXPECT_EQ(pollUntilReceived(board), kCer | kXer | kCrcf);
    EXPECT_EQ(board.readRegister(0x3A) & kVpoak, 0);
}

// Reads the RSSI register 0x1E the given number of times, one exchange each.
std::vector<int> rssiReadings(SimSession& board, int count)
{
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(board.readRegister(0x1E));
    return values;
}

// Two fresh boards in RX must give identical RSSI sequences. The values must move within 40 to
// 200, changing by at most 3 between readings.
TEST(SimRadio, RssiWandersSlowlyInRxAndIsRepeatable)
{
    std::vector<int> runs[2];
    for (auto& values : runs) {
        SimSession board;
        ASSERT_TRUE(board.ready());
        board.strobe(0x04);
        values = rssiReadings(board, 40);
    }
    const std::vector<int>& values = runs[0];
    EXPECT_EQ(runs[0], runs[1]) << "no real randomness";
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    EXPECT_LT(*low, *high) << "the value moves";
    EXPECT_GE(*low, 40);
    EXPECT_LE(*high, 200);
    for (std::size_t i = 1; i < values.size(); ++i)
        EXPECT_LE(std::abs(values[i] - values[i - 1]), 3) << "reading " << i;
}

TEST(SimRadio, CalibrationGivesPlausibleResults)
{
    SimSession board;
    ASSERT_TRUE(board.ready());
    // TGNUM is split across pages: the low byte goes on page 10 and the high part on page 9.
    board.writePage(0x2A, 10, 0xE8); // TGNUM = 0x3E8 = 1000
    board.writePage(0x2A, 9, 0x3E);

    // IF filter bank, in standby.
    board.writeRegister(0x02, 0x02);
    // 0x02 reads 0 once every calibration it started has finished.
    EXPECT_EQ(board.readRegister(0x02), 0) << "done";
    const int ifBank = board.readRegister(0x23);
    EXPECT_EQ(ifBank & 0x10, 0) << "FBCF";
    EXPECT_NE(ifBank & 0x0F, 0);
    EXPECT_NE(board.readRegister(0x24) & 0x1F, 0);

    // RSSI, RC oscillator and ADC.
    board.writeRegister(0x02, 0x61);
    EXPECT_EQ(board.readRegister(0x02), 0);
    EXPECT_GT(board.readRegister(0x1B), board.readRegister(0x1C)) << "RHC above RLC";
    EXPECT_GT(board.readRegister(0x1C), 0);
    EXPECT_NE(board.readPage(0x2A, 0), 0) << "ADH";
    EXPECT_NE(board.readPage(0x2A, 1), 0) << "ADL";
    const int r8 = board.readPage(0x2A, 8);
    const int r9 = board.readPage(0x2A, 9);
    const int r10 = board.readPage(0x2A, 10);
    // RCOC is the upper nibble of page 8 plus 16 times the low two bits of page 9.
    EXPECT_NE((r8 >> 4) + 16 * (r9 & 0x03), 0) << "RCOC";
    // NUMLH is page 10 plus 256 times the upper nibble of page 9. For example, 0xE8 and 0x3? give
    // 232 + 768 = 1000.
    EXPECT_NEAR(r10 + 256 * (r9 >> 4), 1000, 16) << "NUMLH lands near TGNUM";

    // VCO calibrations in each channel group, with the PLL running.
    board.strobe(0x03);
    const int channels[] = {25, 75, 125};
    // Each channel is calibrated in turn. The read-back below then shows that results are kept per
    // channel group and chosen by the channel in 0x0E.
    for (const int channel : channels) {
        board.writeRegister(0x0E, channel);
        board.writeRegister(0x02, 0x1C);
    }
    int previousBand = -1;
    for (const int channel : channels) {
        SCOPED_TRACE(testing::Message() << "channel " << channel);
        board.writeRegister(0x0E, channel);
        const int current = board.readRegister(0x25);
        const int band = board.readRegister(0x26);
        EXPECT_EQ(current & 0x10, 0) << "VCCF";
        EXPECT_NE(current & 0x0F, 0);
        EXPECT_EQ(band & 0x10, 0) << "VBCF";
        // previousBand starts at -1, so the first group only needs a band of 0 or more. After
        // that, the bands must rise strictly from 25 to 75 to 125.
        EXPECT_GT(band & 0x0F, previousBand) << "each group keeps its own result";
        EXPECT_NE(board.readRegister(0x27), 0) << "ADAG";
        EXPECT_NE(board.readRegister(0x28), 0) << "DEVA";
        previousBand = band & 0x0F;
    }
}

// Starting from power-on standby, writing 0x18 to 0x02 sets both VCO failure flags.
TEST(SimRadio, VcoCalibrationFailsWithoutThePll)
{
    SimSession board;
    ASSERT_TRUE(board.ready());
    board.writeRegister(0x02, 0x18);
    EXPECT_EQ(board.readRegister(0x25) & 0x10, 0x10) << "VCCF";
    EXPECT_EQ(board.readRegister(0x26) & 0x10, 0x10) << "VBCF";
}

} // namespace

// The virtual board's chip model as seen over the link: registers and their read meanings,
// page banks, DSSS9, the FIFO, the multi-byte registers and the EFUSE.
#include "SimSession.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>

using namespace Tavrik::Testing;

namespace {

// Register 0x00 read bits of the standby state.
constexpr int kXer = 0x08;
// With kXer this gives 0x18, the value register 0x00 must read after power-on and after any write
// to it.
constexpr int kCer = 0x10;

// Reads one frame per address from 0 to 63, so the vector's index is the register address. A paged
// register gives the page selected in 0x35 at the time.
std::vector<int> readAllRegisters(SimSession& board)
{
    std::vector<int> values;
    for (int address = 0; address < 64; ++address)
        values.push_back(board.readRegister(address));
    return values;
}

// Snapshots all 64 registers, scribbles over them, checks that enough of them changed, then checks
// that $S0 brings back the snapshot and zeroes the ID and key blocks.
TEST(SimChip, ResetRestoresThePowerOnState)
{
    SimSession board;
    ASSERT_TRUE(board.ready());
    const std::vector<int> powerOn = readAllRegisters(board);

    for (int address = 0; address < 64; ++address)
        board.writeRegister(address, 0xA5);
    // 0x0123 sets a bit above the low byte of the 12-bit FIFO end pointer, which the byte-wide
    // 0xA5 writes leave clear.
    board.writeRegister(0x03, 0x0123);
    // The 8-byte block at 0x06 and the 16-byte block at 0x36 are checked on their own after the
    // reset, so they get non-zero contents here.
    board.writeBytes(0x06, Bytes(8, 0x11));
    board.writeBytes(0x36, Bytes(16, 0x22));
    // Strobe 0x03 puts the radio in PLL, so register 0x00 also differs from its standby reading.
    board.strobe(0x03);
    const std::vector<int> scribbled = readAllRegisters(board);
    // Each address pair maps to 1 if the two snapshots differ and 0 if not, and plus sums these
    // from 0. So 45 differing addresses gives 45.
    const auto changed = std::inner_product(powerOn.begin(), powerOn.end(), scribbled.begin(), 0, std::plus<>(),
                                            std::not_equal_to<>());
    // Status and read-only registers ignore writes, so not all 64 change. The threshold only
    // ensures the reset below has real work to undo.
    ASSERT_GT(changed, 40) << "the writes should have changed most registers";

    board.resetRadio();
    EXPECT_EQ(readAllRegisters(board), powerOn);
    EXPECT_EQ(board.readBytes(0x06, 8), Bytes(8, 0));
    EXPECT_EQ(board.readBytes(0x36, 16), Bytes(16, 0));
}

// Each row writes a value and then reads back what the chip reports, which is not the value
// written. All rows run on one board in table order.
TEST(SimChip, StatusRegistersKeepTheirReadMeaning)
{
    struct Case
    {
        const char* what;
        int address;
        int written;
        int read;
    };
    const Case cases[] = {
        {"0x00 reads the radio status (standby)", 0x00, 0xFF, kXer | kCer},
        {"0x02 calibration enables read back done", 0x02, 0x7F, 0x00},
        {"0x02 XRCC is kept", 0x02, 0x80, 0x80},
        {"0x2C battery detection done, supply above threshold", 0x2C, 0x01, 0x10},
        {"0x3A reads EAR/EAK and no valid packet", 0x3A, 0xFF, 0x03},
        {"0x3C reads the TX serial number", 0x3C, 0xFF, 0x00},
    };
    SimSession board;
    ASSERT_TRUE(board.ready());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        board.writeRegister(c.address, c.written);
        // For example, 0x02 written with 0x7F reads 0 because the calibrations finish at once,
        // while bit 0x80 written alone stays set.
        EXPECT_EQ(board.readRegister(c.address), c.read);
    }
}

// Only the low 12 bits of a register write are kept: 0xF123 reads 0x0123. A two-byte block is low
// byte first: 0x2C + 0x01 × 256 = 300.
TEST(SimChip, FifoEndPointerHasTwelveBitsAndTwoByteBlock)
{
    SimSession board;
    ASSERT_TRUE(board.ready());
    board.writeRegister(0x03, 0xF123);
    EXPECT_EQ(board.readRegister(0x03), 0x0123);
    board.writeBytes(0x03, {0x2C, 0x01}); // low byte, then high byte
    EXPECT_EQ(board.readRegister(0x03), 300);
    // The block read gives the bytes back in the same low-then-high order.
    EXPECT_EQ(board.readBytes(0x03, 2), (Bytes{0x2C, 0x01}));
}

TEST(SimChip, HighNibbleOf0x35SelectsThePage)
{
    struct Bank
    {
        int address;
        std::vector<int> pages; // the plain pages (status and result pages read otherwise)
    };
    const Bank banks[] = {
        {0x20, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {0x21, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {0x22, {1, 2, 3, 4, 5}},
        {0x2A, {2, 3, 4, 5, 6, 7, 11, 12}},
        {0x38, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    // Gives each register and page its own value. For example, address 0x20 on page 3 gets (160 +
    // 51) & 0xFF = 0xD3.
    const auto valueOf = [](int address, int page) { return (address * 5 + page * 17) & 0xFF; };
    SimSession board;
    ASSERT_TRUE(board.ready());
    for (const Bank& bank : banks) {
        for (const int page : bank.pages) {
            // The low nibble is set to 0x0A here to show that only the high nibble picks the page.
            board.selectPage(page, 0x0A); // the low nibble plays no part
            board.writeRegister(bank.address, valueOf(bank.address, page));
        }
    }
    for (const Bank& bank : banks) {
        // Pages are read back in reverse order. A bank that ignored the page would then show the
        // last page written for every read and fail on the first one.
        for (auto page = bank.pages.rbegin(); page != bank.pages.rend(); ++page) {
            SCOPED_TRACE(testing::Message() << "register " << bank.address << " page " << *page);
            EXPECT_EQ(board.readPage(bank.address, *page), valueOf(bank.address, *page));
        }
    }
    // Code III has pages 0 to 5 only: a write to page 7 lands nowhere.
    board.writePage(0x22, 7, 0xEE);
    // Reading the missing page gives 0, and the stray write has not reached page 5.
    EXPECT_EQ(board.readPage(0x22, 7), 0);
    EXPECT_EQ(board.readPage(0x22, 5), valueOf(0x22, 5));
}

// Page 9 of 0x20 holds a 32-byte block next to the plain byte of page 8. Writing either one must
// leave the other alone.
TEST(SimChip, Dsss9IsA32ByteBurstOnPage9OfCodeI)
{
    SimSession board;
    ASSERT_TRUE(board.ready());
    Bytes block;
    // Bytes run 0x34, 0x37, … up to 0x34 + 93 = 0x91, so none wraps.
    for (int i = 0; i < 32; ++i)
        block.push_back(static_cast<std::uint8_t>(0x34 + 3 * i));
    board.writePage(0x20, 8, 0x5C);
    board.selectPage(9);
    // The raw frame is exchanged here so that the reply to the 32-byte write is compared directly.
    EXPECT_EQ(board.exchange(writeBytesFrame(0x20, block), 3), ack());
    EXPECT_EQ(board.readBytes(0x20, 32), block);

    EXPECT_EQ(board.readPage(0x20, 8), 0x5C);
    // The page 8 write goes through 0x35 as well. Reselecting page 9 must still show the unchanged
    // block.
    board.writePage(0x20, 8, 0x77);
    board.selectPage(9);
    EXPECT_EQ(board.readBytes(0x20, 32), block);
}

// Each board generation has its own strobe pair for resetting the FIFO write and read pointers.
// Both pairs must drive the same pointer behaviour.
TEST(SimChip, FifoPointersAdvanceAndResetWithEitherBoardsCodes)
{
    struct Codes
    {
        const char* board;
        int writeReset;
        int readReset;
    };
    const Codes codes[] = {{"newer board", 0x06, 0x07}, {"older board, Tx index 3", 0x63, 0x73}};
    for (const Codes& c : codes) {
        SCOPED_TRACE(c.board);
        // A fresh board for each code pair, so FIFO contents and pointers from the first pass
        // cannot leak into the second.
        SimSession board;
        ASSERT_TRUE(board.ready());
        const Bytes packet = {0x10, 0x21, 0x32, 0x43, 0x54, 0x65, 0x76, 0x87, 0x98, 0xA9};
        board.strobe(c.writeReset);
        board.writeBytes(0x05, packet);
        board.strobe(c.readReset);
        // Reads continue from the read pointer: 4 bytes and then the remaining 6 give the whole
        // packet in order.
        EXPECT_EQ(board.readBytes(0x05, 4), Bytes(packet.begin(), packet.begin() + 4));
        EXPECT_EQ(board.readBytes(0x05, 6), Bytes(packet.begin() + 4, packet.end()));

        board.strobe(c.readReset);
        // After a read reset, a single register read returns the first FIFO byte, 0x10.
        EXPECT_EQ(board.readRegister(0x05), 0x10);
        board.strobe(c.writeReset);
        board.writeBytes(0x05, {0xAA});
        board.writeRegister(0x05, 0xBB);
        board.strobe(c.readReset);
        // Block and single writes both advance the write pointer. The pointer reset does not clear
        // the FIFO, so the third byte is still 0x32 from the earlier packet.
        EXPECT_EQ(board.readBytes(0x05, 3), (Bytes{0xAA, 0xBB, 0x32}));
    }
}

// The ID, key and FCB blocks keep what is written to them. The USID at 0x3F is non-zero and
// ignores writes.
TEST(SimChip, MultiByteRegistersKeepTheirBlocks)
{
    SimSession board;
    ASSERT_TRUE(board.ready());
    const Bytes id = {0x34, 0x75, 0xC5, 0x8C, 0xC7, 0x33, 0x45, 0xE7};
    Bytes key, fcb;
    for (int i = 0; i < 16; ++i)
        key.push_back(static_cast<std::uint8_t>(0xF0 - i));
    for (int i = 0; i < 20; ++i)
        fcb.push_back(static_cast<std::uint8_t>(0x40 + i));
    board.writeBytes(0x06, id);
    board.writeBytes(0x36, key);
    board.writeBytes(0x3D, fcb); // 4 FCB bytes and 16 address IDs
    EXPECT_EQ(board.readBytes(0x06, 8), id);
    EXPECT_EQ(board.readBytes(0x36, 16), key);
    // Only the first 4 bytes, the FCB part, are read back and compared.
    EXPECT_EQ(board.readBytes(0x3D, 4), Bytes(fcb.begin(), fcb.begin() + 4));

    const Bytes usid = board.readBytes(0x3F, 4);
    EXPECT_NE(usid, Bytes(4, 0));
    board.writeBytes(0x3F, {1, 2, 3, 4}); // the USID is read-only
    EXPECT_EQ(board.readBytes(0x3F, 4), usid);
}

// Bit 0x80 of page 9 of 0x38 switches 0x3F from the USID to 8 EFUSE bytes. Those bytes can be
// written only while the bit is set.
TEST(SimChip, EfuseShowsBehindUsidOnlyWhileEfswIsSet)
{
    SimSession board;
    ASSERT_TRUE(board.ready());
    const Bytes usid = board.readBytes(0x3F, 4);
    const Bytes data = {0x0A, 0x14, 0x1E, 0x28, 0x64, 0x01, 0x02, 0x03};

    board.writePage(0x38, 9, 0x80); // EFSW
    const Bytes factory = board.readBytes(0x3F, 8);
    // The EFUSE's first bytes differ from the USID, which shows that the switch has taken effect.
    EXPECT_NE(Bytes(factory.begin(), factory.begin() + 4), usid);
    board.writeBytes(0x3F, data);
    board.selectPage(0); // the switch lives in ROMP page 9, not in the page select
    EXPECT_EQ(board.readBytes(0x3F, 8), data);

    board.writePage(0x38, 9, 0x00);
    // With EFSW cleared, 0x3F shows the USID again.
    EXPECT_EQ(board.readBytes(0x3F, 4), usid);
    board.writeBytes(0x3F, Bytes(8, 0xFF)); // without EFSW the EFUSE is out of reach
    board.writePage(0x38, 9, 0x80);
    // The 0xFF write made without EFSW did not reach the EFUSE: the data written earlier is still
    // there.
    EXPECT_EQ(board.readBytes(0x3F, 8), data);
}

} // namespace

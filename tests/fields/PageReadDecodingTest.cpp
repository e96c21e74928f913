// The decoded text of the page reads, for both programs.
#include "fields/PageReadDecoding.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Tavrik;

namespace {

// Each case gives an address, page, value and board, and the exact text pageReadText must return,
// with CRLF after every line. An empty expectation is a page that gives no text on that board,
// such as page 11 of 0x38, which G1 decodes and G2 does not.
TEST(PageReadDecoding, TitlesAndFieldsOfEachProgram)
{
    struct Case
    {
        int address;
        int page;
        int value;
        App::Board board;
        const char* text;
    };
    // Fields are cut from the value starting at the low bits. 0xB5 is 10110101, so bits 2:0 give
    // CRSR 5, bits 5:3 give SRSR 6 and bits 7:6 give FGCR 2.
    const Case cases[] = {
        {0x38, 3, 0xB5, App::Board::G2, "Read ROMP3\r\nCRSR[2:0]=5 [101]\r\nSRSR[2:0]=6 [110]\r\nFGCR[1:0]=2 [10]\r\n"},
        {0x2A, 4, 0, App::Board::G2, "Read DASP4\r\nVMG[7:0]=0 [00000000]\r\n"},
        {0x38, 0, 0xFF, App::Board::G2, "Read ROMP0 ---"},
        {0x38, 1, 5, App::Board::G1, "Read ROMP1\r\nFBGR[4:0]=5 [00101]\r\n"},
        {0x38, 5, 0xFF, App::Board::G2, ""},
        {0x38, 11, 0x81, App::Board::G2, ""},
        {0x38, 11, 0x81, App::Board::G1, "Read ROMP11\r\nBER[7:0]=129 [10000001]\r\n"},
        {0x2A, 0, 0x12, App::Board::G2, "Read DASP0 ---\r\n"},
        {0x2A, 0, 0x12, App::Board::G1, "Read DASP0 ---\r\nADH[7:0]=18 [00010010]\r\n"},
        {0x2A, 6, 0x12, App::Board::G2, ""},
        {0x21, 5, 0x0D, App::Board::G2, "Read DSSS17 ---\r\ndstate[2:0]=5 [101]\r\nLocked=1 [1]\r\n"},
        {0x20, 1, 0xFF, App::Board::G2, ""},
        {0x20, 10, 0xFF, App::Board::G2, "Read DSSS10 ---\r\nACVO[13:8]=63 [111111]\r\n"},
        {0x22, 5, 0x7D, App::Board::G1,
         "Read Code III ---\r\nNUMLH1[10:8]=5 [101]\r\nMXRC=1 [1]\r\nMVS1[1:0]=3 [11]\r\nREGCL_PA=1 [1]\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Fields::pageReadText(c.address, c.page, c.value, c.board), QString::fromLatin1(c.text))
            << c.address << " page " << c.page;
    }
}

TEST(PageReadDecoding, OlderBoardJoinsTheCalibrationPages)
{
    // The three DASP bytes build numbers across pages. RCT puts 0x1B's low two bits, 3, above
    // 0xE8: 3*256+232 = 1000. MVS is 0x1B's bits 3:2, which is 2. NUMLH puts 0x1B's high nibble,
    // 1, above 0x2C: 256+44 = 300.
    EXPECT_EQ(Fields::daspCalibrationText(0xE8, 0x1B, 0x2C),
              QStringLiteral("Read DASP8\r\nRCT[9:0]=1000 [1111101000]\r\nRead DASP9\r\nMVS[1:0]=2 [10]\r\n"
                             "Read DASP10\r\nNUMLH[11:0]=300 [000100101100]\r\n"));
}

} // namespace

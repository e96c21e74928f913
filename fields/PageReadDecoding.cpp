/*
 * Turns one page read into log text. It filters a fixed table by register address, page and board,
 * then emits the matching rows in table order. Title rows print their text. Field rows cut a bit
 * range out of the read byte and print it in decimal and in binary. A page with Title rows only,
 * such as DASP pages 2 and 3, logs just the title. A separate path joins three DASP calibration
 * fields that span pages 8 to 10 from three separate reads.
 */
#include "fields/PageReadDecoding.h"

#include "app/Reporting.h"
#include "link/HexText.h"

namespace Tavrik::Fields {

namespace {

// A bit mask: a row is printed when its mask shares the bit of the current board. BothBoards
// carries both bits.
enum Programs : unsigned { NewerBoard = 1, OlderBoard = 2, BothBoards = 3 };

// An OpenTitle ends without a line end, so the next text appended to the log continues on the same
// line.
enum class LineKind {
    Title,     // a title with CR LF
    OpenTitle, // a title without line end
    Field,     // label, value in decimal, the bits in base 2
};

// high and low are inclusive bit positions within the page byte, and only Field rows use them.
struct PageReadLine
{
    int address;
    int page;
    unsigned programs;
    LineKind kind;
    const char* text;
    int high = 0;
    int low = 0;
};

using enum LineKind;

// By register and page, in print order.
constexpr PageReadLine Lines[] = {
    {0x20, 0, BothBoards, Title, "Read Code I ---"},
    {0x20, 0, BothBoards, Field, "SNF[7:0]=", 7, 0},
    {0x20, 4, BothBoards, Title, "Read DSSS4 ---"},
    {0x20, 4, BothBoards, Field, "Freq[4:0]=", 4, 0},
    {0x20, 5, BothBoards, Title, "Read DSSS5 ---"},
    {0x20, 5, BothBoards, Field, "Mid[7:0]=", 7, 0},
    {0x20, 6, BothBoards, Title, "Read DSSS6 ---"},
    {0x20, 6, BothBoards, Field, "Mid[15:8]=", 7, 0},
    {0x20, 7, BothBoards, Title, "Read DSSS7 ---"},
    {0x20, 7, BothBoards, Field, "Mid[23:16]=", 7, 0},
    {0x20, 8, BothBoards, Title, "Read DSSS8 ---"},
    {0x20, 8, BothBoards, Field, "Mid[31:24]=", 7, 0},
    {0x20, 9, BothBoards, Title, "Read DSSS9 ---"},
    {0x20, 9, BothBoards, Field, "ACVO[7:0]=", 7, 0},
    {0x20, 10, BothBoards, Title, "Read DSSS10 ---"},
    {0x20, 10, BothBoards, Field, "ACVO[13:8]=", 5, 0},
    {0x21, 0, BothBoards, Title, "Read Code II ---"},
    {0x21, 0, BothBoards, Field, "MTCRCF[7:0]=", 7, 0},
    {0x21, 1, BothBoards, Title, "Read DSSS13 ---"},
    {0x21, 1, BothBoards, Field, "PLLF[7:0]=", 7, 0},
    {0x21, 2, BothBoards, Title, "Read DSSS14 ---"},
    {0x21, 2, BothBoards, Field, "PLLF[15:8]=", 7, 0},
    {0x21, 3, BothBoards, Title, "Read DSSS15 ---"},
    {0x21, 3, BothBoards, Field, "PLLF[23:16]=", 7, 0},
    {0x21, 4, BothBoards, Title, "Read DSSS16 ---"},
    {0x21, 4, BothBoards, Field, "PLLF[31:24]=", 7, 0},
    {0x21, 5, BothBoards, Title, "Read DSSS17 ---"},
    {0x21, 5, BothBoards, Field, "dstate[2:0]=", 2, 0},
    {0x21, 5, BothBoards, Field, "Locked=", 3, 3},
    {0x22, 0, BothBoards, Title, "Read Code III ---"},
    {0x22, 0, BothBoards, Field, "MTCRCF[15:8]=", 7, 0},
    {0x22, 2, BothBoards, Title, "Read Code III ---"},
    {0x22, 2, BothBoards, Field, "TRIM[7:0]=", 7, 0},
    {0x22, 3, BothBoards, Title, "Read Code III ---"},
    {0x22, 3, BothBoards, Field, "TRIM[8]=", 0, 0},
    {0x22, 3, BothBoards, Field, "EKIC_SEL[1:0]=", 5, 4},
    {0x22, 4, BothBoards, Title, "Read Code III ---"},
    {0x22, 4, BothBoards, Field, "NUMLH1[7:0]=", 7, 0},
    {0x22, 5, BothBoards, Title, "Read Code III ---"},
    {0x22, 5, BothBoards, Field, "NUMLH1[10:8]=", 2, 0},
    {0x22, 5, BothBoards, Field, "MXRC=", 3, 3},
    {0x22, 5, BothBoards, Field, "MVS1[1:0]=", 5, 4},
    {0x22, 5, BothBoards, Field, "REGCL_PA=", 6, 6},
    {0x2A, 0, BothBoards, Title, "Read DASP0 ---"},
    {0x2A, 0, OlderBoard, Field, "ADH[7:0]=", 7, 0},
    {0x2A, 1, BothBoards, Title, "Read DASP1 ---"},
    {0x2A, 1, OlderBoard, Field, "ADL[7:0]=", 7, 0},
    {0x2A, 2, BothBoards, Title, "Read DASP2 ---"},
    {0x2A, 3, BothBoards, Title, "Read DASP3 ---"},
    {0x2A, 4, BothBoards, Title, "Read DASP4"},
    {0x2A, 4, BothBoards, Field, "VMG[7:0]=", 7, 0},
    {0x38, 0, BothBoards, OpenTitle, "Read ROMP0 ---"},
    {0x38, 1, BothBoards, Title, "Read ROMP1"},
    {0x38, 1, BothBoards, Field, "FBGR[4:0]=", 4, 0},
    {0x38, 2, BothBoards, Title, "Read ROMP2"},
    {0x38, 2, BothBoards, Field, "CTRR[5:0]=", 5, 0},
    {0x38, 3, BothBoards, Title, "Read ROMP3"},
    {0x38, 3, BothBoards, Field, "CRSR[2:0]=", 2, 0},
    {0x38, 3, BothBoards, Field, "SRSR[2:0]=", 5, 3},
    {0x38, 3, BothBoards, Field, "FGCR[1:0]=", 7, 6},
    {0x38, 4, BothBoards, Title, "Read ROMP4"},
    {0x38, 4, BothBoards, Field, "STMR[5:0]=", 5, 0},
    {0x38, 4, BothBoards, Field, "STMP=", 6, 6},
    {0x38, 11, OlderBoard, Title, "Read ROMP11"},
    {0x38, 11, OlderBoard, Field, "BER[7:0]=", 7, 0},
};

QString title(const char* text)
{
    // Adds Reporting::LineEnd, which ends each title.
    return QString::fromLatin1(text) + App::Reporting::LineEnd;
}

} // namespace

QString pageFieldLine(const char* label, int value, int width)
{
    // Example: label "Locked=", value 1, width 1 gives "Locked=1 [1]" followed by the line end.
    return QString::fromLatin1(label) + QString::number(value) + QStringLiteral(" [") + Link::binaryText(value, width)
           + QLatin1Char(']') + App::Reporting::LineEnd;
}

QString pageReadText(int address, int page, int value, App::Board board)
{
    // Board G1 selects the OlderBoard rows; any other board selects the NewerBoard rows.
    const unsigned program = board == App::Board::G1 ? OlderBoard : NewerBoard;
    QString text;
    for (const PageReadLine& line : Lines) {
        // A page with no matching row, such as DASP page 12, produces empty text.
        if (line.address != address || line.page != page || (line.programs & program) == 0)
            continue;
        switch (line.kind) {
        case Title:
            text += title(line.text);
            break;
        case OpenTitle:
            text += QString::fromLatin1(line.text);
            break;
        case Field: {
            // Example: SRSR[2:0] has high 5 and low 3, so width is 3 and the mask is 7. A byte
            // 0xA8 shifted right by 3 is 21, and 21 & 7 gives 5, logged as "SRSR[2:0]=5 [101]".
            const int width = line.high - line.low + 1;
            text += pageFieldLine(line.text, (value >> line.low) & ((1 << width) - 1), width);
            break;
        }
        }
    }
    return text;
}

QString daspCalibrationText(int page8, int page9, int page10)
{
    // RCT takes its low byte from page 8 and bits 9:8 from page 9 bits 1:0. MVS is page 9 bits
    // 3:2. NUMLH takes its low byte from page 10 and bits 11:8 from page 9 bits 7:4. Example:
    // page8 0x34, page9 0x9E and page10 0x10 give RCT 52 + 512 = 564, MVS 3 and NUMLH 16 + 2304 =
    // 2320.
    const int low8 = page8 & 0xFF;
    const int low10 = page10 & 0xFF;
    return title("Read DASP8") + pageFieldLine("RCT[9:0]=", low8 + 256 * (page9 & 3), 10) + title("Read DASP9")
           + pageFieldLine("MVS[1:0]=", (page9 >> 2) & 3, 2) + title("Read DASP10")
           + pageFieldLine("NUMLH[11:0]=", low10 + 256 * ((page9 >> 4) & 0x0F), 12);
}

} // namespace Tavrik::Fields

#include "ui/MemoryFrames.h"

#include "tool/Tool.h"
#include "ui/ControlFrame.h"
#include "ui/ControlWidgets.h"
#include "ui/RegisterPageStrip.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>

namespace Tavrik::Ui {

namespace {

using Controls::indexedName;

// A byte box as wide as its digits: two hex digits, or three decimal ones.
void fitByteBox(QWidget* box, int digits)
{
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(digits, QLatin1Char('W'))) + 12);
}

void placeByte(ControlFrame* frame, const QString& name, int row, int column, int digits)
{
    fitByteBox(frame->add(name, row, column), digits);
}

// One row of byte boxes of an array: elements first, first + step, ... from column 0.
void placeBytes(ControlFrame* frame, const char* array, int row, int first, int step, int count)
{
    for (int i = 0; i < count; ++i)
        placeByte(frame, indexedName(QLatin1String(array), first + i * step), row, i, 2);
}

void closeRow(ControlFrame* frame, int columns)
{
    frame->grid()->setColumnStretch(columns, 1);
}

void fillIdData(RegisterPageStrip& pages)
{
    ControlFrame* frame = pages.addFrame(0x06, QStringLiteral("ID Data"));
    frame->addCaption(QStringLiteral("ID code (Hibyte ->lowbyte)"), 0, 0, 1, 8);
    placeBytes(frame, "Text_IDcode", 1, 7, -1, 8);
    closeRow(frame, 8);
}

void fillKeyData(RegisterPageStrip& pages)
{
    ControlFrame* frame = pages.addFrame(0x36, QStringLiteral("Key Data"));
    frame->addCaption(QStringLiteral("KEYI[7:0] - Encryption key data"), 0, 0, 1, 16);
    placeBytes(frame, "Text_KeyData", 1, 15, -1, 16);
    closeRow(frame, 16);
}

void fillFcb(RegisterPageStrip& pages)
{
    ControlFrame* frame = pages.addFrame(0x3D, QStringLiteral("FCB"));
    frame->addCaption(QStringLiteral("FCB control bytes (Hibyte ->lowbyte)"), 0, 0, 1, 16);
    placeBytes(frame, "Text_FCB", 1, 3, -1, 4);
    frame->addCaption(QStringLiteral("Address ID bytes (Lowbyte ->Highbyte, Byte0~15)"), 2, 0, 1, 16);
    placeBytes(frame, "Text_AddressID", 3, 0, 1, 16);
    closeRow(frame, 16);
}

// The EFUSE bytes and their buttons below the frame's own fields; a frame of their own when the
// page has none.
void fillEfuse(RegisterPageStrip& pages)
{
    ControlFrame* frame = nullptr;
    for (ControlFrame* candidate : pages.page(0x3F)->findChildren<ControlFrame*>())
        if (candidate->title() == QStringLiteral("USID"))
            frame = candidate;
    if (!frame)
        frame = pages.addFrame(0x3F, QStringLiteral("USID"));
    // A grid of its own, so the bytes do not stretch the columns of the fields above.
    auto* efuse = new QWidget(frame);
    auto* grid = new QGridLayout(efuse);
    grid->setContentsMargins(0, 6, 0, 0);
    grid->setSpacing(4);
    grid->addWidget(new QLabel(QStringLiteral("EFUSE Data Bytes (Hibyte ->lowbyte)"), efuse), 0, 0, 1, 8);
    const Controls::ControlSet& controls = frame->controls();
    for (int i = 0; i < 8; ++i) {
        QWidget* box = createControlWidget(controls, indexedName(QStringLiteral("Text_EFUSE"), i), efuse);
        fitByteBox(box, 2);
        grid->addWidget(box, 1, i);
    }
    for (int button = 0; button < 2; ++button)
        grid->addWidget(createControlWidget(controls, indexedName(QStringLiteral("Cmd_EfuseWR"), button), efuse), 1,
                        8 + button);
    grid->setColumnStretch(10, 1);
    frame->addWidget(efuse, frame->grid()->rowCount(), 0, 1, qMax(1, frame->grid()->columnCount()));
}

// Register 0x00 of the older board: the trimming block, byte by byte, and its three buttons.
void fillTrimming(RegisterPageStrip& pages)
{
    static const char* const labels[] = {"FBG", "CTR", "BDC", "STM", "Csum", "CSXTL", "Csum", "*"};
    ControlFrame* frame = pages.addFrame(0x00, QStringLiteral("Trimming function"));
    for (int i = 0; i < 8; ++i) {
        placeByte(frame, indexedName(QStringLiteral("Text_TrimmingValue"), i), i, 0, 3);
        frame->addCaption(QLatin1String(labels[i]), i, 1);
    }
    for (int button = 0; button < 3; ++button)
        frame->add(indexedName(QStringLiteral("Cmd_Trimming"), button), button, 2);
    frame->addCaption(QStringLiteral("Note:Fill out Decimal number,  Default value=0x00"), 4, 2, 1, 2);
    frame->add(QStringLiteral("Text_TrimmingValue1"), 5, 2, 1, 2);
    closeRow(frame, 4);
}

} // namespace

void fillMemoryFrames(RegisterPageStrip& pages, Tavrik::Tool& tool, int address)
{
    switch (address) {
    case 0x00:
        if (tool.variant().isG1())
            fillTrimming(pages);
        break;
    case 0x06:
        fillIdData(pages);
        break;
    case 0x36:
        fillKeyData(pages);
        break;
    case 0x3D:
        fillFcb(pages);
        break;
    case 0x3F:
        fillEfuse(pages);
        break;
    default:
        break;
    }
}

} // namespace Tavrik::Ui

#include "ui/RegisterPageContent.h"

#include "tool/Tool.h"
#include "fields/FieldEditor.h"
#include "registers/RegisterAddresses.h"
#include "ui/CodePageContent.h"
#include "ui/ControlFrame.h"
#include "ui/MemoryFrames.h"
#include "ui/PagedRegisterPages.h"
#include "ui/RegisterPageStrip.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <algorithm>
#include <functional>
#include <utility>

namespace Tavrik::Ui {

namespace {

using Controls::indexedName;

// The estimate is close, not exact: a few of the widest by it include the widest in fact.
constexpr size_t WidestPagesBuiltAtOnce = 4;

// Register 0x00: the frame "Reset "; the older board writes the register from eight bit boxes.
void fillResetPage(RegisterPageStrip& pages, const Tavrik::Tool& tool, int address)
{
    if (address != 0x00)
        return;
    ControlFrame* frame = pages.addFrame(0x00, QStringLiteral("Reset "));
    if (!tool.variant().isG1())
        return;
    for (int bit = 7; bit >= 0; --bit) {
        const int column = 7 - bit;
        frame->addCaption(QStringLiteral("b[%1]").arg(bit), 0, column);
        frame->add(indexedName(QStringLiteral("Check_Data"), bit), 1, column);
    }
    frame->add(QStringLiteral("Command1"), 1, 8);
    frame->grid()->setColumnStretch(9, 1);
}

// Register 0x01: the frame "Data rate setting" with the four presets and their "Load" button.
void fillDataRatePage(RegisterPageStrip& pages, int address)
{
    if (address != 0x01)
        return;
    ControlFrame* frame = pages.addFrame(0x01, QStringLiteral("Data rate setting"));
    for (int option = 0; option < 4; ++option)
        frame->add(indexedName(QStringLiteral("Option_IFDatarate"), option), 0, option);
    frame->add(QStringLiteral("Command_Config"), 0, 4);
    frame->grid()->setColumnStretch(5, 1);
}

// The calibration log of Init RF beside the enables of register 0x02, large enough for its ten lines.
void addCalibrationLog(ControlFrame& frame, int rows)
{
    QWidget* widget = frame.add(QStringLiteral("Text_Cal"), 0, 3, rows, 1);
    auto* log = qobject_cast<QPlainTextEdit*>(widget);
    if (!log)
        return;
    log->setLineWrapMode(QPlainTextEdit::NoWrap);
    const QFontMetrics metrics = log->fontMetrics();
    const int chrome = 2 * log->frameWidth() + int(log->document()->documentMargin() * 2);
    const int longest = metrics.horizontalAdvance(QStringLiteral("CH=255, VBCF=1, VB=15, ADAG=255, DEVA=255"));
    log->setMinimumWidth(longest + chrome + log->verticalScrollBar()->sizeHint().width());
    log->setMinimumHeight(10 * metrics.lineSpacing() + chrome);
}

// The frames of the field editor: one row per field, bit caption, control, description.
void fillFieldPages(RegisterPageStrip& pages, Tavrik::Tool& tool, int address)
{
    const Fields::FieldCatalogue& catalogue = tool.fields().catalogue();
    for (const Fields::RegisterFrame& frame : catalogue.frames()) {
        if (frame.reg != address)
            continue;
        ControlFrame* box = pages.addFrame(frame.reg, QString::fromLatin1(frame.caption));
        int row = 0;
        for (const Fields::FieldRow* field : catalogue.pageRows(frame.reg)) {
            const QString description = Fields::FieldCatalogue::description(*field);
            box->addCaption(Fields::FieldCatalogue::bitCaption(*field), row, 0);
            box->add(Fields::FieldCatalogue::controlName(*field), row, 1)->setToolTip(description);
            box->addCaption(description, row, 2)->setToolTip(description);
            ++row;
        }
        if (frame.fixedCaption)
            box->addCaption(QString::fromLatin1(frame.fixedCaption), row, 0, 1, 3);
        if (frame.reg == 0x02)
            addCalibrationLog(*box, row);
        // Bit captions and controls keep their own width; the descriptions take the rest.
        box->grid()->setColumnStretch(2, 1);
    }
}

// Register 0x05: the frame "FIFO DATA", which moves raw data to and from the FIFO.
void fillFifoDataPage(RegisterPageStrip& pages, int address)
{
    if (address != Registers::FifoDataRegister)
        return;
    ControlFrame* frame = pages.addFrame(address, QStringLiteral("FIFO DATA"));
    frame->addCells({{QStringLiteral("Cmd_FileLoadIn"), 0, 0},
                     {QStringLiteral("Cmd_WritetoFIFO"), 0, 1},
                     {QStringLiteral("Cmd_ReadFromFIFO"), 0, 2}});
    frame->grid()->setColumnStretch(3, 1);
}

// The frames of one register page, in the order they stack.
void fillRegisterPage(RegisterPageStrip& pages, Tavrik::Tool& tool, int address)
{
    fillResetPage(pages, tool, address);
    fillFifoDataPage(pages, address);
    fillFieldPages(pages, tool, address);
    fillMemoryFrames(pages, tool, address);
    fillDataRatePage(pages, address);
    fillPagedRegisterPage(pages, tool, address);
}

// The width the texts and fields of a register page's frames need, as the font measures them, without
// building the page.
int estimatedPageWidth(Tavrik::Tool& tool, int address, const QFontMetrics& metrics)
{
    using Fields::FieldCatalogue;
    // Counted in characters of the font's average width (measuring every text costs more than building
    // a page); the room a widget takes around its text in characters too.
    constexpr qsizetype ListChrome = 6;
    constexpr qsizetype FieldChrome = 2;
    const FieldCatalogue& catalogue = tool.fields().catalogue();
    qsizetype width = 0;
    for (const Fields::RegisterFrame& frame : catalogue.frames()) {
        if (frame.reg != address)
            continue;
        // The frame's grid: bit captions, controls and descriptions, each column as wide as its widest.
        qsizetype captions = 0;
        qsizetype controls = 0;
        qsizetype descriptions = 0;
        for (const Fields::FieldRow* field : catalogue.pageRows(frame.reg)) {
            captions = std::max(captions, FieldCatalogue::bitCaption(*field).size());
            descriptions = std::max(descriptions, FieldCatalogue::description(*field).size());
            if (const int digits = FieldCatalogue::textLength(*field); digits > 0)
                controls = std::max(controls, qsizetype(digits) + FieldChrome);
            for (const QString& entry : FieldCatalogue::entries(*field))
                controls = std::max(controls, entry.size() + ListChrome);
        }
        width = std::max(width, captions + controls + descriptions);
        if (frame.fixedCaption)
            width = std::max(width, qsizetype(qstrlen(frame.fixedCaption)));
    }
    return int(width) * metrics.averageCharWidth();
}

} // namespace

void fillRegisterPages(RegisterPageStrip& pages, Tavrik::Tool& tool)
{
    pages.setPageBuilder([&pages, &tool](int address) { fillRegisterPage(pages, tool, address); });
    // The strip is as wide as its widest page: the few pages whose texts need the most room are built
    // now, so the window has the width it would have with every page built.
    std::vector<std::pair<int, int>> widths;
    for (int address = 0; address < pages.pageCount(); ++address)
        widths.emplace_back(estimatedPageWidth(tool, address, pages.fontMetrics()), address);
    std::sort(widths.begin(), widths.end(), std::greater<>());
    for (size_t i = 0; i < std::min(widths.size(), WidestPagesBuiltAtOnce); ++i)
        pages.buildPage(widths[i].second);
    // The code-page windows, created after the register pages, build their pages from this.
    new CodePageContent(tool, &pages);
}

} // namespace Tavrik::Ui

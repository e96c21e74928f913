/*
 * Builds the Quick Config page from frames of bound controls in three columns. The left column
 * holds the port, setting, test mode and command frames, and the packet control page sits in the
 * middle. The right column holds the status text box, plus an RSSI chart when the tool has a test
 * loop. The setting frame is kept as a member so it can be reached through settingFrame.
 */
#include "ui/QuickConfigPage.h"

#include "controls/TextField.h"
#include "tool/Tool.h"
#include "ui/ControlFrame.h"
#include "ui/ControlWidgets.h"
#include "ui/PacketControlPage.h"
#include "ui/RssiChart.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace Tavrik::Ui {

namespace {

// "Courier New" where it is installed, the system's fixed-pitch font otherwise.
QFont statusBoxFont()
{
    QFont font(QStringLiteral("Courier New"), 9);
    font.setStyleHint(QFont::TypeWriter);
    // A missing Courier New may be replaced by another font. QFontInfo reports the font actually
    // resolved, so a proportional substitute falls back to the system fixed font.
    if (!QFontInfo(font).fixedPitch())
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    return font;
}

// Empties a text field when its widget gets the focus, so the user types a fresh number.
class EmptyOnFocus : public QObject
{
public:
    EmptyOnFocus(Controls::TextField& field, QObject* parent) : QObject(parent), m_field(field) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returning the base result lets the focus event still reach the widget.
        if (event->type() == QEvent::FocusIn)
            m_field.userSetText(QString());
        return QObject::eventFilter(watched, event);
    }

private:
    Controls::TextField& m_field;
};

// Status labels whose texts change while a test runs keep one size, as wide as their longest text:
// a new value then repaints the label alone. A label free to change its size would ask the whole
// window to lay itself out again and repaint on every value the receive poll shows.
void holdStatusWidths(ControlFrame& frame, const QString& sample)
{
    for (QLabel* label : frame.findChildren<QLabel*>())
        if (label->objectName().startsWith(QLatin1String("Label_Status("))) {
            const QSize current = label->sizeHint();
            label->setFixedSize(std::max(label->fontMetrics().horizontalAdvance(sample), current.width()),
                                current.height());
        }
}

} // namespace

QuickConfigPage::QuickConfigPage(Tavrik::Tool& tool, QWidget* parent)
    : QWidget(parent), m_tool(tool),
      m_setting(new ControlFrame(QStringLiteral("Setting"), tool.controls(), this))
{
    const auto& controls = tool.controls();
    fillSettingFrame();

    auto* commPort = new ControlFrame(QStringLiteral("CommPort"), controls, this);
    commPort->addCells({{QStringLiteral("Combo_comport(1)"), 0, 0}, {QStringLiteral("Cmd_AutoScan(1)"), 0, 1}});

    auto* left = new QVBoxLayout;
    left->addWidget(commPort);
    left->addWidget(m_setting, 1);
    left->addWidget(buildTestModeFrame());
    left->addWidget(buildCommandFrame());

    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Status :"), this));
    QWidget* box = createControlWidget(controls, QStringLiteral("Text_PacketRx"), this);
    box->setFont(statusBoxFont());
    // The font applies to any widget, but the wrap mode is set only when the control became a
    // QPlainTextEdit.
    if (auto* text = qobject_cast<QPlainTextEdit*>(box))
        text->setLineWrapMode(QPlainTextEdit::NoWrap);
    right->addWidget(box, 1);
    if (Packet::TestLoop* loop = tool.testLoop())
        right->addWidget(new RssiChart(*loop, this));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    // Stretch 0 keeps the left column at its own width; the packet control and the status column
    // share the rest equally.
    layout->addLayout(left, 0);
    layout->addWidget(buildPacketControl(), 1);
    layout->addLayout(right, 1);
}

// Crystal, data rate and channel, then the four status labels.
void QuickConfigPage::fillSettingFrame()
{
    // Row 2 gets only its caption here. The channel field is added on its own below so that its
    // width can be capped.
    m_setting->addCells({
        {{}, 0, 0, 1, 1, QStringLiteral("Crystal Freq")},
        {QStringLiteral("Combo_QC_CrystalFreq"), 0, 1},
        {{}, 1, 0, 1, 1, QStringLiteral("Data rate")},
        {QStringLiteral("Combo_QC_Datarate"), 1, 1},
        {{}, 2, 0, 1, 1, QStringLiteral("Radio CH")},
        {{}, 3, 0, 1, 1, QStringLiteral("RF Frequency =")},
        {QStringLiteral("Label_Status(1)"), 3, 1},
        {{}, 4, 0, 1, 1, QStringLiteral("IF Frequency =")},
        {QStringLiteral("Label_Status(0)"), 4, 1},
        {{}, 5, 0, 1, 1, QStringLiteral("Freq CH Step =")},
        {QStringLiteral("Label_Status(3)"), 5, 1},
        {{}, 6, 0, 1, 1, QStringLiteral("Freq Dev. =")},
        {QStringLiteral("Label_Status(2)"), 6, 1},
    });
    m_setting->add(QStringLiteral("Text_QC_CHN"), 2, 1)->setMaximumWidth(64);
    // This call must come after the labels are added, because it searches the frame's children.
    holdStatusWidths(*m_setting, QStringLiteral("5980.001MHz"));
    m_setting->grid()->setColumnStretch(1, 1);
    // Row 7 is empty and takes the spare height, which keeps rows 0 to 6 together at the top.
    m_setting->grid()->setRowStretch(7, 1);
}

ControlFrame* QuickConfigPage::buildCommandFrame()
{
    auto* frame = new ControlFrame(QStringLiteral("Command"), m_tool.controls(), this);
    frame->addCells({
        {QStringLiteral("Cmd_InitRF(1)"), 0, 0, 1, 2},
        {QStringLiteral("Cmd_StbyButton"), 1, 0},
        {QStringLiteral("Cmd_PLLButton"), 1, 1},
        {QStringLiteral("Cmd_Txbutton"), 2, 0},
        {QStringLiteral("Cmd_RxButton"), 2, 1},
        {{}, 3, 0, 1, 1, QStringLiteral("Tx Index")},
        {QStringLiteral("Cmd_GenerateConfig"), 4, 0, 1, 2},
    });
    frame->add(QStringLiteral("Text_IDIndex"), 3, 1)->setMaximumWidth(48);
    return frame;
}

ControlFrame* QuickConfigPage::buildTestModeFrame()
{
    auto* frame = new ControlFrame(QStringLiteral("Test Mode"), m_tool.controls(), this);
    frame->addCells({
        {QStringLiteral("Option_TestMode(0)"), 0, 0, 1, 3},
        {QStringLiteral("Option_TestMode(1)"), 1, 0, 1, 3},
        {QStringLiteral("Option_TestMode(2)"), 2, 0, 1, 3},
        {{}, 3, 0, 1, 1, QStringLiteral("TRXD pin")},
        {QStringLiteral("Combo_TRXSelect"), 3, 1},
        {{}, 4, 0, 1, 1, QStringLiteral("FIFO Mode Test Count")},
        {QStringLiteral("Cmd_ClearLoopCnt"), 4, 2},
        {{}, 5, 0, 1, 1, QStringLiteral("Env. RSSI =")},
        {QStringLiteral("Label_Status(4)"), 5, 1},
        {{}, 6, 0, 1, 1, QStringLiteral("Sync. RSSI =")},
        {QStringLiteral("Label_Status(5)"), 6, 1},
        {QStringLiteral("Cmd_ClearStatus"), 5, 2, 2, 1},
    });
    // This reaches only Label_Status(4) and Label_Status(5), the labels added to this frame, and
    // sizes them for four digits.
    holdStatusWidths(*frame, QStringLiteral("0000"));
    QWidget* count = frame->add(QStringLiteral("Text_FIFOLoopCnt"), 4, 1);
    count->setMaximumWidth(64);
    // The filter is parented to the field's widget, so it is deleted together with the widget.
    count->installEventFilter(
        new EmptyOnFocus(m_tool.controls().get<Controls::TextField>(QStringLiteral("Text_FIFOLoopCnt")), count));
    return frame;
}

// The strip "SSTab4(1)" of the packet test.
QWidget* QuickConfigPage::buildPacketControl()
{
    return new PacketControlPage(m_tool, this);
}

} // namespace Tavrik::Ui

/*
 * Builds the "Packet Control" tab inside a strip made from the control "SSTab4(1)": a borderless
 * frame with the ID, payload, length, CRC and ACK controls above the transmit data box, then the
 * panel "Frame Info.". Most widgets come from the tool's control set through createControlWidget
 * or ControlFrame::add, so each one is tied to its named model control. The transmit data box is
 * the exception: it is a plain-text edit wired up here with Detail::observe, a key filter and its
 * own length check. Rows of hex boxes are built by hexRow, whose element index can run up or down.
 */
#include "ui/PacketControlPage.h"

#include "controls/TextField.h"
#include "tool/Tool.h"
#include "ui/BinderSupport.h"
#include "ui/ControlFrame.h"
#include "ui/ControlWidgets.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace Tavrik::Ui {

namespace {

using Controls::indexedName;

// The fixed width of every two-digit hex box on this page, the fill value box included.
constexpr int HexBoxWidth = 30;

// A row of two-digit hex boxes of one array, from element `first` in the given direction.
QWidget* hexRow(const Controls::ControlSet& controls, const char* array, int first, int count, int step, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // The element index moves by `step` from `first`: first 7, count 8, step -1 places elements 7,
    // 6, … 0, so the high byte stands leftmost.
    for (int i = 0; i < count; ++i) {
        QWidget* box = createControlWidget(controls, indexedName(QString::fromLatin1(array), first + step * i), row);
        box->setFixedWidth(HexBoxWidth);
        layout->addWidget(box);
    }
    // The trailing stretch keeps the boxes packed at the left when the row is given more width.
    layout->addStretch(1);
    return row;
}

// The keys typed into the transmit data box go through the field's key filter; a line break is no key
// of it.
class TransmitKeys : public QObject
{
public:
    // The filter is parented to the box, so it is deleted along with it; the field it refers to
    // has to live at least as long as the box.
    TransmitKeys(Controls::TextField& text, QPlainTextEdit* box) : QObject(box), m_text(text), m_box(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only key presses on the watched box are handled; returning false hands every other event
        // back to Qt.
        if (watched != m_box || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Return and Enter are swallowed so no line break ever enters the text; the box shows long
        // text by wrapping instead.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            return true;
        // Keys without exactly one printable character are passed on unfiltered, so editing keys
        // keep working.
        if (key->text().size() != 1 || key->text().at(0).unicode() < 32)
            return false; // navigation, deletion and the like
        const int code = key->text().at(0).unicode();
        // The filter's answer decides the case: 0 drops the key, a different code is inserted in
        // its place while the original is swallowed, and the same code lets the box insert it as
        // usual.
        const int filtered = m_text.filterKey(code);
        if (filtered == 0)
            return true;
        if (filtered != code) {
            m_box->insertPlainText(QString(QChar(filtered)));
            return true;
        }
        return false;
    }

private:
    Controls::TextField& m_text;
    QPlainTextEdit* m_box;
};

// The transmit data box wraps its bytes, so all 64 stay in view. The field's maximum length holds for
// what the user types; the program may put more in (64 copies of the fill byte).
void bindTransmitBox(Controls::TextField& text, QPlainTextEdit* box)
{
    box->setObjectName(text.name());
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setUndoRedoEnabled(false);
    // The palette from before any binding is kept, and each colour change starts from it, so only
    // the Text role ever differs.
    const QPalette own = box->palette();
    const auto setColor = [box, own](quint32 rgb) {
        QPalette palette = own;
        palette.setColor(QPalette::Text, Detail::rgbColor(rgb));
        box->setPalette(palette);
    };
    // The text is compared first because setPlainText resets the cursor and emits textChanged; an
    // unchanged text leaves the box alone.
    const auto setText = [&text, box] {
        if (box->toPlainText() != text.text())
            box->setPlainText(text.text());
    };
    // The first handler does a full sync of text, colour and state. The second handles single
    // notices and returns false for any kind other than Text or Color.
    const Detail::Binding binding = Detail::observe(
        text, box,
        [&text, box, setColor, setText] {
            setText();
            setColor(text.textColor());
            Detail::applyState(text, box);
        },
        [&text, setColor, setText](const Controls::Notice& notice) {
            if (notice.what == Controls::Changed::Text)
                setText();
            else if (notice.what == Controls::Changed::Color)
                setColor(text.textColor());
            else
                return false;
            return true;
        },
        Detail::Delivery::Coalesced);
    box->installEventFilter(new TransmitKeys(text, box));
    // textChanged also fires when the binding writes the box itself; the binding's updating flag
    // is set then, and those writes are not copied back into the field.
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [&text, box, binding] {
        if (*binding.updating)
            return;
        const QString typed = box->toPlainText();
        // A text is rejected only when a limit is set and the new text is longer than both the
        // limit and the field's current text. Example: with a limit of 40 and 64 bytes put in by
        // the program, deleting one character gives 63, which is not above 64, so the deletion is
        // accepted.
        if (text.maxLength() > 0 && typed.size() > text.maxLength() && typed.size() > text.text().size()) {
            // Typed beyond the limit: the box goes back to the field's text, the cursor stays.
            const int cursor = std::min(box->textCursor().position() - 1, int(text.text().size()));
            // The guard marks the box as updating, so the textChanged that setPlainText emits
            // returns early instead of running this check again.
            Detail::UpdateGuard guard(*binding.updating);
            box->setPlainText(text.text());
            QTextCursor at = box->textCursor();
            at.setPosition(std::max(cursor, 0));
            box->setTextCursor(at);
            return;
        }
        // Accepted text reaches the field as user input.
        text.userSetText(typed);
    });
}

} // namespace

PacketControlPage::PacketControlPage(Tavrik::Tool& tool, QWidget* parent) : QWidget(parent), m_tool(tool)
{
    // The packet frame and "Frame Info." are stacked in the strip's first tab, and the stretch
    // below them keeps both at the top.
    auto* strip = qobject_cast<QTabWidget*>(createControlWidget(tool.controls(), QStringLiteral("SSTab4(1)"), this));
    QWidget* tab = strip->widget(0);
    auto* content = new QVBoxLayout(tab);
    content->setContentsMargins(6, 6, 6, 6);
    content->addWidget(buildPacketFrame(tab));
    content->addWidget(buildFrameInfo(tab));
    content->addStretch(1);

    // The page's own layout holds only the strip, without margins.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(strip);
}

QWidget* PacketControlPage::buildPacketFrame(QWidget* parent)
{
    const auto& controls = m_tool.controls();
    auto* frame = new ControlFrame(QString(), controls, parent);
    frame->setFlat(true);
    frame->addCaption(QStringLiteral("ID code"), 0, 0);
    frame->add(QStringLiteral("Combo_PacketID"), 0, 1);
    // The ID bytes span all three columns, element 7 first.
    frame->addWidget(hexRow(controls, "Text_ID", 7, 8, -1, frame), 1, 0, 1, 3);
    frame->addCaption(QStringLiteral("Payload Data"), 2, 0);
    frame->add(QStringLiteral("Combo_PayloadData"), 2, 1);
    frame->add(QStringLiteral("Text_FillValue"), 2, 2)->setFixedWidth(HexBoxWidth);
    frame->addCaption(QStringLiteral("Payload Length"), 3, 0);
    frame->add(QStringLiteral("Text_PayloadLength"), 3, 1)->setMaximumWidth(48);
    frame->addCaption(QStringLiteral("CRC Filtering"), 4, 0);
    frame->add(QStringLiteral("Combo_CRCFiltering"), 4, 1);
    frame->addCaption(QStringLiteral("ACK Payload"), 5, 0);
    frame->addWidget(hexRow(controls, "Text_ACKPayload", 0, 4, 1, frame), 5, 1, 1, 2);
    frame->addCaption(QStringLiteral("Transmit data"), 6, 0, 1, 3);
    auto* transmit = new QPlainTextEdit(frame);
    bindTransmitBox(controls.get<Controls::TextField>(QStringLiteral("Text_PacketTx")), transmit);
    // The box is five text lines high plus 12 pixels for its frame and margins.
    transmit->setFixedHeight(transmit->fontMetrics().lineSpacing() * 5 + 12);
    frame->addWidget(transmit, 7, 0, 1, 3);
    // Column 2 takes the spare width, so captions and controls stay at their natural size.
    frame->grid()->setColumnStretch(2, 1);
    return frame;
}

ControlFrame* PacketControlPage::buildFrameInfo(QWidget* parent)
{
    const auto& controls = m_tool.controls();
    auto* frame = new ControlFrame(QStringLiteral("Frame Info."), controls, parent);
    // Twelve destination boxes (frame control, PAN ID, address) and twelve source boxes (PAN ID,
    // address, sequence number and payload).
    const struct
    {
        const char* caption;
        const char* array;
        int first;
        int count;
    } rows[] = {
        {"FC", "Text_DestAddress", 0, 2},          {"Seq", "Text_SourceAddress", 10, 1},
        {"Dest. PAN ID", "Text_DestAddress", 2, 2}, {"Dest. Address", "Text_DestAddress", 4, 8},
        {"Source PAN ID", "Text_SourceAddress", 0, 2}, {"Source Address", "Text_SourceAddress", 2, 8},
        {"Payload", "Text_SourceAddress", 11, 1},
    };
    // The table order is the display order, so "Seq" (source element 10) comes second. After the
    // loop, row is 7: the version caption goes on row 7 and the button on row 8.
    int row = 0;
    for (const auto& line : rows) {
        frame->addCaption(QString::fromLatin1(line.caption), row, 0);
        frame->addWidget(hexRow(controls, line.array, line.first, line.count, 1, frame), row, 1, 1, 2);
        ++row;
    }
    frame->addCaption(QStringLiteral("b[13:12] Frame Version"), row, 0, 1, 3);
    frame->add(QStringLiteral("Cmd_UpdateSource"), row + 1, 0, 1, 3);
    frame->grid()->setColumnStretch(2, 1);
    return frame;
}

} // namespace Tavrik::Ui

#include "ui/PacketControlPage.h"

#include "controls/TextField.h"
#include "tool/Tool.h"
#include "ui/Binders.h"
#include "ui/ControlFrame.h"
#include "ui/ControlWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace Tavrik::Ui {

namespace {

using Controls::indexedName;

constexpr int HexBoxWidth = 30;

// A row of two-digit hex boxes of one array, from element `first` in the given direction.
QWidget* hexRow(const Controls::ControlSet& controls, const char* array, int first, int count, int step, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (int i = 0; i < count; ++i) {
        QWidget* box = createControlWidget(controls, indexedName(QString::fromLatin1(array), first + step * i), row);
        box->setFixedWidth(HexBoxWidth);
        layout->addWidget(box);
    }
    layout->addStretch(1);
    return row;
}

} // namespace

PacketControlPage::PacketControlPage(Tavrik::Tool& tool, QWidget* parent) : QWidget(parent), m_tool(tool)
{
    auto* strip = qobject_cast<QTabWidget*>(createControlWidget(tool.controls(), QStringLiteral("SSTab4(1)"), this));
    QWidget* tab = strip->widget(0);
    auto* content = new QVBoxLayout(tab);
    content->setContentsMargins(6, 6, 6, 6);
    content->addWidget(buildPacketFrame(tab));
    content->addWidget(buildFrameInfo(tab));
    content->addStretch(1);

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
    // A plain line edit: its maximum length (three characters a byte) must not set its width.
    auto& data = controls.get<Controls::TextField>(QStringLiteral("Text_PacketTx"));
    auto* edit = new QLineEdit(frame);
    edit->setObjectName(data.name());
    bindLineEdit(data, edit);
    frame->addWidget(edit, 7, 0, 1, 3);
    frame->grid()->setColumnStretch(2, 1);
    return frame;
}

ControlFrame* PacketControlPage::buildFrameInfo(QWidget* parent)
{
    const auto& controls = m_tool.controls();
    auto* frame = new ControlFrame(QStringLiteral("Frame Info."), controls, parent);
    // Destination and source: PAN ID, address, and two boxes each under "FC"/"Seq" and "Payload".
    frame->addCells({
        {{}, 0, 0, 1, 1, QStringLiteral("FC")},
        {{}, 0, 1, 1, 1, QStringLiteral("Seq")},
        {{}, 1, 0, 1, 1, QStringLiteral("Dest. PAN ID")},
        {{}, 2, 0, 1, 1, QStringLiteral("Dest. Address")},
        {{}, 3, 0, 1, 1, QStringLiteral("Source PAN ID")},
        {{}, 4, 0, 1, 1, QStringLiteral("Source Address")},
        {{}, 5, 0, 1, 1, QStringLiteral("Payload")},
    });
    frame->addWidget(hexRow(controls, "Text_DestAddress", 0, 2, 1, frame), 0, 2);
    frame->addWidget(hexRow(controls, "Text_DestAddress", 2, 2, 1, frame), 1, 1, 1, 2);
    frame->addWidget(hexRow(controls, "Text_DestAddress", 4, 8, 1, frame), 2, 1, 1, 2);
    frame->addWidget(hexRow(controls, "Text_SourceAddress", 0, 2, 1, frame), 3, 1, 1, 2);
    frame->addWidget(hexRow(controls, "Text_SourceAddress", 2, 8, 1, frame), 4, 1, 1, 2);
    frame->addWidget(hexRow(controls, "Text_SourceAddress", 10, 2, 1, frame), 5, 1, 1, 2);
    frame->addCaption(QStringLiteral("b[13:12] Frame Version"), 6, 0, 1, 3);
    frame->add(QStringLiteral("Cmd_UpdateSource"), 7, 0, 1, 3);
    frame->grid()->setColumnStretch(2, 1);
    return frame;
}

} // namespace Tavrik::Ui

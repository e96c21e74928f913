#pragma once
// The strip "Packet Control" of the "Quick Config" page: ID code, payload pattern, length, fill
// byte, CRC filtering, ACK payload, the transmit data box and the panel "Frame Info.".
#include <QTabWidget>

namespace Tavrik {
class Tool;
}

namespace Tavrik::Ui {

class ControlFrame;

class PacketControlPage : public QWidget
{
    Q_OBJECT
public:
    PacketControlPage(Tavrik::Tool& tool, QWidget* parent);

private:
    QWidget* buildPacketFrame(QWidget* parent);
    ControlFrame* buildFrameInfo(QWidget* parent);

    Tavrik::Tool& m_tool;
};

} // namespace Tavrik::Ui

#include "app/WindowControls.h"

namespace Tavrik::App::WindowControls {

namespace {

using Controls::Kind;

const ControlRow PacketControlRows[] = {
    // The strip "SSTab4(1)" of the "Quick Config" page with its one tab.
    {"SSTab4(1)", Kind::TabStrip, "Packet Control", Programs::G2},
    {"Combo_PacketID", Kind::ComboBox, "", Programs::G2},
    {"Text_ID", Kind::Text, "", Programs::G2, 8},
    {"Combo_PayloadData", Kind::ComboBox, "", Programs::G2},
    {"Text_PayloadLength", Kind::Text, "", Programs::G2},
    // Its first text is the start-up fill byte, so that the box keeps the start-up pattern.
    {"Text_FillValue", Kind::Text, "00", Programs::G2},
    {"Combo_CRCFiltering", Kind::ComboBox, "", Programs::G2},
    {"Text_ACKPayload", Kind::Text, "", Programs::G2, 4},
    {"Text_PacketTx", Kind::Text, "", Programs::G2},
    // The frame "Frame Info.".
    {"Text_DestAddress", Kind::Text, "", Programs::G2, 12},
    {"Text_SourceAddress", Kind::Text, "", Programs::G2, 12},
    {"Cmd_UpdateSource", Kind::Button, "Update Source PAN ID && Address", Programs::G2},
};

// The frame "FIFO DATA" on the page of register 0x05.
const ControlRow FifoDataRows[] = {
    {"Cmd_FileLoadIn", Kind::Button, "Load File ..."},
    {"Cmd_WritetoFIFO", Kind::Button, "Write to Tx FIFO"},
    {"Cmd_ReadFromFIFO", Kind::Button, "Read from Rx FIFO"},
};

} // namespace

ControlTable packetControl()
{
    return {MainWindow, PacketControlRows};
}

ControlTable fifoData()
{
    return {MainWindow, FifoDataRows};
}

} // namespace Tavrik::App::WindowControls

#include "app/WindowControls.h"

namespace Tavrik::App::WindowControls {

namespace {

using Controls::Kind;

const ControlRow MainWindowRows[] = {
    {"Form1", Kind::Window},
    {"SSTab1(2)", Kind::TabStrip, "Register Map(Read Only)|Quick Config", Programs::G2},
    {"StatusBar1", Kind::StatusBar},
    {"Text_list", Kind::Text},
    // The menu items "Open" and "Save as" of the menu "File".
    {"mOpen", Kind::Button, "Open"},
    {"mSaveas", Kind::Button, "Save as"},
};

const ControlRow RegisterMapRows[] = {
    {"SSTab1(1)", Kind::TabStrip, "0-39|40-50", Programs::G2},
    {"SSTab2", Kind::TabStrip, "0-39|40-50", Programs::G1},
    {"List1", Kind::ListBox, "", Programs::Both, 2},
    {"List3", Kind::ListBox, "", Programs::Both, 2},
    {"List4", Kind::ListBox, "", Programs::Both, 2},
    {"Label_MapRegister", Kind::Label, "Register", Programs::Both, 2},
    {"Label_MapValue", Kind::Label, "Value", Programs::Both, 2},
    {"Label_MapLoadRead", Kind::Label, "Load /Read", Programs::Both, 2},
};

const ControlRow RegisterPageFrameRows[] = {
    // Register 0x00, frame "Reset ": the older board writes the register from eight bit boxes.
    {"Check_Data", Kind::CheckBox, "", Programs::G1, 8},
    {"Command1", Kind::Button, "Write", Programs::G1},
    // Register 0x01, frame "Data rate setting".
    {"Option_IFDatarate", Kind::OptionButton, "1M|2M|3M|4M", Programs::Both, 4},
    {"Command_Config", Kind::Button, "Load"},
};

// Boxes whose frames are not built yet; the configuration file, the register list and the default
// sets read and fill them.
const ControlRow AwaitingFrameRows[] = {
    // The older board has no quick configuration page; its register list export reads the channel here.
    {"Text_QC_CHN", Kind::Text, "", Programs::G1},
    // The older board has no packet page; its default sets still fill the packet ID.
    {"Text_ID", Kind::Text, "", Programs::G1, 8},
};

const ControlRow FrequencySetupRows[] = {
    {"Text_CrystalFreq", Kind::Text},
    {"Text_CompFreq", Kind::Text},
    {"Text_RFBaseFreq", Kind::Text},
    {"Lbl_RRC", Kind::Label},
    {"Lbl_Fcomp", Kind::Label},
    {"Lbl_CHR", Kind::Label},
    {"Lbl_IP", Kind::Label},
    {"Lbl_FP", Kind::Label},
    {"Lbl_ChannelResolution", Kind::Label},
    {"Lbl_RFFreq", Kind::Label},
    {"Lbl_Fdev", Kind::Label},
};

} // namespace

ControlTable mainWindow()
{
    return {MainWindow, MainWindowRows};
}

ControlTable registerMap()
{
    return {MainWindow, RegisterMapRows};
}

ControlTable registerPageFrames()
{
    return {MainWindow, RegisterPageFrameRows};
}

ControlTable awaitingFrames()
{
    return {MainWindow, AwaitingFrameRows};
}

ControlTable frequencySetup()
{
    return {MainWindow, FrequencySetupRows};
}

} // namespace Tavrik::App::WindowControls

#include "app/RfControls.h"

#include "app/WindowControls.h"

namespace Tavrik::App::WindowControls {

namespace {

using Controls::Kind;

const ControlRow RfBringUpRows[] = {
    // "Init. RF" of the frame "Command" on the register map tab; the quick configuration page has
    // Cmd_InitRF(1). The older board has one button without an index.
    {"Cmd_InitRF(0)", Kind::Button, "Init. RF", Programs::G2},
    {"Cmd_InitRF", Kind::Button, "Init. RF", Programs::G1},
    // The calibration log in the frame "Calibration Control" of register 0x02.
    {"Text_Cal", Kind::Text},
    // The frame "Setting" of the quick configuration page.
    {"Combo_QC_CrystalFreq", Kind::ComboBox, "", Programs::G2},
    {"Combo_QC_Datarate", Kind::ComboBox, "", Programs::G2},
    {"Text_QC_CHN", Kind::Text, "", Programs::G2},
    // IF frequency, RF frequency, deviation and channel step; 4 and 5 belong to the frame "Test Mode".
    {"Label_Status", Kind::Label, "|5735.001 MHz||", Programs::G2, 4},
};

} // namespace

ControlTable rfBringUp()
{
    return {MainWindow, RfBringUpRows};
}

} // namespace Tavrik::App::WindowControls

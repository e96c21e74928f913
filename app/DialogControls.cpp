/*
 * Lists the controls of the About and progress dialogs. Unlike the main window tables, these name
 * their own windows, Form2 and Form3, and set no program, so both boards declare them.
 */
#include "app/WindowControls.h"

namespace Tavrik::App::WindowControls {

namespace {

using Controls::Kind;

// The label rows have no caption here; AboutForm::load writes them.
const ControlRow AboutRows[] = {
    {"Form2", Kind::Window, "About"},
    {"Label2", Kind::Label},     // the program's name
    {"lblversion", Kind::Label}, // "Release Version :" and the release
    {"Label3", Kind::Label},     // the rights notice
    {"ok_cmd", Kind::Button, "Ok"},
};

const ControlRow ProgressRows[] = {
    {"Form3", Kind::Window, "Init. RF Process"},
    {"ProgressBar1", Kind::ProgressBar},
    {"Lbl_PersentValue", Kind::Label, "0%"},
    {"Label_DispalyMsg", Kind::Label, "Init RF Chip ..."},
    {"Cmd_CancelProgress", Kind::Button, "Cancel"},
};

} // namespace

ControlTable about()
{
    return {"Form2", AboutRows};
}

ControlTable progress()
{
    return {"Form3", ProgressRows};
}

} // namespace Tavrik::App::WindowControls

#include "app/ExportControls.h"

#include "app/WindowControls.h"

namespace Tavrik::App::WindowControls {

namespace {

using Controls::Kind;

const ControlRow ExportRows[] = {
    // The menu item of the menu "File", a button of the model like "Open" and "Save as".
    {"mExportC", Kind::Button, "Export C header"},
};

} // namespace

ControlTable exportControls()
{
    return {MainWindow, ExportRows};
}

} // namespace Tavrik::App::WindowControls

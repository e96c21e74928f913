#pragma once
// The program's name, release and folder: set once at start-up, read by the windows and the message
// boxes.
#include <QString>

namespace Tavrik::App {

struct ProgramIdentity
{
    QString Label_Version; // release date shown in the About box
    QString Label_Name;    // program name, also the main window's caption and the boxes' title
    QString programPath;   // folder the executable was started from
};

} // namespace Tavrik::App

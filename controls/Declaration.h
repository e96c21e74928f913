#pragma once
// One declared control: its name, kind, caption and the window it sits on.
#include "controls/Control.h"

#include <QString>

namespace Tavrik::Controls {

struct Declaration
{
    QString name;
    Kind kind = Kind::Label;
    // Button, label, frame, window and check box captions, the first text of a text field, the
    // tabs of a tab strip separated by '|'. Option buttons of one array on one window form a group.
    QString caption;
    // "Form1", "Form4", ...; a window is on itself.
    QString window;
};

} // namespace Tavrik::Controls

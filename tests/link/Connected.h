#pragma once
// A link with COM1 on one device, opened, and the board commands over it.
#include "link/BoardCommands.h"

namespace Tavrik::Testing {

struct Connected
{
    explicit Connected(const QString& device) : link(Link::PortDirectory({device})), commands(link)
    {
        link.setProgressSink([this](const QString& text) { status = text; });
        link.setPortNumber(1);
        opened = link.open();
    }
    Link::SerialLink link;
    Link::BoardCommands commands;
    QString status;
    bool opened = false;
};

} // namespace Tavrik::Testing

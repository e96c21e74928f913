#pragma once
// The whole Tavrik-G2 tool with its real main window shown (offscreen unless a platform is set), as
// the benchmarks that measure what the user sees run it.
#include "app/ScriptedShell.h"
#include "programs/Variants.h"
#include "tool/Tool.h"
#include "ui/MainWindow.h"

#include <QApplication>

namespace Tavrik::Bench {

// Call before the QApplication is made.
inline void useOffscreenUnlessSet()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

struct WindowedTool
{
    WindowedTool(Link::PortDirectory ports, const QString& programPath)
        : tool(Programs::g2Variant(), shell, std::move(ports)), window(tool)
    {
        tool.startUp(programPath);
        window.show();
        QApplication::processEvents();
    }

    App::ScriptedShell shell;
    Tavrik::Tool tool;
    Ui::MainWindow window;
};

} // namespace Tavrik::Bench

#include "ui/Program.h"

#include "tool/Tool.h"
#include "ui/MainWindow.h"
#include "ui/PageTour.h"
#include "ui/QtShell.h"
#include "ui/WindowSizeMemory.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace Tavrik::Ui {

int runProgram(int argc, char** argv, const App::Variant& variant)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
    QApplication::setApplicationName(variant.name);
    QApplication::setApplicationVersion(variant.version);

    QtShell shell;
    Tavrik::Tool tool(variant, shell, Link::PortDirectory::fromEnvironment());
    // The window comes up at the size it had last time; the pages that decide it wait until shown.
    const WindowSizeMemory sizeMemory(variant.name);
    MainWindow window(tool, {sizeMemory.recalled(), [&sizeMemory](QSize size) { sizeMemory.remember(size); }});
    window.registerWindows(shell);
    tool.startUp(QCoreApplication::applicationDirPath());
    window.show();
    if (qEnvironmentVariableIsSet("TAVRIK_STARTUP_REPORT")) {
        // For the start-up benchmark: time to the first shown window.
        QApplication::processEvents();
        std::fprintf(stderr, "first-window-ms %lld\nwindow-size %dx%d\n", static_cast<long long>(sinceStart.elapsed()),
                     window.width(), window.height());
        if (qgetenv("TAVRIK_STARTUP_REPORT") == "quit")
            return 0;
    }
    if (qEnvironmentVariableIsSet("TAVRIK_PAGE_TOUR")) {
        // For tools/contact-sheet.sh: a picture of every page, then the program ends.
        PageTour tour(tool, window, qEnvironmentVariable("TAVRIK_PAGE_TOUR"));
        return tour.run() ? 0 : 1;
    }
    return QApplication::exec();
}

} // namespace Tavrik::Ui

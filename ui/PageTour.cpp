/*
 * Builds every page, waits for the window manager, saves a screen picture and prints the window
 * geometry. It then walks the main window and each of the three code-page windows with PageWalker,
 * saving every page as a numbered PNG and printing each cut-off text the first time it appears. A
 * second screen picture, a geometry report and the count of cut-off texts finish the run. run
 * returns false once any picture could not be saved.
 */
#include "ui/PageTour.h"

#include "tool/Tool.h"
#include "fields/RegisterPages.h"
#include "ui/CodePageWindow.h"
#include "ui/LayoutCheck.h"
#include "ui/MainWindow.h"
#include "ui/PageWalker.h"

#include <QEventLoop>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace Tavrik::Ui {

namespace {

// Time for a window manager to map and frame the windows before the screen is pictured.
constexpr int MapDelayMs = 600;

void waitForWindowManager()
{
    // A local event loop runs for MapDelayMs; settleEvents then handles what arrived during the
    // wait.
    QEventLoop loop;
    QTimer::singleShot(MapDelayMs, &loop, &QEventLoop::quit);
    loop.exec();
    settleEvents();
}

QString describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

PageTour::PageTour(Tavrik::Tool& tool, MainWindow& window, QString directory)
    : m_tool(tool), m_window(window), m_directory(std::move(directory))
{
}

bool PageTour::run()
{
    // Every page in the pictures, those the user has not opened yet included.
    m_window.buildAllPages();
    waitForWindowManager();
    saveScreen(QStringLiteral("screen-start"));
    reportGeometry();

    PageWalker walker(m_tool.controls());
    const QString program = m_tool.variant().name;
    walker.walk(&m_window, program, [this](const QString& path) { picture(&m_window, path); });

    for (int i = 0; i < 3; ++i) {
        // Each code window is shown through the tool's register pages before its own pages are
        // walked.
        m_tool.registerPages().codeWindow(i).setVisible(true);
        CodePageWindow& window = m_window.codeWindow(i);
        walker.walk(&window, program + QLatin1Char('-') + window.objectName(),
                    [this, &window](const QString& path) { picture(&window, path); });
    }
    waitForWindowManager();
    saveScreen(QStringLiteral("screen-code-windows"));
    reportGeometry();
    // The count covers distinct cut-off texts across all windows.
    std::printf("%s cut-off texts %lld\n", qPrintable(program), static_cast<long long>(m_clipped.size()));
    return m_ok;
}

void PageTour::picture(QWidget* window, const QString& path)
{
    save(window->grab(), path);
    // Each cut-off text once, with the first page it shows on.
    for (const QString& line : clippedTexts(window)) {
        if (m_clipped.contains(line))
            continue;
        m_clipped.insert(line);
        std::printf("clipped on %s: %s\n", qPrintable(path), qPrintable(line));
    }
}

void PageTour::save(const QPixmap& picture, const QString& path)
{
    // Pictures are numbered in save order and zero-padded to three digits, so the fifth save with
    // path "X" becomes DIR/004-X.png and a file listing sorts in tour order.
    const QString file = QStringLiteral("%1/%2-%3.png").arg(m_directory).arg(m_count++, 3, 10, QLatin1Char('0')).arg(path);
    if (!picture.save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        m_ok = false;
    }
}

void PageTour::saveScreen(const QString& path)
{
    // Without a screen no picture is taken, and nothing is marked as failed.
    if (QScreen* screen = m_window.screen())
        save(screen->grabWindow(0), m_tool.variant().name + QLatin1Char('-') + path);
}

void PageTour::reportGeometry() const
{
    const QScreen* screen = m_window.screen();
    // With no screen, empty rectangles are printed; "fits" means the whole frame lies inside the
    // available area.
    const QRect available = screen ? screen->availableGeometry() : QRect();
    std::printf("%s screen %s available %s\n", qPrintable(m_tool.variant().name),
                qPrintable(describe(screen ? screen->geometry() : QRect())), qPrintable(describe(available)));
    std::printf("%s frame %s client %s fits %s\n", qPrintable(m_window.objectName()),
                qPrintable(describe(m_window.frameGeometry())), qPrintable(describe(m_window.geometry())),
                available.contains(m_window.frameGeometry()) ? "yes" : "no");
    // Only code windows that are visible get a line.
    for (int i = 0; i < 3; ++i) {
        const CodePageWindow& window = m_window.codeWindow(i);
        if (window.isVisible())
            std::printf("%s frame %s client %s\n", qPrintable(window.objectName()),
                        qPrintable(describe(window.frameGeometry())), qPrintable(describe(window.geometry())));
    }
    std::fflush(stdout);
}

} // namespace Tavrik::Ui

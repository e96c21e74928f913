#include "ui/MainWindow.h"

#include "tool/Tool.h"
#include "fields/RegisterPages.h"
#include "ui/AboutDialog.h"
#include "ui/Binders.h"
#include "ui/CodePageWindow.h"
#include "ui/ProgressWindow.h"
#include "ui/QtShell.h"
#include "ui/QuickConfigPage.h"
#include "ui/RegisterMapPage.h"
#include "ui/WindowPlacement.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>

namespace Tavrik::Ui {

namespace {

const QString MainStrip = QStringLiteral("SSTab1(2)");
const std::array<const char*, 3> CodeCaptions = {"Code I", "Code II", "Code III"};
constexpr QSize CodeWindowArea{600, 400};
constexpr int CascadeStep = 24;

} // namespace

MainWindow::MainWindow(Tavrik::Tool& tool) : m_tool(tool)
{
    // A fixed border: no maximise button and no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setObjectName(tool.mainWindow().name());
    bindWindow(tool.mainWindow(), this);

    buildMenus();
    setCentralWidget(buildPages());
    statusBar()->setSizeGripEnabled(false);
    bindStatusBar(tool.reporting().statusBar(), statusBar());

    m_progress = new ProgressWindow(tool.controls(), this);
    // The code-page windows cover the register pages. The older board shows all three at once,
    // cascaded within that area, and lets them take input.
    const bool g1 = tool.variant().isG1();
    const int steps = g1 ? int(m_codeWindows.size()) - 1 : 0;
    const QSize size = CodeWindowArea - QSize(steps, steps) * CascadeStep;
    for (int i = 0; i < int(m_codeWindows.size()); ++i)
        m_codeWindows[size_t(i)] = new CodePageWindow(tool.registerPages().codeWindow(i),
                                                      QString::fromLatin1(CodeCaptions[size_t(i)]), this, g1,
                                                      size, g1 ? QPoint(i, i) * CascadeStep : QPoint());
    setFixedSize(sizeHint());
}

QWidget* MainWindow::buildPages()
{
    auto& controls = m_tool.controls();
    auto* strip = controls.findAs<Controls::TabStrip>(MainStrip);
    if (!strip) {
        // The older board: the register page is the whole window.
        m_registerMapPage = new RegisterMapPage(m_tool, this);
        return m_registerMapPage;
    }
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(MainStrip);
    m_registerMapPage = new RegisterMapPage(m_tool, tabs);
    m_quickConfigPage = new QuickConfigPage(m_tool, tabs);
    tabs->addTab(m_registerMapPage, strip->caption(0));
    tabs->addTab(m_quickConfigPage, strip->caption(1));
    bindTabWidget(*strip, tabs);
    return tabs;
}

void MainWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Open"), this, [this] {
        if (m_open)
            m_open();
    });
    file->addAction(QStringLiteral("Save as"), this, [this] {
        if (m_saveAs)
            m_saveAs();
    });
    file->addSeparator();
    file->addAction(QStringLiteral("Exit"), this, &QWidget::close);
    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("About"), this, &MainWindow::showAbout);
}

void MainWindow::registerWindows(QtShell& shell)
{
    shell.setMainWindow(this);
    shell.registerWindow(objectName(), this);
    shell.registerWindow(m_progress->objectName(), m_progress);
    for (CodePageWindow* window : m_codeWindows)
        shell.registerWindow(window->objectName(), window);
}

void MainWindow::showAbout()
{
    // Created when shown, gone when closed.
    AboutDialog about(m_tool, this);
    about.exec();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_tool.requestExit())
        event->accept();
    else
        event->ignore();
}

void MainWindow::showEvent(QShowEvent* event)
{
    if (!m_placed) {
        m_placed = true;
        centerOnScreen(this);
    }
    QMainWindow::showEvent(event);
    syncCodeWindows();
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    for (CodePageWindow* window : m_codeWindows)
        if (window && window->isVisible())
            window->place();
}

void MainWindow::syncCodeWindows()
{
    for (CodePageWindow* window : m_codeWindows)
        window->sync();
}

} // namespace Tavrik::Ui

#include "ui/MainWindow.h"

#include "tool/Tool.h"
#include "app/ProgressForm.h"
#include "fields/RegisterPages.h"
#include "ui/AboutDialog.h"
#include "ui/BinderSupport.h"
#include "ui/Binders.h"
#include "ui/CodePageWindow.h"
#include "ui/CompareWindow.h"
#include "ui/LazyTabs.h"
#include "ui/ProgressWindow.h"
#include "ui/QtShell.h"
#include "ui/QuickConfigPage.h"
#include "ui/QuickFrameStyle.h"
#include "ui/RecordScriptAction.h"
#include "ui/RegisterMapPage.h"
#include "ui/SearchWindow.h"
#include "ui/TraceDock.h"
#include "ui/UpdateCoalescer.h"
#include "ui/WindowPlacement.h"

#include <QCloseEvent>
#include <QMoveEvent>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace Tavrik::Ui {

namespace {

const QString MainStrip = QStringLiteral("SSTab1(2)");
const std::array<const char*, 3> CodeCaptions = {"Code I", "Code II", "Code III"};

} // namespace

MainWindow::MainWindow(Tavrik::Tool& tool, Sizing sizing) : m_tool(tool), m_sizing(std::move(sizing))
{
    QuickFrameStyle::install();
    // A fixed border: no maximise button and no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setObjectName(tool.mainWindow().name());
    bindWindow(tool.mainWindow(), this);
    // While a reply is awaited, and all through a sequence that shows the progress window, the
    // widgets catch up at most every 50 ms.
    QPointer<MainWindow> self(this);
    UpdateCoalescer::instance().setHoldWhile([self] {
        return self && (self->m_tool.link().isBusy() || self->m_tool.progressForm().isOpen());
    });
    tool.link().setFrameSentHook([] { UpdateCoalescer::instance().frameSent(); });

    buildMenus();
    setCentralWidget(buildPages());
    statusBar()->setSizeGripEnabled(false);
    statusBar()->setObjectName(tool.reporting().statusBar().name());
    bindStatusBar(tool.reporting().statusBar(), statusBar());

    m_progress = new ProgressWindow(tool.controls(), this);
    // The newer board shows one code-page window at a time over the register pages. The older
    // board shows all three at once, cascaded beside the main window, and lets them take input.
    const bool g1 = tool.variant().isG1();
    const int count = int(m_codeWindows.size());
    for (int i = 0; i < count; ++i) {
        auto* window = new CodePageWindow(tool.registerPages().codeWindow(i),
                                          QString::fromLatin1(CodeCaptions[size_t(i)]), this, g1,
                                          CodePageWindow::Placement{g1, i, count});
        // The three share one size, so the first one shown builds all three.
        connect(window, &CodePageWindow::aboutToShowFirst, this, &MainWindow::buildCodeWindows);
        m_codeWindows[size_t(i)] = window;
    }
    setFixedSize(atLeastKnownSize(sizeHint()));
}

void MainWindow::buildAllPages()
{
    buildCodeWindows();
    LazyTabs::buildAllBelow(this);
}

void MainWindow::buildCodeWindows()
{
    if (m_codeWindowsBuilt)
        return;
    m_codeWindowsBuilt = true;
    // Their pages come from the register pages.
    ensureRegisterMapPage();
    for (CodePageWindow* window : m_codeWindows)
        window->build();
    if (m_placed)
        sizeCodeWindows();
}

QWidget* MainWindow::buildPages()
{
    if (m_tool.variant().isG1()) {
        // The older board has no main strip: the register page is the whole window.
        m_registerMapPage = new RegisterMapPage(m_tool, this);
        return m_registerMapPage;
    }
    auto& strip = m_tool.controls().get<Controls::TabStrip>(MainStrip);
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(MainStrip);
    if (!m_sizing.known)
        m_registerMapPage = new RegisterMapPage(m_tool, tabs);
    m_quickConfigPage = new QuickConfigPage(m_tool, tabs);
    tabs->addTab(m_registerMapPage ? static_cast<QWidget*>(m_registerMapPage) : new QWidget(tabs), strip.caption(0));
    tabs->addTab(m_quickConfigPage, strip.caption(1));
    bindTabWidget(strip, tabs);
    if (!m_registerMapPage)
        m_lazyMainPages = new LazyTabs(tabs, [this, tabs](int index) {
            if (index == 0)
                buildRegisterMapPage(tabs->widget(0));
        });
    return tabs;
}

void MainWindow::buildRegisterMapPage(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    m_registerMapPage = new RegisterMapPage(m_tool, page);
    layout->addWidget(m_registerMapPage);
    // On screen at once: a hidden page would not count in the size taken below.
    if (page->isVisible())
        m_registerMapPage->show();
    // Every page that decides the size is there now: a remembered size from an older layout is
    // mended (the docked trace window keeps the size it gave the window).
    const bool traceDocked = m_traceDock && m_traceDock->isVisible() && !m_traceDock->isFloating();
    if (m_placed && !traceDocked)
        fitToPages();
}

void MainWindow::ensureRegisterMapPage()
{
    if (m_lazyMainPages)
        m_lazyMainPages->build(0);
}

RegisterMapPage& MainWindow::registerMapPage()
{
    ensureRegisterMapPage();
    return *m_registerMapPage;
}

QSize MainWindow::atLeastKnownSize(QSize hint) const
{
    // Until the register map is built, the remembered size stands for the room it will need.
    return m_registerMapPage || !m_sizing.known ? hint : hint.expandedTo(*m_sizing.known);
}

void MainWindow::fitToPages()
{
    // The lists hold their entries by now, so the sizes fit the texts.
    const QSize size = atLeastKnownSize(freshSizeHint(this));
    if (size != maximumSize() || size != minimumSize())
        setFixedSize(size);
    if (m_registerMapPage && m_sizing.found)
        m_sizing.found(size);
}

void MainWindow::buildMenus()
{
    // "Open" and "Save as" are the buttons mOpen and mSaveas of the core, so scripts click them as
    // the menu does.
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    for (const char* name : {"mOpen", "mSaveas", "mExportC"}) {
        auto& item = m_tool.controls().get<Controls::Button>(QString::fromLatin1(name));
        QAction* action = file->addAction(item.caption(), this, [&item] { item.userClick(); });
        action->setObjectName(item.name());
        Detail::observe(item, file, [&item, action] {
            action->setText(item.caption());
            action->setEnabled(item.isEnabled());
        });
    }
    file->addSeparator();
    m_recordAction = new RecordScriptAction(m_tool.recorder(), this);
    file->addAction(m_recordAction);
    file->addSeparator();
    file->addAction(QStringLiteral("Exit"), this, &QWidget::close);
    QMenu* tools = menuBar()->addMenu(QStringLiteral("Tools"));
    tools->addAction(QStringLiteral("Compare with chip ..."), this, [this] {
        CompareWindow& window = compareWindow();
        window.show();
        window.raise();
    });
    QAction* search = tools->addAction(QStringLiteral("Search ..."), this, [this] {
        SearchWindow& window = searchWindow();
        window.show();
        window.raise();
        window.activateWindow();
    });
    search->setShortcut(QKeySequence::Find);
    m_traceDock = new TraceDock(m_tool.frameTrace(), this);
    QMenu* view = menuBar()->addMenu(QStringLiteral("View"));
    view->addAction(m_traceDock->toggleViewAction());
    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("About"), this, &MainWindow::showAbout);
}

CompareWindow& MainWindow::compareWindow()
{
    if (!m_compareWindow)
        m_compareWindow = new CompareWindow(m_tool, this);
    return *m_compareWindow;
}

SearchWindow& MainWindow::searchWindow()
{
    if (!m_searchWindow) {
        m_searchWindow = new SearchWindow(m_tool, this);
        // Beside the main window, where it leaves the pages in sight.
        m_searchWindow->move(frameGeometry().topRight() + QPoint(8, 0));
    }
    return *m_searchWindow;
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
    // A recording ends with the session's last action: the "Save changes ?" answer is no part of it.
    if (m_tool.recorder().isRecording())
        m_recordAction->stop();
    if (m_tool.requestExit())
        event->accept();
    else
        event->ignore();
}

void MainWindow::showEvent(QShowEvent* event)
{
    if (!m_placed) {
        m_placed = true;
        fitToPages();
        if (m_codeWindowsBuilt)
            sizeCodeWindows();
        centerOnScreen(this);
    }
    QMainWindow::showEvent(event);
    syncCodeWindows();
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // The code-page windows go along, keeping where the user put them.
    const QPoint shift = event->pos() - event->oldPos();
    for (CodePageWindow* window : m_codeWindows)
        if (window && window->isVisible())
            window->move(window->pos() + shift);
}

void MainWindow::sizeCodeWindows()
{
    // One size for all three, as large as the largest page needs, so a cascade lines up.
    QSize size;
    for (CodePageWindow* window : m_codeWindows)
        size = size.expandedTo(freshSizeHint(window));
    for (CodePageWindow* window : m_codeWindows)
        window->resize(size);
}

void MainWindow::syncCodeWindows()
{
    for (CodePageWindow* window : m_codeWindows)
        window->sync();
    // Once the windows are mapped, the later ones lie on the earlier ones, so every title bar shows.
    const auto shown = std::count_if(m_codeWindows.begin(), m_codeWindows.end(),
                                     [](const CodePageWindow* window) { return window->isVisible(); });
    if (shown < 2)
        return;
    QTimer::singleShot(0, this, [this] {
        for (CodePageWindow* window : m_codeWindows)
            if (window->isVisible())
                window->raise();
    });
}

} // namespace Tavrik::Ui

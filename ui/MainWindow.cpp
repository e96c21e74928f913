#include "ui/MainWindow.h"

#include "app/Tool.h"
#include "ui/Binders.h"
#include "ui/QtShell.h"

#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QVBoxLayout>

namespace Tavrik::Ui {

MainWindow::MainWindow(App::Tool& tool, QtShell& shell) : m_tool(tool), m_shell(shell)
{
    // No maximise button and no resizing.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    m_shell.setMainWindow(this);
    m_shell.registerWindow(QStringLiteral("Form1"), this);

    auto& form1 = m_tool.mainWindow();
    const int captionObserver = form1.addObserver([this, &form1] { setWindowTitle(form1.caption()); });
    connect(this, &QObject::destroyed, [&form1, captionObserver] { form1.removeObserver(captionObserver); });

    buildMenus();

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* log = new QPlainTextEdit(central);
    log->setObjectName(QStringLiteral("Text_list"));
    bindTextBox(m_tool.reporting().activityLog(), log);
    layout->addWidget(new QLabel(QStringLiteral("Status :"), central));
    layout->addWidget(log);
    setCentralWidget(central);
    bindStatusBar(m_tool.reporting().statusBar(), statusBar());
    setFixedSize(1000, 700);
}

void MainWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Open"));
    file->addAction(QStringLiteral("Save as"));
    file->addSeparator();
    file->addAction(QStringLiteral("Exit"), this, &QWidget::close);
    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("About"));
}

} // namespace Tavrik::Ui

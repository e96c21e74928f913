#pragma once
// The main window Form1: menus, pages, activity log and status bar over the tool's controls.
#include <QMainWindow>

namespace Tavrik::App {
class Tool;
}

namespace Tavrik::Ui {

class QtShell;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    MainWindow(App::Tool& tool, QtShell& shell);

private:
    void buildMenus();

    App::Tool& m_tool;
    QtShell& m_shell;
};

} // namespace Tavrik::Ui

#pragma once
// The main window Form1: menus, the pages of the board's program, status bar and the secondary
// windows it owns (progress and code-page windows).
#include <QMainWindow>

#include <array>
#include <functional>
#include <optional>

namespace Tavrik {
class Tool;
}

namespace Tavrik::Ui {

class CodePageWindow;
class CompareWindow;
class LazyTabs;
class RecordScriptAction;
class SearchWindow;
class ProgressWindow;
class QtShell;
class QuickConfigPage;
class RegisterMapPage;
class TraceDock;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // The window's size known from an earlier run lets the newer board's register map page wait
    // until it is first shown; `found` hears the size once the pages that decide it are built.
    struct Sizing
    {
        std::optional<QSize> known;
        std::function<void(QSize)> found;
    };

    explicit MainWindow(Tavrik::Tool& tool, Sizing sizing = {});

    // Makes Form1, Form3 and the code-page windows known to the shell by name.
    void registerWindows(QtShell& shell);
    // "Help", "About": the modal About dialog.
    void showAbout();

    // Built now if it is still waiting.
    RegisterMapPage& registerMapPage();
    // Only the newer board has the quick configuration page.
    QuickConfigPage* quickConfigPage() const { return m_quickConfigPage; }
    ProgressWindow& progressWindow() const { return *m_progress; }
    // "View", "Trace".
    TraceDock& traceDock() const { return *m_traceDock; }
    CodePageWindow& codeWindow(int index) const { return *m_codeWindows.at(size_t(index)); }
    // "Tools": the "Compare" and "Search" windows, built when first asked for; "File", "Record script".
    CompareWindow& compareWindow();
    SearchWindow& searchWindow();
    RecordScriptAction& recordAction() const { return *m_recordAction; }
    // The register pages, their inner tabs and the code-page windows are built the first time they
    // are shown; this builds every one of them now (for the tests and the page tour).
    void buildAllPages();

protected:
    // "Exit" and the title-bar button: the window closes only when the tool lets the program end.
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void buildMenus();
    QWidget* buildPages();
    void buildRegisterMapPage(QWidget* page);
    void ensureRegisterMapPage();
    // The fixed size the pages built so far need, never below the remembered one.
    void fitToPages();
    QSize atLeastKnownSize(QSize hint) const;
    void buildCodeWindows();
    void sizeCodeWindows();
    void syncCodeWindows();

    Tavrik::Tool& m_tool;
    Sizing m_sizing;
    RegisterMapPage* m_registerMapPage = nullptr;
    LazyTabs* m_lazyMainPages = nullptr;
    QuickConfigPage* m_quickConfigPage = nullptr;
    ProgressWindow* m_progress = nullptr;
    TraceDock* m_traceDock = nullptr;
    std::array<CodePageWindow*, 3> m_codeWindows{};
    CompareWindow* m_compareWindow = nullptr;
    SearchWindow* m_searchWindow = nullptr;
    RecordScriptAction* m_recordAction = nullptr;
    bool m_placed = false;
    bool m_codeWindowsBuilt = false;
};

} // namespace Tavrik::Ui

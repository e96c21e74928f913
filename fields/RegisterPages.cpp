/*
 * Declares the register page strip, whose 64 tab captions are the register addresses, and three
 * code-page windows, then finds those controls by name and switches which of them are visible. The
 * strip's name depends on the board, so the constructor's olderBoard must agree with the board
 * given to appendDeclarations, or the lookup misses the declared strip. The show and reopen
 * methods change only visibility and the current tab.
 */
#include "fields/RegisterPages.h"

#include "app/WindowControls.h"
#include "registers/RegisterAddresses.h"

namespace Tavrik::Fields {

namespace {

const char* const CodeWindows[] = {"Form4", "Form5", "Form6"};

QString stripName(bool olderBoard)
{
    return olderBoard ? QStringLiteral("SSTab1") : QStringLiteral("SSTab1(0)");
}

} // namespace

void RegisterPages::appendDeclarations(std::vector<Controls::Declaration>& declarations, App::Board board)
{
    QStringList captions;
    for (int address = 0; address < PageCount; ++address)
        captions << tabCaption(address);
    // The strip's text is every caption joined by '|', as in "0|1|2|3| 4|5|...", and the strip
    // belongs to the main window.
    declarations.push_back({stripName(board == App::Board::G1), Controls::Kind::TabStrip,
                            captions.join(QLatin1Char('|')), QString::fromLatin1(App::WindowControls::MainWindow)});
    for (const char* window : CodeWindows)
        declarations.push_back({QString::fromLatin1(window), Controls::Kind::Window, QString(),
                                QString::fromLatin1(window)});
}

RegisterPages::RegisterPages(Controls::ControlSet& controls, bool olderBoard)
    : m_strip(controls.get<Controls::TabStrip>(stripName(olderBoard)))
{
    for (size_t i = 0; i < m_codeWindows.size(); ++i) {
        m_codeWindows[i] = &controls.get<Controls::Label>(QString::fromLatin1(CodeWindows[i]));
        m_codeWindows[i]->setVisible(false);
    }
}

QString RegisterPages::tabCaption(int address)
{
    const QString number = QString::number(address);
    return address == 4 || address == 9 || address == 28 ? QLatin1Char(' ') + number : number;
}

void RegisterPages::showRegisterPage(int address)
{
    // An address outside 0 to 63 leaves the strip unchanged.
    if (address < 0 || address >= PageCount)
        return;
    // The target tab is shown before the others are hidden, so at least one tab stays visible
    // throughout.
    m_strip.setTabVisible(address, true);
    m_strip.setCurrent(address);
    for (int page = 0; page < PageCount; ++page)
        if (page != address)
            m_strip.setTabVisible(page, false);
}

void RegisterPages::showCodeWindowFor(int address)
{
    using Registers::CodeIRegister;
    // shown is the window index: CodeIRegister + 2 gives 2. Any other address, including the -1
    // from hideCodeWindows, gives -1 and hides all three windows.
    const int shown = address >= CodeIRegister && address <= Registers::CodeIIIRegister ? address - CodeIRegister : -1;
    for (int i = 0; i < int(m_codeWindows.size()); ++i)
        m_codeWindows[size_t(i)]->setVisible(i == shown);
}

void RegisterPages::reopenCodeWindowFor(int address)
{
    if (address >= 0x20 && address <= 0x22)
        m_codeWindows[size_t(address - 0x20)]->setVisible(true);
}

} // namespace Tavrik::Fields

#pragma once
// The register page strip (one tab per register) and the rule that shows the code-page windows.
#include "app/Variant.h"
#include "controls/ControlSet.h"
#include "controls/Declaration.h"
#include "controls/Label.h"
#include "controls/TabStrip.h"

#include <array>

namespace Tavrik::Fields {

class RegisterPages
{
public:
    static constexpr int PageCount = 64;

    // The page strip ("SSTab1(0)", or "SSTab1" on the older board, one tab per register) and the
    // windows Form4, Form5 and Form6 of the code pages.
    static void appendDeclarations(std::vector<Controls::Declaration>& declarations, App::Board board);
    // Finds the strip and the windows; the windows start hidden.
    RegisterPages(Controls::ControlSet& controls, bool olderBoard);

    // " 4", " 9" and " 28" carry a leading blank; the others are the plain number.
    static QString tabCaption(int address);

    // Hides every page but the register's own and makes it current.
    void showRegisterPage(int address);
    // Code I/II/III window for registers 0x20..0x22, none for the others (placed beside the main window).
    void showCodeWindowFor(int address);
    void hideCodeWindows() { showCodeWindowFor(-1); }
    // Brings back the Code I/II/III window of registers 0x20..0x22 when the user has closed it; the
    // other windows stay as they are (the older board, which shows all three).
    void reopenCodeWindowFor(int address);

    Controls::TabStrip& strip() { return m_strip; }
    Controls::Label& codeWindow(int index) { return *m_codeWindows.at(size_t(index)); }

private:
    Controls::TabStrip& m_strip;
    std::array<Controls::Label*, 3> m_codeWindows{};
};

} // namespace Tavrik::Fields

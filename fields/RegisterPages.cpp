#include "fields/RegisterPages.h"

#include "registers/RegisterAddresses.h"

namespace Tavrik::Fields {

namespace {

QStringList captions()
{
    QStringList list;
    for (int address = 0; address < RegisterPages::PageCount; ++address)
        list << RegisterPages::tabCaption(address);
    return list;
}

} // namespace

RegisterPages::RegisterPages(Controls::ControlSet& controls, bool olderBoard)
    : m_strip(controls.add<Controls::TabStrip>(olderBoard ? QStringLiteral("SSTab1") : QStringLiteral("SSTab1(0)"),
                                               captions()))
{
    const char* names[] = {"Form4", "Form5", "Form6"};
    for (size_t i = 0; i < m_codeWindows.size(); ++i) {
        m_codeWindows[i] = &controls.add<Controls::Label>(QString::fromLatin1(names[i]), QString(),
                                                         Controls::Kind::Window);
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
    if (address < 0 || address >= PageCount)
        return;
    m_strip.setTabVisible(address, true);
    m_strip.setCurrent(address);
    for (int page = 0; page < PageCount; ++page)
        if (page != address)
            m_strip.setTabVisible(page, false);
}

void RegisterPages::showCodeWindowFor(int address)
{
    using Registers::CodeIRegister;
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

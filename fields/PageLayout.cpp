/*
 * Maps each field bank to its register image part and page count, and converts between a global
 * code entry and a code register with a page. It also builds control names. Controls on the
 * code-page windows are named "FormN." plus the control name, and windowOf splits that prefix back
 * off; any name without a dot lies on the main window. Label names depend on the bank, the page
 * and, for ROMP, the board.
 */
#include "fields/PageLayout.h"

#include "app/WindowControls.h"
#include "controls/Control.h"
#include "link/HexText.h"

namespace Tavrik::Fields::PageLayout {

using Registers::CodeIIIRegister;
using Registers::CodeIIRegister;
using Registers::CodeIRegister;
using Registers::ImagePart;

namespace {

// Entries per code register in the global numbering, so entry 13 is page 0 of the second code
// register.
constexpr int PagesOfCodeRegister = 13;

} // namespace

ImagePart imagePart(FieldBank bank)
{
    switch (bank) {
    case FieldBank::CodePage:
        return ImagePart::CodePageBank;
    case FieldBank::Dsss9:
        return ImagePart::Dsss9Bank;
    case FieldBank::DaspPage:
        return ImagePart::DaspPageBank;
    case FieldBank::RompPage:
        return ImagePart::RompPageBank;
    case FieldBank::Register:
        break;
    }
    // The Register bank falls through to ImagePart::Value, as does any bank value not listed.
    return ImagePart::Value;
}

int pageCount(FieldBank bank)
{
    return bank == FieldBank::Register ? 0 : Registers::RegisterImage::size(imagePart(bank));
}

QString codeWindow(int reg)
{
    if (reg < CodeIRegister || reg > CodeIIIRegister)
        return {};
    // CodeIRegister gives "Form4", and the next two registers give "Form5" and "Form6".
    return QStringLiteral("Form%1").arg(4 + reg - CodeIRegister);
}

int codeEntry(int reg, int page)
{
    // Example: page 2 of CodeIRegister + 1 gives entry 15. codeRegister(15) is CodeIRegister + 1
    // and codePage(15) is 2.
    return (reg - CodeIRegister) * PagesOfCodeRegister + page;
}

int codeRegister(int entry)
{
    return CodeIRegister + entry / PagesOfCodeRegister;
}

int codePage(int entry)
{
    return entry % PagesOfCodeRegister;
}

QString onWindow(int reg, const QString& name)
{
    return codeWindow(reg) + QLatin1Char('.') + name;
}

QString windowOf(const QString& controlName)
{
    const qsizetype dot = controlName.indexOf(QLatin1Char('.'));
    // Example: "Form4.Lbl_DSSS(3)" gives "Form4", while "Lbl_DASP(3)" gives the main window.
    return dot < 0 ? QString::fromLatin1(App::WindowControls::MainWindow) : controlName.left(dot);
}

QString codeStrip(int reg)
{
    return onWindow(reg, QStringLiteral("SSTab_Pages"));
}

QString dsss9Strip()
{
    return onWindow(CodeIRegister, QStringLiteral("SSTab_DSSS9"));
}

QString labelName(FieldBank bank, int page, App::Board board)
{
    using Controls::indexedName;
    switch (bank) {
    case FieldBank::DaspPage:
        return indexedName(QStringLiteral("Lbl_DASP"), page);
    case FieldBank::RompPage:
        // ROMP page 11 has a label only on board G1.
        if (page == 11 && board != App::Board::G1)
            return {};
        return indexedName(QStringLiteral("Lbl_ROMP"), page);
    case FieldBank::CodePage: {
        const int reg = codeRegister(page);
        const int number = codePage(page);
        // On the first two code registers, page 0 has its own label array and later pages use
        // "Lbl_DSSS". The third register uses "Lbl_CodeIII" throughout. Example: entry 16 is page
        // 3 of the second register, which gives the window name for that register +
        // ".Lbl_DSSS(3)". The index is the page within its register, and the window prefix keeps
        // the two registers apart.
        const char* array = reg == CodeIRegister    ? (number == 0 ? "Lbl_CodeI" : "Lbl_DSSS")
                            : reg == CodeIIRegister ? (number == 0 ? "Lbl_CodeII" : "Lbl_DSSS")
                                                    : "Lbl_CodeIII";
        return onWindow(reg, indexedName(QString::fromLatin1(array), number));
    }
    case FieldBank::Dsss9:
    case FieldBank::Register:
        break;
    }
    return {};
}

QString labelText(int value)
{
    return QStringLiteral("0x") + Link::hexDigits(value, 2);
}

} // namespace Tavrik::Fields::PageLayout

#pragma once
// Where the controls of the paged registers live: the inner strips of the register pages 42 and 56,
// the code-page windows Form4 to Form6 and the value label of each page.
#include "app/Variant.h"
#include "fields/FieldRow.h"
#include "registers/RegisterAddresses.h"
#include "registers/RegisterImage.h"

#include <QString>

namespace Tavrik::Fields::PageLayout {

// The inner tab strips of the register pages 42 ("DASP0" ...) and 56 ("ROMP0" ...).
inline const QString DaspStrip = QStringLiteral("SSTab_DASP");
inline const QString RompStrip = QStringLiteral("SSTab_ROMP");

// The part of the register image a bank of fields composes into.
Registers::ImagePart imagePart(FieldBank bank);
// Entries of a bank: 32 code pages, 32 DSSS9 numbers, 13 DASP and 12 ROMP pages (0 for Register).
int pageCount(FieldBank bank);

// The window of a code register (0x20 to 0x22): "Form4", "Form5", "Form6"; empty for other registers.
QString codeWindow(int reg);
// Global code entry g of a page of 0x20 to 0x22, and back.
int codeEntry(int reg, int page);
int codeRegister(int entry);
int codePage(int entry);
// A control name on a code-page window: "Form4." + name.
QString onWindow(int reg, const QString& name);
// The window a field control or page control sits on: the window of "Form4.Lbl_DSSS(3)", Form1 for the others.
QString windowOf(const QString& controlName);
// The tab strip of a code-page window, and the inner strip "0-15"/"16-31" of its DSSS9 page.
QString codeStrip(int reg);
QString dsss9Strip();

// The value label of a page ("Lbl_DASP(3)", "Form5.Lbl_DSSS(3)", "Form6.Lbl_CodeIII(5)"); empty for the
// DSSS9 numbers and for ROMP page 11 of the newer board, which have none.
QString labelName(FieldBank bank, int page, App::Board board);
// "0x" and two upper-case hex digits.
QString labelText(int value);

} // namespace Tavrik::Fields::PageLayout

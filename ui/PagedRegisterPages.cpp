/*
 * Fills the two paged register pages. For the address that matches one of the two entries, it adds
 * a column holding an inner paged strip, whose tabs are built the first time they are shown, and
 * below it a grid of page labels and buttons. fillPagedRegisterPage picks the entry, and
 * createPageButtons lays out the grid from the bank's page count and the control names of each
 * page.
 */
#include "ui/PagedRegisterPages.h"

#include "tool/Tool.h"
#include "fields/FieldEditor.h"
#include "fields/PageButtons.h"
#include "fields/PageLayout.h"
#include "ui/ControlWidgets.h"
#include "ui/PagedStrip.h"
#include "ui/RegisterPageStrip.h"

#include <QGridLayout>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Tavrik::Ui {

namespace {

// Pages per band of labels and buttons below the strip.
constexpr int PagesPerBand = 7;

// One paged register: its address, the field bank of its pages and the name of its strip control.
// strip is a reference, so the string it names must outlive the entry.
struct PagedPage
{
    int reg;
    Fields::FieldBank bank;
    const QString& strip;
};

// The label and the buttons of each page, one column per page, the pages in bands; a page without
// one of them leaves its cell empty.
QWidget* createPageButtons(Tavrik::Tool& tool, const PagedPage& paged, QWidget* parent)
{
    auto* area = new QWidget(parent);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);
    for (int page = 0; page < Fields::PageLayout::pageCount(paged.bank); ++page) {
        // Each band starts three grid rows below the previous one. Page 9, for example, is in band
        // 1 and column 9 % 7 = 2, so its first name goes to grid row 3.
        const int band = page / PagesPerBand;
        const auto names = Fields::pageControlNames(paged.bank, page, tool.variant().board);
        for (int row = 0; row < int(names.size()); ++row) {
            if (!names[size_t(row)].isEmpty())
                grid->addWidget(createControlWidget(tool.controls(), names[size_t(row)], area), band * 3 + row,
                                page % PagesPerBand, Qt::AlignHCenter);
        }
    }
    return area;
}

} // namespace

void fillPagedRegisterPage(RegisterPageStrip& pages, Tavrik::Tool& tool, int address)
{
    using Fields::FieldBank;
    const PagedPage paged[] = {
        {Registers::DaspRegister, FieldBank::DaspPage, Fields::PageLayout::DaspStrip},
        {Registers::RompRegister, FieldBank::RompPage, Fields::PageLayout::RompStrip},
    };
    const auto& controls = tool.controls();
    for (const PagedPage& page : paged) {
        // Only the entry whose register equals address adds anything; any other address leaves
        // pages unchanged.
        if (page.reg != address)
            continue;
        auto* area = new QWidget(pages.page(page.reg));
        auto* layout = new QVBoxLayout(area);
        layout->setContentsMargins(0, 0, 0, 0);
        // Stretch 1 gives the strip the free height while the button grid keeps its own. The strip
        // starts at page 0 of the bank and adds no extra widgets per tab.
        layout->addWidget(createPagedStrip(controls, tool.fields().catalogue(), page.strip, page.bank, 0, area,
                                                   {}, TabBuild::WhenShown),
                          1);
        layout->addWidget(createPageButtons(tool, page, area));
        pages.addToPage(page.reg, area);
    }
}

} // namespace Tavrik::Ui

#include "ui/PagedRegisterPages.h"

#include "tool/Tool.h"
#include "fields/FieldEditor.h"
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

struct PagedPage
{
    int reg;
    Fields::FieldBank bank;
    const QString& strip;
    const char* label;
    const char* write;
    const char* read;
};

// The label and the buttons of each page, one column per page, the pages in bands.
QWidget* createPageButtons(const Controls::ControlSet& controls, const PagedPage& paged, QWidget* parent)
{
    using Controls::indexedName;
    auto* area = new QWidget(parent);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);
    const char* arrays[] = {paged.label, paged.write, paged.read};
    for (int page = 0; page < Fields::PageLayout::pageCount(paged.bank); ++page) {
        const int band = page / PagesPerBand;
        for (int row = 0; row < 3; ++row) {
            const QString name = indexedName(QString::fromLatin1(arrays[row]), page);
            if (QWidget* widget = createControlWidget(controls, name, area))
                grid->addWidget(widget, band * 3 + row, page % PagesPerBand, Qt::AlignHCenter);
        }
    }
    return area;
}

} // namespace

void fillPagedRegisterPages(RegisterPageStrip& pages, Tavrik::Tool& tool)
{
    using Fields::FieldBank;
    const PagedPage paged[] = {
        {Registers::DaspRegister, FieldBank::DaspPage, Fields::PageLayout::DaspStrip, "Lbl_DASP", "Cmd_DASP_W",
         "Cmd_DASP_R"},
        {Registers::RompRegister, FieldBank::RompPage, Fields::PageLayout::RompStrip, "Lbl_ROMP", "Cmd_ROMP_W",
         "Cmd_ROMP_R"},
    };
    const auto& controls = tool.controls();
    for (const PagedPage& page : paged) {
        auto* area = new QWidget(pages.page(page.reg));
        auto* layout = new QVBoxLayout(area);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(createPagedStrip(controls, tool.fields().catalogue(), page.strip, page.bank, 0, area), 1);
        layout->addWidget(createPageButtons(controls, page, area));
        pages.addToPage(page.reg, area);
    }
}

} // namespace Tavrik::Ui

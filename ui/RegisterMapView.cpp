/*
 * Builds a tab widget with one tab per register map element, each tab a grid of three lists
 * (register lines, Load, Read) bound to the core's lists of that element. The constructor names
 * the widget after the core's tab strip, adds every tab with the strip's caption and only then
 * hands the widget to bindTabWidget. buildTab sizes the lists from the list font: the names list
 * fits both the value at the first tab stop and the longest register name of its element. A
 * caption row sits above the lists, and one vertical scroll bar on the Read list moves all three.
 */
#include "ui/RegisterMapView.h"

#include "tool/Tool.h"
#include "registers/RegisterFile.h"
#include "registers/RegisterMap.h"
#include "ui/Binders.h"
#include "ui/ControlWidgets.h"
#include "ui/ListBoxDelegate.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace Tavrik::Ui {

namespace {

using Controls::indexedName;

// Each list is at least this many lines tall; with a font height of 13 and a frame of 1 that is 24
// × 14 + 2 = 338 pixels.
constexpr int MinimumLines = 24;

// The three lists of a tab scroll together, so line i stays beside line i.
void scrollTogether(const QList<QListWidget*>& lists)
{
    // Every ordered pair is connected, six connections for three lists. Setting a scroll bar to
    // the value it already has emits no valueChanged, so the connections do not loop.
    for (QListWidget* from : lists)
        for (QListWidget* to : lists)
            if (from != to)
                QObject::connect(from->verticalScrollBar(), &QScrollBar::valueChanged, to->verticalScrollBar(),
                                 &QScrollBar::setValue);
}

} // namespace

RegisterMapView::RegisterMapView(Tavrik::Tool& tool, QWidget* parent) : QTabWidget(parent), m_tool(tool)
{
    Controls::TabStrip& strip = tool.registerMap().tabStrip();
    setObjectName(strip.name());
    // Tabs are added in element order, so tab i shows the lists of element i.
    for (int element = 0; element < Registers::RegisterMap::ListCount; ++element)
        addTab(buildTab(element), strip.caption(element));
    bindTabWidget(strip, this);
}

QWidget* RegisterMapView::buildTab(int element)
{
    auto& controls = m_tool.controls();
    Registers::RegisterMap& map = m_tool.registerMap();
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(2);

    // The older board draws the first register list in its item colours.
    const bool itemColors = m_tool.variant().isG1() && element == 0;
    // Each list takes the object name of its core list, so a lookup by object name, as the search
    // window does, finds it.
    auto* names = new QListWidget(page);
    names->setObjectName(map.registerList(element).name());
    bindListBox(map.registerList(element), names, itemColors);
    auto* loads = new QListWidget(page);
    loads->setObjectName(map.loadList(element).name());
    bindListBox(map.loadList(element), loads);
    auto* reads = new QListWidget(page);
    reads->setObjectName(map.readList(element).name());
    bindListBox(map.readList(element), reads);

    // The register lines keep their values at the first tab stop.
    const QFont font = names->font();
    const QFontMetrics metrics(font);
    // The tab stop counts quarters of the average character width: a stop of 60 with a 6-pixel
    // average gives 90 pixels.
    const int valueColumn = Registers::RegisterMap::TabStops.first() * ListBoxDelegate::averageCharWidth(metrics) / 4;
    // Wide enough for the value at its stop and for the longest register name of the list.
    int widestName = 0;
    const Registers::RegisterFile& file = m_tool.registers();
    // Only the registers whose element is this tab's count toward the widest name.
    for (int address = 0; address < int(file.Name.size()); ++address)
        if (Registers::RegisterMap::elementOf(address) == element)
            widestName = std::max(widestName, metrics.horizontalAdvance(file.Name[size_t(address)]));
    // Example: a value column of 90, "0x003F" 36 wide and a widest name of 110 give max(126, 110)
    // + 8 + 2 = 136 with a 1-pixel frame.
    const int namesWidth = std::max(valueColumn + metrics.horizontalAdvance(QStringLiteral("0x003F")), widestName)
                           + 8 + 2 * names->frameWidth();
    const int columnWidth = metrics.horizontalAdvance(QStringLiteral("Load")) + 12;
    const int scrollWidth = reads->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int listHeight = MinimumLines * (metrics.height() + 1) + 2 * names->frameWidth();
    for (QListWidget* list : {names, loads, reads}) {
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // One scroll bar, right of the Read column, moves all three lists.
    reads->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    names->setFixedWidth(namesWidth);
    loads->setFixedWidth(columnWidth);
    // The Read list is wider by the scroll bar's extent, so its visible column stays as wide as
    // the Load list.
    reads->setFixedWidth(columnWidth + scrollWidth);
    for (QListWidget* list : {names, loads, reads})
        list->setMinimumHeight(listHeight);
    scrollTogether({names, loads, reads});

    // Captions: "Register" over the names, "Value" over the value column, "Load /Read" over both columns.
    auto* header = new QHBoxLayout;
    header->setSpacing(0);
    QWidget* registerCaption = createControlWidget(controls, indexedName(QStringLiteral("Label_MapRegister"), element), page);
    QWidget* valueCaption = createControlWidget(controls, indexedName(QStringLiteral("Label_MapValue"), element), page);
    // The Register caption ends near the value column, so the Value caption that follows starts
    // over the values.
    registerCaption->setFixedWidth(valueColumn + names->frameWidth() + 2);
    header->addWidget(registerCaption);
    header->addWidget(valueCaption);
    header->addStretch(1);
    grid->addLayout(header, 0, 0);
    // The Load/Read caption spans the two columns of the Load and Read lists.
    grid->addWidget(createControlWidget(controls, indexedName(QStringLiteral("Label_MapLoadRead"), element), page), 0,
                    1, 1, 2);

    grid->addWidget(names, 1, 0);
    grid->addWidget(loads, 1, 1);
    grid->addWidget(reads, 1, 2);
    // Extra height goes to the lists; the caption row keeps its natural height.
    grid->setRowStretch(1, 1);
    return page;
}

} // namespace Tavrik::Ui

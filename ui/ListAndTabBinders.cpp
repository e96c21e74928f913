// Binders of the list boxes and the tab strips.
#include "ui/BinderSupport.h"
#include "ui/Binders.h"
#include "ui/ListBoxDelegate.h"

#include <QEvent>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace Tavrik::Ui {

using Detail::applyState;
using Detail::observe;

namespace {

// Brings the items in line with the lines, touching only the changed run in the middle, so a
// replaced register line does not rebuild the whole list.
void syncLines(QListWidget* widget, const QStringList& lines)
{
    const int oldCount = widget->count();
    const int newCount = int(lines.size());
    int prefix = 0;
    while (prefix < oldCount && prefix < newCount && widget->item(prefix)->text() == lines.at(prefix))
        ++prefix;
    int suffix = 0;
    while (suffix < oldCount - prefix && suffix < newCount - prefix
           && widget->item(oldCount - 1 - suffix)->text() == lines.at(newCount - 1 - suffix))
        ++suffix;
    const int oldMiddle = oldCount - prefix - suffix;
    const int newMiddle = newCount - prefix - suffix;
    const int common = std::min(oldMiddle, newMiddle);
    for (int i = 0; i < common; ++i)
        widget->item(prefix + i)->setText(lines.at(prefix + i));
    for (int i = common; i < oldMiddle; ++i)
        delete widget->takeItem(prefix + common);
    for (int i = common; i < newMiddle; ++i)
        widget->insertItem(prefix + i, lines.at(prefix + i));
}

// Knows whether a mouse button is down on a list. A press selects its line at once, but the
// user's Click belongs to the completed click; after the release, a selection dragged to
// another line is handed to the model as well.
class ListPressTracker : public QObject
{
public:
    ListPressTracker(QListWidget* list, std::function<void()> afterRelease)
        : QObject(list), m_list(list), m_afterRelease(std::move(afterRelease))
    {
        list->viewport()->installEventFilter(this);
    }

    bool isPressed() const { return m_pressed; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            m_pressed = true;
        } else if (event->type() == QEvent::MouseButtonRelease && m_pressed) {
            QTimer::singleShot(0, m_list, [this] {
                m_pressed = false;
                m_afterRelease();
            });
        }
        return false;
    }

private:
    QListWidget* m_list;
    std::function<void()> m_afterRelease;
    bool m_pressed = false;
};

template<class Data>
void setItemData(QListWidgetItem* item, int role, const Data& value)
{
    const QVariant wanted = QVariant::fromValue(value);
    if (item->data(role) != wanted)
        item->setData(role, wanted);
}

// The binder of both tab kinds: QTabBar and QTabWidget share the calls it needs.
template<class Tabs>
void bindTabs(Controls::TabStrip& strip, Tabs* widget)
{
    auto binding = observe(strip, widget, [&strip, widget] {
        for (int i = 0; i < strip.count() && i < widget->count(); ++i) {
            if (widget->tabText(i) != strip.caption(i))
                widget->setTabText(i, strip.caption(i));
        }
        // Show first, then select, then hide, so the widget never has to pick a tab itself.
        for (int i = 0; i < widget->count(); ++i)
            if (strip.isTabVisible(i) && !widget->isTabVisible(i))
                widget->setTabVisible(i, true);
        if (strip.current() < widget->count())
            widget->setCurrentIndex(strip.current());
        for (int i = 0; i < widget->count(); ++i)
            if (!strip.isTabVisible(i) && widget->isTabVisible(i))
                widget->setTabVisible(i, false);
        applyState(strip, widget);
    });
    // A click on the shown tab changes nothing in the widget but is still the user's Click.
    QObject::connect(widget, &Tabs::tabBarClicked, [&strip, widget, binding](int index) {
        if (!*binding.updating && index >= 0 && index == widget->currentIndex())
            strip.userSelect(index);
    });
    // Any other change of the tab by the user (mouse or keys).
    QObject::connect(widget, &Tabs::currentChanged, [&strip, widget, binding](int index) {
        if (*binding.updating || index < 0 || index == strip.current())
            return;
        strip.userSelect(index);
        if (widget->currentIndex() != strip.current())
            binding.refresh();
    });
}

} // namespace

void bindListBox(Controls::ListBox& list, QListWidget* widget, bool itemColors)
{
    auto* delegate = new ListBoxDelegate(widget);
    delegate->setItemColorsDrawn(itemColors);
    widget->setItemDelegate(delegate);
    widget->setSelectionMode(QAbstractItemView::SingleSelection);
    widget->setUniformItemSizes(true);

    auto binding = observe(list, widget, [&list, widget, delegate] {
        delegate->setTabStops(list.tabStops());
        syncLines(widget, list.lines());
        const QColor text = Detail::rgbColor(list.textColor());
        for (int i = 0; i < widget->count(); ++i) {
            QListWidgetItem* item = widget->item(i);
            setItemData(item, Qt::ForegroundRole, text);
            setItemData(item, ListBoxDelegate::ItemColorRole, uint(list.itemColor(i)));
        }
        if (list.listIndex() < 0) {
            widget->setCurrentRow(-1);
            widget->clearSelection();
        } else {
            widget->setCurrentRow(list.listIndex());
        }
        applyState(list, widget);
        widget->viewport()->update();
    });
    // The line the user selected, when it is not the model's selection yet.
    auto userSelection = [&list, widget] {
        const int row = widget->currentRow();
        return row >= 0 && row != list.listIndex() && widget->item(row)->isSelected() ? row : -1;
    };
    auto* press = new ListPressTracker(widget, [&list, binding, userSelection] {
        if (const int row = userSelection(); row >= 0 && !*binding.updating) {
            list.userSelect(row);
            binding.refresh();
        }
    });
    // Every click on a line is the user's Click, also on the selected line.
    QObject::connect(widget, &QListWidget::itemClicked, [&list, widget, binding](QListWidgetItem* item) {
        if (*binding.updating)
            return;
        list.userSelect(widget->row(item));
        binding.refresh();
    });
    // Moving the selection with the keys; a mouse selection waits for its click.
    QObject::connect(widget, &QListWidget::itemSelectionChanged, [&list, binding, press, userSelection] {
        if (*binding.updating || press->isPressed())
            return;
        if (const int row = userSelection(); row >= 0) {
            list.userSelect(row);
            binding.refresh();
        }
    });
}

void bindTabBar(Controls::TabStrip& strip, QTabBar* widget)
{
    while (widget->count() < strip.count())
        widget->addTab(QString());
    bindTabs(strip, widget);
}

void bindTabWidget(Controls::TabStrip& strip, QTabWidget* widget)
{
    while (widget->count() < strip.count())
        widget->addTab(new QWidget(widget), QString());
    bindTabs(strip, widget);
}

} // namespace Tavrik::Ui

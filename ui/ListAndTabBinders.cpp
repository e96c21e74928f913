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
using Controls::Changed;

namespace {

// Brings the items in line with the lines, touching only the changed run in the middle (the
// whole refresh: at binding, and for a notice that does not fit the items shown).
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
    auto binding = observe(
        strip, widget,
        [&strip, widget] {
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
        },
        [&strip, widget](const Controls::Notice& notice) {
            const int tab = notice.index;
            if (tab < 0 || tab >= widget->count())
                return false;
            if (notice.what == Changed::Caption)
                widget->setTabText(tab, strip.caption(tab));
            else if (notice.what == Changed::Selection && widget->isTabVisible(tab))
                widget->setCurrentIndex(tab);
            else if (notice.what == Changed::TabVisible && strip.isTabVisible(tab))
                widget->setTabVisible(tab, true);
            else
                return false;  // hiding a tab or moving to a hidden one takes the careful order
            return true;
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

    auto paint = [&list](QListWidgetItem* item, int row) {
        setItemData(item, Qt::ForegroundRole, Detail::rgbColor(list.textColor()));
        setItemData(item, ListBoxDelegate::ItemColorRole, uint(list.itemColor(row)));
    };
    auto paintItem = [widget, paint](int row) { paint(widget->item(row), row); };
    auto showSelection = [&list, widget] {
        const int row = list.listIndex();
        if (row < 0) {
            widget->setCurrentRow(-1);
            widget->clearSelection();
        } else if (widget->currentRow() != row || !widget->item(row)->isSelected()) {
            widget->setCurrentRow(row);
        }
    };
    auto binding = Detail::observeInOrder(
        list, widget,
        [&list, widget, delegate, paintItem, showSelection] {
            delegate->setTabStops(list.tabStops());
            syncLines(widget, list.lines());
            for (int i = 0; i < widget->count(); ++i)
                paintItem(i);
            showSelection();
            applyState(list, widget);
            widget->viewport()->update();
        },
        // Each step takes the line's text and colours as they were when it changed, so the queue
        // replays the changes in order whatever the model did after them.
        [&list, widget, delegate](const Controls::Notice& notice) -> Detail::NoticeStep {
            const int row = notice.index;
            switch (notice.what) {
            case Changed::LineInserted: {
                if (row < 0 || row >= list.count())
                    return {};
                const QColor text = Detail::rgbColor(list.textColor());
                const uint fill = uint(list.itemColor(row));
                return [widget, row, line = list.line(row), text, fill] {
                    if (row > widget->count())
                        return false;
                    // Painted before it goes in: one insertion and no data change after it.
                    auto* item = new QListWidgetItem(line);
                    setItemData(item, Qt::ForegroundRole, text);
                    setItemData(item, ListBoxDelegate::ItemColorRole, fill);
                    widget->insertItem(row, item);
                    return true;
                };
            }
            case Changed::LineRemoved:
                return [widget, row] {
                    if (row < 0 || row >= widget->count())
                        return false;
                    delete widget->takeItem(row);
                    return true;
                };
            case Changed::LinesCleared:
                return [widget] {
                    widget->clear();
                    return true;
                };
            case Changed::ItemColor: {
                if (row < 0 || row >= list.count())
                    return {};
                return [widget, row, fill = uint(list.itemColor(row))] {
                    if (row >= widget->count())
                        return false;
                    setItemData(widget->item(row), ListBoxDelegate::ItemColorRole, fill);
                    widget->viewport()->update();
                    return true;
                };
            }
            case Changed::Color:
                return [widget, text = Detail::rgbColor(list.textColor())] {
                    for (int i = 0; i < widget->count(); ++i)
                        setItemData(widget->item(i), Qt::ForegroundRole, text);
                    widget->viewport()->update();
                    return true;
                };
            case Changed::TabStops:
                return [&list, widget, delegate] {
                    delegate->setTabStops(list.tabStops());
                    widget->viewport()->update();
                    return true;
                };
            case Changed::Selection:
                return [] { return true; };  // the selection is shown once the queue is through
            default:
                return {};
            }
        },
        [&list, widget, showSelection] {
            if (widget->count() != list.count())
                return false;
            showSelection();
            return true;
        });
    // The line the user selected, when it is not the model's selection yet.
    auto userSelection = [&list, widget] {
        const int row = widget->currentRow();
        return row >= 0 && row != list.listIndex() && widget->item(row)->isSelected() ? row : -1;
    };
    // After the user's Click the widget shows the model's selection (the handler may move it).
    auto select = [&list, binding, showSelection](int row) {
        list.userSelect(row);
        Detail::UpdateGuard guard(*binding.updating);
        showSelection();
    };
    auto* press = new ListPressTracker(widget, [binding, userSelection, select] {
        if (const int row = userSelection(); row >= 0 && !*binding.updating)
            select(row);
    });
    // Every click on a line is the user's Click, also on the selected line.
    QObject::connect(widget, &QListWidget::itemClicked, [widget, binding, select](QListWidgetItem* item) {
        if (!*binding.updating)
            select(widget->row(item));
    });
    // Moving the selection with the keys; a mouse selection waits for its click.
    QObject::connect(widget, &QListWidget::itemSelectionChanged, [binding, press, userSelection, select] {
        if (*binding.updating || press->isPressed())
            return;
        if (const int row = userSelection(); row >= 0)
            select(row);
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

/*
 * A search tool window: a filter line and a result list over an index built from the register
 * names and the field catalogue. Each edit of the filter refills the list and selects its first
 * hit; Enter, activation or a click chooses a hit. Choosing hands the hit to showSearchHit and
 * then, on the next pass of the event loop, finds the widget named by the hit's control among all
 * top-level windows and flashes it. Two dynamic properties on the flashed widget keep its own
 * style sheet and count its flashes, so flashes that overlap still restore the right style.
 */
#include "ui/SearchWindow.h"

#include "fields/FieldEditor.h"
#include "registers/RegisterFile.h"
#include "tool/Tool.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace Tavrik::Ui {

namespace {

constexpr int FlashMs = 1500;
const char* const FlashStyle = "background-color: #FFD54F;";
// Properties of a flashed widget: its style sheet before the flash, and how many flashes it had.
const char* const UnflashedStyle = "tavrikUnflashedStyle";
const char* const FlashCount = "tavrikFlashCount";

} // namespace

SearchWindow::SearchWindow(Tavrik::Tool& tool, QWidget* owner)
    : QWidget(owner, Qt::Tool), m_tool(tool), m_index(tool.registers().Name, tool.fields().catalogue())
{
    setObjectName(QStringLiteral("SearchWindow"));
    setWindowTitle(QStringLiteral("Search"));
    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("SearchFilter"));
    m_filter->setPlaceholderText(QStringLiteral("Register, field or description"));
    m_filter->setClearButtonEnabled(true);
    m_results = new QListWidget(this);
    m_results->setObjectName(QStringLiteral("SearchResults"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_filter);
    layout->addWidget(m_results);
    resize(520, 420);

    connect(m_filter, &QLineEdit::textChanged, this, &SearchWindow::search);
    // Enter chooses the selected row, or the first one when no row is selected.
    connect(m_filter, &QLineEdit::returnPressed, this, [this] {
        if (m_results->count() > 0)
            choose(m_results->currentRow() < 0 ? 0 : m_results->currentRow());
    });
    connect(m_results, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { choose(m_results->row(item)); });
    connect(m_results, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { choose(m_results->row(item)); });
}

void SearchWindow::search(const QString& text)
{
    // m_hits stays in the order of the list rows, so choose can index it by row.
    m_hits = m_index.find(text);
    m_results->clear();
    for (const Fields::SearchHit& hit : m_hits)
        m_results->addItem(hit.text);
    if (!m_hits.empty())
        m_results->setCurrentRow(0);
}

void SearchWindow::choose(int row)
{
    if (row < 0 || row >= int(m_hits.size()))
        return;
    // A copy, which stays valid even if m_hits is refilled.
    const Fields::SearchHit hit = m_hits[size_t(row)];
    Fields::showSearchHit(m_tool.controls(), m_tool.variant().board, hit);
    if (hit.control.isEmpty())
        return;
    // The page builds its widgets when it is first shown: look for the field once that has run.
    QPointer<SearchWindow> self(this);
    // Waits one event-loop pass so the page shown by showSearchHit has built its widgets; the
    // guarded pointer drops the flash if the window is gone.
    QTimer::singleShot(0, this, [self, control = hit.control] {
        if (self)
            flash(controlWidget(control));
    });
}

QWidget* SearchWindow::controlWidget(const QString& controlName)
{
    // The first match wins, a window's own name before its children; nullptr when none matches,
    // which flash ignores.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == controlName)
            return window;
        if (auto* found = window->findChild<QWidget*>(controlName))
            return found;
    }
    return nullptr;
}

void SearchWindow::flash(QWidget* widget)
{
    if (!widget)
        return;
    // The widget's own style is kept once: a second choice within the flash must not take the
    // flash colour for it.
    if (!widget->property(UnflashedStyle).isValid())
        widget->setProperty(UnflashedStyle, widget->styleSheet());
    const QString style = widget->property(UnflashedStyle).toString();
    widget->setStyleSheet(style + QLatin1String(FlashStyle));
    widget->setFocus(Qt::OtherFocusReason);
    if (widget->window())
        widget->window()->raise();
    // Only the widget's latest flash ends it.
    const int flash = widget->property(FlashCount).toInt() + 1;
    widget->setProperty(FlashCount, flash);
    QPointer<QWidget> target(widget);
    QTimer::singleShot(FlashMs, widget, [target, style, flash] {
        if (!target || target->property(FlashCount).toInt() != flash)
            return;
        target->setStyleSheet(style);
        // Cleared so the next flash stores the style the widget has then.
        target->setProperty(UnflashedStyle, QVariant());
    });
}

} // namespace Tavrik::Ui

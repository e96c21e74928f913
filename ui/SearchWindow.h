#pragma once
// The search box: a filter over register names, field names and descriptions whose results, on a
// choice, bring up the register's page and flash the field's widget.
#include "fields/SearchIndex.h"

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QListWidget;

namespace Tavrik {
class Tool;
}

namespace Tavrik::Ui {

class SearchWindow : public QWidget
{
    Q_OBJECT
public:
    SearchWindow(Tavrik::Tool& tool, QWidget* owner);

    QLineEdit* filter() const { return m_filter; }
    QListWidget* results() const { return m_results; }
    // Shows the page of result row and flashes its field.
    void choose(int row);
    // The widget of a control in any of the program's windows; nullptr when it is not built.
    static QWidget* controlWidget(const QString& controlName);
    // Marks a widget for a moment and gives it the focus.
    static void flash(QWidget* widget);

private:
    void search(const QString& text);

    Tavrik::Tool& m_tool;
    Fields::SearchIndex m_index;
    std::vector<Fields::SearchHit> m_hits;
    QLineEdit* m_filter = nullptr;
    QListWidget* m_results = nullptr;
};

} // namespace Tavrik::Ui

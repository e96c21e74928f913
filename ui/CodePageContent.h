#pragma once
// The pages of the code-page windows Form4 to Form6, built from the tool's controls. The register pages
// leave one behind in the main window, where the code-page windows it owns find it.
#include <QObject>

class QTabWidget;
class QWidget;

namespace Tavrik {
class Tool;
}

namespace Tavrik::Ui {

class CodePageContent : public QObject
{
    Q_OBJECT
public:
    CodePageContent(Tavrik::Tool& tool, QObject* parent);

    // The tab strip of the window ("Form4", "Form5", "Form6"): one tab per page with its fields, the value
    // label and the page's write and read buttons; nullptr for any other window.
    QTabWidget* createPages(const QString& window, QWidget* parent) const;

private:
    QWidget* createPageButtons(int reg, int page, QWidget* parent) const;
    QWidget* createDsss9Block(QWidget* parent) const;

    Tavrik::Tool& m_tool;
};

} // namespace Tavrik::Ui

#pragma once
// Saves a picture of the screen and of every page of the main window and the code-page windows,
// and lists the texts cut off on them, so the layout can be checked by eye (TAVRIK_PAGE_TOUR=DIR, used by tools/contact-sheet.sh).
#include <QSet>
#include <QString>

class QPixmap;
class QWidget;

namespace Tavrik {
class Tool;
}

namespace Tavrik::Ui {

class MainWindow;

class PageTour
{
public:
    PageTour(Tavrik::Tool& tool, MainWindow& window, QString directory);

    // Pictures everything and prints the windows' places; false when a picture was not written.
    bool run();

private:
    void picture(QWidget* window, const QString& path);
    void save(const QPixmap& picture, const QString& path);
    void saveScreen(const QString& path);
    void reportGeometry() const;

    Tavrik::Tool& m_tool;
    MainWindow& m_window;
    QString m_directory;
    QSet<QString> m_clipped;
    int m_count = 0;
    bool m_ok = true;
};

} // namespace Tavrik::Ui

// The file dialog filters as Qt reads them: the patterns in each name's parentheses.
#include "files/ConfigFile.h"
#include "files/RegisterListExport.h"
#include "support/QtPrinters.h"
#include "ui/QtShell.h"

#include <QDir>
#include <QEvent>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Tavrik;

namespace {

// The patterns Qt matches for one entry of its filter: those in the parentheses at the end.
QStringList patternsOf(const QString& entry)
{
    // The pattern takes everything up to a final parenthesised group that holds no parentheses of
    // its own, anchored at the end of the entry; for "cfg Files(*.cfg)" group 2 is "*.cfg".
    static const QRegularExpression parentheses(QStringLiteral("^(.*)\\(([^()]*)\\)$"));
    const auto match = parentheses.match(entry);
    // The patterns inside are separated by spaces, so "Config (*.cfg *.txt)" yields "*.cfg" and
    // "*.txt"; an entry with no closing group is returned whole as its single pattern.
    return match.hasMatch() ? match.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts) : QStringList{entry};
}

} // namespace

TEST(QtShell, AllFilesShowsNamesWithoutADot)
{
    // Each case pairs a filter in the "name|patterns" form, with semicolons between patterns as
    // the third case shows, with the Qt filter string that qtFilter must return.
    const struct
    {
        QString filter;
        QString qt;
    } cases[] = {
        {Files::ConfigFile::Filter, "cfg Files(*.cfg);;All Files(*)"},
        {Files::RegisterListExport::Filter, "txt Files(*.txt);;All Files(*)"},
        {"Config|*.cfg;*.txt", "Config (*.cfg *.txt)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ui::QtShell::qtFilter(c.filter), c.qt);

    const QStringList entries = Ui::QtShell::qtFilter(Files::ConfigFile::Filter).split(QStringLiteral(";;"));
    ASSERT_EQ(entries.size(), 2);
    // The "All Files" entry carries "*", which QDir::match accepts both for a name with no dot
    // such as "board" and for dotted names.
    for (const char* name : {"board", "board.cfg", "Makefile.txt"})
        EXPECT_TRUE(QDir::match(patternsOf(entries[1]), QString::fromLatin1(name))) << name;
    // The first entry lists only "*.cfg", so a bare name stays out of it.
    EXPECT_FALSE(QDir::match(patternsOf(entries[0]), QStringLiteral("board")));
    EXPECT_TRUE(QDir::match(patternsOf(entries[0]), QStringLiteral("board.cfg")));
}

namespace {

// Counts the restackings of a window.
class RaiseCounter : public QObject
{
public:
    int raised = 0;

protected:
    // Counts each ZOrderChange the watched window receives and passes every event on to the base
    // class, so the filter only observes and never consumes.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ZOrderChange)
            ++raised;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

TEST(QtShell, AnOwnedWindowShownAgainComesUpAboveItsOwner)
{
    QWidget owner;
    // A parent together with Qt::Window makes progress a separate top-level window that belongs to
    // owner and is deleted with it.
    auto* progress = new QWidget(&owner, Qt::Window);
    Ui::QtShell shell;
    shell.registerWindow(QStringLiteral("Form3"), progress);
    owner.show();
    // One show and hide, followed by raising the owner, leaves the owner above the hidden window,
    // so the second show has to restack it.
    shell.showWindow(QStringLiteral("Form3"), false);
    shell.hideWindow(QStringLiteral("Form3"));
    owner.raise();

    RaiseCounter counter;
    // The filter goes on only after the first show, so only the restacking caused by the second
    // show is counted.
    progress->installEventFilter(&counter);
    shell.showWindow(QStringLiteral("Form3"), false);
    EXPECT_TRUE(progress->isVisible());
    EXPECT_GE(counter.raised, 1);
}

// Every control of both programs has its widget in its window, and every named widget is a control:
// the windows neither skip a control nor show a name the core does not know.
#include "app/ScriptedShell.h"
#include "app/WindowControls.h"
#include "tool/Tool.h"
#include "programs/Variants.h"
#include "ui/AboutDialog.h"
#include "ui/ControlWidgets.h"
#include "ui/FittedComboBox.h"
#include "ui/MainWindow.h"

#include <QAction>
#include <QMenu>
#include <QSet>
#include <QTabBar>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Tavrik;

namespace {

// A started tool with its main window, every page of it built, and its About dialog.
struct Program
{
    explicit Program(const App::Variant& variant)
        : tool(variant, shell, Link::PortDirectory({})), window(tool), about(tool, &window)
    {
        tool.startUp(QStringLiteral("/opt"));
        window.buildAllPages();
    }

    App::ScriptedShell shell;
    Tavrik::Tool tool;
    Ui::MainWindow window;
    Ui::AboutDialog about;
};

// The controls that have no widget by design: the boxes of frames not built yet.
QSet<QString> withoutWidget(App::Board board)
{
    std::vector<Controls::Declaration> declarations;
    App::appendDeclarations(declarations, App::WindowControls::awaitingFrames(), board);
    QSet<QString> names;
    for (const Controls::Declaration& declaration : declarations)
        names.insert(declaration.name);
    return names;
}

// Every named widget and menu action of the windows, the windows themselves included. Qt's own
// parts (the scroll buttons of a tab bar, "qt_..." helpers) carry names of Qt's.
QList<QObject*> namedObjects(QWidget* window)
{
    QList<QObject*> named{window};
    for (QObject* object : window->findChildren<QObject*>()) {
        const QString name = object->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || qobject_cast<QTabBar*>(object->parent()))
            continue;
        if (object->isWidgetType() || qobject_cast<QAction*>(object))
            named << object;
    }
    return named;
}

// The window an object shows in: a menu action in the window of its menu bar.
QString windowOf(QObject* object)
{
    if (auto* action = qobject_cast<QAction*>(object)) {
        auto* menu = qobject_cast<QMenu*>(action->parent());
        return menu && menu->parentWidget() ? menu->parentWidget()->window()->objectName() : QString();
    }
    return static_cast<QWidget*>(object)->window()->objectName();
}

} // namespace

TEST(ControlWidgets, EveryControlHasItsWidgetInItsWindowAndEveryWidgetIsAControl)
{
    for (const App::Variant* variant : {&Programs::g2Variant(), &Programs::g1Variant()}) {
        SCOPED_TRACE(variant->name.toStdString());
        Program program(*variant);
        const Controls::ControlSet& controls = program.tool.controls();
        QMultiHash<QString, QObject*> byName;
        for (QObject* object : namedObjects(&program.window))
            byName.insert(object->objectName(), object);

        const QSet<QString> unshown = withoutWidget(variant->board);
        for (const Controls::Control* control : controls.all()) {
            const QList<QObject*> widgets = byName.values(control->name());
            if (unshown.contains(control->name())) {
                EXPECT_TRUE(widgets.isEmpty()) << control->name().toStdString() << " has a widget now";
                continue;
            }
            EXPECT_EQ(widgets.size(), 1) << control->name().toStdString();
            for (QObject* widget : widgets)
                EXPECT_EQ(windowOf(widget), controls.windowOf(*control)) << control->name().toStdString();
        }

        for (auto it = byName.cbegin(); it != byName.cend(); ++it) {
            const QString& name = it.key();
            if (const Controls::Control* control = controls.resolve(name); control && control->name() == name)
                continue;
            // A part of a control's widget carries the control's name and its own: "StatusBar1.Panel1".
            const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
            const QString owner = dot > 0 ? name.left(dot) : QString();
            const auto* parent = static_cast<QWidget*>(it.value())->parentWidget();
            EXPECT_TRUE(!owner.isEmpty() && parent && parent->objectName() == owner)
                << name.toStdString() << " names no control";
        }
    }
}

TEST(ControlWidgets, AMissingControlIsAnErrorNotAGap)
{
    App::ScriptedShell shell;
    Tavrik::Tool tool(Programs::g1Variant(), shell, Link::PortDirectory({}));
    QWidget parent;
    EXPECT_THROW(Ui::createControlWidget(tool.controls(), QStringLiteral("Combo_comport(0)"), &parent),
                 std::logic_error);
    EXPECT_THROW(Ui::createControlWidget(tool.controls(), QStringLiteral("Form1"), &parent), std::logic_error)
        << "a window is its own class";
    EXPECT_EQ(Ui::createControlWidget(tool.controls(), QStringLiteral("Combo_comport"), &parent)->objectName(),
              QStringLiteral("Combo_comport"));
}

TEST(ControlWidgets, AComboBoxIsAsWideAsItsLongestEntryAsTheEntriesChange)
{
    Ui::FittedComboBox combo;
    combo.addItem(QStringLiteral("1"));
    const int narrow = combo.sizeHint().width();
    const QString longest = QStringLiteral("a much longer entry than the first");
    combo.addItem(longest);
    const int wide = combo.sizeHint().width();
    EXPECT_GT(wide - narrow, combo.fontMetrics().horizontalAdvance(longest) / 2);
    EXPECT_GE(combo.minimumSizeHint().width(), combo.fontMetrics().horizontalAdvance(longest));
    combo.setItemText(1, QStringLiteral("1"));
    EXPECT_EQ(combo.sizeHint().width(), narrow);
    combo.clear();
    EXPECT_GT(combo.sizeHint().width(), 0) << "an empty box keeps room for a few characters";
}

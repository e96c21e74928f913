/*
 * Creates controls from declarations, indexes them by name and by window, and hands each one the
 * set's shared listener list so that its events reach the listeners added through addListener.
 * declare and add both go through checkOpen and then insert, and after seal any further creation
 * throws. Option buttons declared with the same window and array name share one group, created for
 * the first of them. Lookups go through control, get and resolve, and all returns the owned
 * controls in insertion order.
 */
#include "controls/ControlSet.h"

#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/ComboBox.h"
#include "controls/Label.h"
#include "controls/ListBox.h"
#include "controls/OptionButton.h"
#include "controls/ProgressBar.h"
#include "controls/StatusBar.h"
#include "controls/TabStrip.h"
#include "controls/TextField.h"

namespace Tavrik::Controls {

namespace {

// "Option_IFDatarate(2)" belongs to the array "Option_IFDatarate".
QString arrayOf(const QString& name)
{
    // Everything before the first '(' is the array; a name without one is its own array.
    const qsizetype open = name.indexOf(QLatin1Char('('));
    return open < 0 ? name : name.left(open);
}

} // namespace

ControlSet::ControlSet(const std::vector<Declaration>& declarations)
{
    for (const Declaration& declaration : declarations)
        declare(declaration);
    seal();
}

ControlSet::~ControlSet() = default;

Control& ControlSet::declare(const Declaration& declaration)
{
    checkOpen(declaration.name);
    const QString& name = declaration.name;
    const QString& caption = declaration.caption;
    std::unique_ptr<Control> control;
    switch (declaration.kind) {
    case Kind::Text:
        control = std::make_unique<TextField>(name, caption);
        break;
    case Kind::ComboBox:
        control = std::make_unique<ComboBox>(name);
        break;
    case Kind::CheckBox:
        control = std::make_unique<CheckBox>(name, caption);
        break;
    case Kind::OptionButton: {
        // Option buttons of one array on one window are one group.
        auto& group = m_optionGroups[declaration.window + QLatin1Char('.') + arrayOf(name)];
        if (!group)
            group = std::make_shared<OptionGroup>();
        control = std::make_unique<OptionButton>(name, caption, group);
        break;
    }
    case Kind::Label:
    case Kind::Frame:
    case Kind::Window:
        control = std::make_unique<Label>(name, caption, declaration.kind);
        break;
    case Kind::Button:
        control = std::make_unique<Button>(name, caption);
        break;
    case Kind::ListBox:
        control = std::make_unique<ListBox>(name);
        break;
    case Kind::TabStrip:
        // A tab strip's caption lists its tabs separated by '|'; a caption without '|' gives a
        // single tab.
        control = std::make_unique<TabStrip>(name, caption.split(QLatin1Char('|')));
        break;
    case Kind::StatusBar:
        control = std::make_unique<StatusBar>(name);
        break;
    case Kind::ProgressBar:
        control = std::make_unique<ProgressBar>(name);
        break;
    }
    // The reference is taken before the unique_ptr is moved into the set, which then owns the
    // control.
    Control& ref = *control;
    insert(std::move(control), declaration.window);
    return ref;
}

void ControlSet::checkOpen(const QString& name) const
{
    // Sealing is checked before duplicates, so a sealed set reports sealing even for a name it
    // already holds.
    if (m_sealed)
        throw std::logic_error("control set is sealed: cannot add " + name.toStdString());
    if (m_byName.contains(name))
        throw std::logic_error("duplicate control name: " + name.toStdString());
}

void ControlSet::insert(std::unique_ptr<Control> control, const QString& window)
{
    // Every control shares the set's one Listeners object, so a listener added later still hears
    // controls inserted earlier.
    control->m_listeners = m_listeners;
    m_byName.insert(control->name(), control.get());
    // Controls made through add pass an empty window and get no entry, so windowOf returns an
    // empty string for them.
    if (!window.isEmpty())
        m_windows.insert(control->name(), window);
    m_controls.push_back(std::move(control));
}

Control& ControlSet::control(const QString& name) const
{
    if (Control* found = m_byName.value(name, nullptr))
        return *found;
    throw std::logic_error("no such control: " + name.toStdString());
}

Control* ControlSet::resolve(const QString& name) const
{
    // An exact name wins before any suffix search.
    if (Control* exact = m_byName.value(name, nullptr))
        return exact;
    // For example, "Lbl_DSSS(3)" matches "Form4.Lbl_DSSS(3)" through the suffix ".Lbl_DSSS(3)"; a
    // second match makes the name ambiguous and gives nullptr.
    const QString suffix = QLatin1Char('.') + name;
    Control* match = nullptr;
    for (const auto& control : m_controls) {
        if (control->name().endsWith(suffix)) {
            if (match)
                return nullptr;
            match = control.get();
        }
    }
    return match;
}

std::vector<Control*> ControlSet::all() const
{
    std::vector<Control*> result;
    result.reserve(m_controls.size());
    for (const auto& control : m_controls)
        result.push_back(control.get());
    return result;
}

int ControlSet::addListener(Listener listener)
{
    // Ids come from the shared Listeners object, starting at 1 and never reused.
    return m_listeners->add(std::move(listener));
}

} // namespace Tavrik::Controls

#pragma once
// An option button of a group: selecting one clears the others and raises its Click.
#include "controls/Control.h"

#include <memory>
#include <vector>

namespace Tavrik::Controls {

class OptionButton;
using OptionGroup = std::vector<OptionButton*>;

class OptionButton : public Control
{
public:
    OptionButton(QString name, QString caption, std::shared_ptr<OptionGroup> group);
    ~OptionButton() override;

    const QString& caption() const { return m_caption; }
    bool isSelected() const { return m_selected; }
    // Selects this option; the others of the group are cleared. Raises Click when it changes.
    void select() { choose(Origin::Program); }
    // The user's click on the option: the same, from the user.
    void userClick() { choose(Origin::User); }
    template<class F>
    void onClick(F&& handler) { m_onClick.attach(name(), "Click", std::forward<F>(handler)); }

    QString printValue() const override { return m_selected ? QStringLiteral("1") : QStringLiteral("0"); }

private:
    void choose(Origin origin);
    void clearSelection(Origin origin);

    QString m_caption;
    bool m_selected = false;
    std::shared_ptr<OptionGroup> m_group;
    Handler m_onClick;
};

} // namespace Tavrik::Controls

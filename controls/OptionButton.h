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
    void select();
    void onClick(std::function<void()> handler) { m_onClick = std::move(handler); }

    QString printValue() const override { return m_selected ? QStringLiteral("1") : QStringLiteral("0"); }

private:
    void clearSelection();

    QString m_caption;
    bool m_selected = false;
    std::shared_ptr<OptionGroup> m_group;
    std::function<void()> m_onClick;
};

} // namespace Tavrik::Controls

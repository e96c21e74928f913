#pragma once
// Base of every named control: name, kind, enabled and visible state, change observers.
#include <QString>

#include <functional>
#include <map>

namespace Tavrik::Controls {

enum class Kind {
    Text,
    ComboBox,
    CheckBox,
    OptionButton,
    Label,
    Button,
    ListBox,
    TabStrip,
    StatusBar,
    ProgressBar,
    Frame,
    Window,
};

// The face colour value that stands for the platform's normal button colour.
inline constexpr quint32 NormalFace = 0xFFFFFFFFu;
// Colours as 0xRRGGBB.
inline constexpr quint32 LightGreen = 0x80FF80u;
inline constexpr quint32 Orange = 0xFFC080u;

class Control
{
public:
    using Observer = std::function<void()>;

    Control(QString name, Kind kind);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const QString& name() const { return m_name; }
    Kind kind() const { return m_kind; }

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

    // Observers hear about every change of the model (the UI binders use them).
    int addObserver(Observer observer);
    void removeObserver(int id);

    // The value as a script prints it.
    virtual QString printValue() const = 0;

protected:
    void notifyChanged();

private:
    QString m_name;
    Kind m_kind;
    bool m_enabled = true;
    bool m_visible = true;
    int m_nextObserverId = 1;
    std::map<int, Observer> m_observers;
};

// "Combo_TX1" and 7 give "Combo_TX1(7)".
QString indexedName(const QString& array, int index);

} // namespace Tavrik::Controls

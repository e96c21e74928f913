#pragma once
// A progress bar with a value from 0 to 100.
#include "controls/Control.h"

namespace Tavrik::Controls {

class ProgressBar : public Control
{
public:
    explicit ProgressBar(QString name);

    int value() const { return m_value; }
    // Values outside 0 to 100 fail and change nothing.
    bool setValue(int value);

    QString printValue() const override { return QString::number(m_value); }

private:
    int m_value = 0;
};

} // namespace Tavrik::Controls

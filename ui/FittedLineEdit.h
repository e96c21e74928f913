#pragma once
// A line edit as wide as its maximum length of digits needs (the number fields); without a maximum
// it asks for the width of a plain line edit.
#include <QLineEdit>

namespace Tavrik::Ui {

class FittedLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

    // The width of maxLength() of the widest hex digit, plus the frame and margins.
    QSize sizeHint() const override;
    // Never narrower than the digits it may hold.
    QSize minimumSizeHint() const override;

private:
    bool hasMaximum() const;
};

} // namespace Tavrik::Ui

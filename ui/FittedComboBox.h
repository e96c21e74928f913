#pragma once
// A combo box as wide as its longest entry, following its entries as they change. The stock
// "adjust to contents" policy builds the whole drop-down list the moment it is set, for every box
// of every page; this one measures the texts and builds the list when it first drops down.
#include <QComboBox>

namespace Tavrik::Ui {

class FittedComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit FittedComboBox(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // Never narrower than its longest entry, nor than an empty box: a box never cuts its texts.
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void forgetHint();
    int emptyTextWidth() const;
    int longestEntryWidth() const;
    QSize hintForTextWidth(int textWidth) const;

    mutable QSize m_hint;
    mutable QSize m_minimumHint;
};

} // namespace Tavrik::Ui

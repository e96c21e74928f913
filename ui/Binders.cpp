/*
 * Keeps Qt widgets in step with control models. Each bind function registers a model observer
 * through observe or observeInOrder and sets how one notice is applied. A notice the binder's
 * apply callback handles is applied in place; any other notice falls back to the binder's whole
 * refresh. With Delivery::Now notices are applied as they arrive, while coalesced and in-order
 * bindings queue them and apply them together in one flush posted to UpdateCoalescer. The shared
 * updating flag is held by UpdateGuard while the model drives the widget, so the widget's signal
 * handlers skip those echoes and pass only user actions to the model.
 */
#include "ui/Binders.h"

#include "ui/BinderSupport.h"
#include "ui/UpdateCoalescer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTextDocument>

#include <algorithm>

namespace Tavrik::Ui {

using Detail::applyState;
using Detail::observe;
using Detail::rgbColor;
using Detail::UpdateGuard;
using Controls::Changed;

namespace Detail {

namespace {

// Enabled and Visible both re-read the control's whole state through applyState, so both kinds
// share one path.
bool isState(const Controls::Notice& notice)
{
    return notice.what == Changed::Enabled || notice.what == Changed::Visible;
}

// The changes of one coalesced binding waiting for the next flush: one per kind and place, and a
// whole new text makes the appended pieces before and after it needless.
struct PendingNotices
{
    // At most one notice per kind and index, kept in arrival order.
    std::vector<Controls::Notice> notices;
    // True from the post to UpdateCoalescer until the flush starts, so only one flush is queued at
    // a time.
    bool posted = false;

    bool has(Changed what) const
    {
        return std::any_of(notices.begin(), notices.end(), [what](const auto& n) { return n.what == what; });
    }
    // Example: Text then TextAppended leaves only Text; TextAppended at 10 then TextAppended at 20
    // leaves only the first, whose flush reads the text from 10 to the end; a later append with
    // dropped lines turns the queue into a single Text notice.
    void add(const Controls::Notice& notice)
    {
        // A later append that dropped old lines moves the text under the first one's position: the
        // whole text is taken at the flush instead.
        if (notice.what == Changed::TextAppended && notice.dropped > 0 && has(Changed::TextAppended)) {
            // The recursive call takes the Text branch, which erases the pending appends.
            add(Controls::Notice{Changed::Text, notice.index, notice.origin});
            return;
        }
        if (notice.what == Changed::Text)
            std::erase_if(notices, [](const auto& n) { return n.what == Changed::TextAppended; });
        // The first pending append covers the text up to the end, later appends included.
        if (notice.what == Changed::TextAppended && (has(Changed::Text) || has(Changed::TextAppended)))
            return;
        // Duplicates collapse by kind and index: two Color notices at index 0 leave one, while
        // Value notices at indices 1 and 2 both stay.
        const bool known = std::any_of(notices.begin(), notices.end(), [&notice](const auto& n) {
            return n.what == notice.what && n.index == notice.index;
        });
        if (!known)
            notices.push_back(notice);
    }
};

// The changes of an in-order binding waiting for the next flush.
struct PendingSteps
{
    // Steps captured from notices, run in arrival order at the flush.
    std::vector<NoticeStep> steps;
    bool posted = false;
    bool refresh = false;  // a change without a step: the whole refresh follows
    // Set by an Enabled or Visible notice; the state is applied after the steps.
    bool state = false;
};

} // namespace

// Returns the shared flag and a guarded whole refresh. The caller's refresh should redraw
// everything from the model. An apply that returns false, or no apply at all, means the notice
// needs that refresh.
Binding observe(Controls::Control& control, QWidget* widget, std::function<void()> refresh, ApplyNotice apply,
                Delivery delivery)
{
    // Shared so the observer, the flush and the returned Binding all see one flag after observe
    // returns.
    auto updating = std::make_shared<bool>(false);
    auto whole = [updating, refresh] {
        UpdateGuard guard(*updating);
        refresh();
    };
    // Order of choice: state, then focus, then the binder's apply, then the whole refresh as the
    // fallback.
    auto applyNow = [&control, widget, refresh, apply](const Controls::Notice& notice) {
        if (isState(notice))
            applyState(control, widget);
        else if (notice.what == Changed::Focus)
            widget->setFocus(Qt::OtherFocusReason);
        else if (!apply || !apply(notice))
            refresh();
    };
    int id = 0;
    if (delivery == Delivery::Now) {
        id = control.addObserver([updating, applyNow](const Controls::Notice& notice) {
            UpdateGuard guard(*updating);
            applyNow(notice);
        });
    } else {
        auto pending = std::make_shared<PendingNotices>();
        // Clears posted first, so a notice arriving while this flush runs queues a new flush
        // rather than being lost.
        auto flush = [&control, widget, updating, pending, refresh, apply] {
            pending->posted = false;
            const std::vector<Controls::Notice> notices = std::move(pending->notices);
            // A moved-from vector is valid but unspecified; clearing it leaves a known empty queue
            // for the next notices.
            pending->notices.clear();
            UpdateGuard guard(*updating);
            bool refreshed = false;  // the whole refresh covers every other change
            for (const Controls::Notice& notice : notices) {
                if (isState(notice)) {
                    applyState(control, widget);
                } else if (notice.what == Changed::Focus) {
                    widget->setFocus(Qt::OtherFocusReason);
                } else if (!refreshed && (!apply || !apply(notice))) {
                    refresh();
                    refreshed = true;
                }
            }
        };
        // The observer only queues; widgets change only in the posted flush.
        id = control.addObserver([widget, pending, flush](const Controls::Notice& notice) {
            pending->add(notice);
            if (!pending->posted) {
                pending->posted = true;
                UpdateCoalescer::instance().post(widget, flush);
            }
        });
    }
    // The control is captured by reference, so it must still exist when the widget is destroyed.
    QObject::connect(widget, &QObject::destroyed, [&control, id] { control.removeObserver(id); });
    // Brings the widget to the model's current state at once, before any notice arrives.
    whole();
    return {updating, whole};
}

// capture turns a notice into a step to run at the flush; an empty step means the notice cannot be
// stepped. After the steps, a false settle also forces the whole refresh. settle is called only
// when no step failed and no refresh is pending.
Binding observeInOrder(Controls::Control& control, QWidget* widget, std::function<void()> refresh,
                       CaptureNotice capture, std::function<bool()> settle)
{
    auto updating = std::make_shared<bool>(false);
    auto whole = [updating, refresh] {
        UpdateGuard guard(*updating);
        refresh();
    };
    auto pending = std::make_shared<PendingSteps>();
    auto flush = [&control, widget, updating, pending, refresh, settle] {
        // Moving out and resetting gives the next notices a fresh queue with posted false.
        PendingSteps due = std::move(*pending);
        *pending = PendingSteps();
        UpdateGuard guard(*updating);
        // A notice that cannot be stepped (refresh) left no steps: the whole refresh follows.
        bool refreshAll = due.refresh;
        // The first step that returns false stops the rest; the whole refresh then covers them.
        for (const NoticeStep& step : due.steps) {
            if (!step()) {
                refreshAll = true;
                break;
            }
        }
        if (refreshAll || !settle())
            refresh();
        if (due.state)
            applyState(control, widget);
    };
    const int id = control.addObserver([widget, pending, capture, flush](const Controls::Notice& notice) {
        // State notices never pass through capture; they only set the flag.
        if (isState(notice)) {
            pending->state = true;
        } else if (!pending->refresh) {
            NoticeStep step = capture(notice);
            if (step)
                pending->steps.push_back(std::move(step));
            else {
                pending->refresh = true;
                // Steps already captured are dropped, because the whole refresh replaces them.
                pending->steps.clear();
            }
        }
        if (!pending->posted) {
            pending->posted = true;
            UpdateCoalescer::instance().post(widget, flush);
        }
    });
    QObject::connect(widget, &QObject::destroyed, [&control, id] { control.removeObserver(id); });
    whole();
    return {updating, whole};
}

void applyState(const Controls::Control& control, QWidget* widget)
{
    widget->setEnabled(control.isEnabled());
    // Top-level windows keep their own visibility; only their enabled state follows the control.
    if (!widget->isWindow())
        widget->setVisible(control.isVisible());
}

QColor rgbColor(quint32 rgb)
{
    // Bits 16 to 23 give red, 8 to 15 green, 0 to 7 blue; the top byte is ignored. For example
    // 0x123456 gives red 0x12, green 0x34, blue 0x56.
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

} // namespace Detail

namespace {

// Sets one palette role to a model colour; black (the model's default) restores the widget's own.
std::function<void(quint32)> colorSetter(QWidget* widget, QPalette::ColorRole role)
{
    // Copied when the setter is made, so each call starts from that palette and an earlier model
    // colour does not linger after the model returns to 0.
    const QPalette own = widget->palette();
    return [widget, role, own](quint32 rgb) {
        QPalette palette = own;
        if (rgb != 0)
            palette.setColor(role, rgbColor(rgb));
        widget->setPalette(palette);
    };
}

// Applies a text field's key filter to the keys typed into a line edit.
class KeyFilterHook : public QObject
{
public:
    // Parented to the edit, so it is destroyed with it.
    KeyFilterHook(Controls::TextField& text, QLineEdit* edit) : QObject(edit), m_text(text), m_edit(edit) {}

protected:
    // Backspace maps to TextField::Backspace and a single printable character maps to its code;
    // other keys pass through unfiltered. If filterKey returns 0, the key is swallowed. If it
    // returns a different code, that character is inserted instead and the original is swallowed.
    // If it returns the same code, the key goes on as typed.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_edit || event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        int code = key->key() == Qt::Key_Backspace ? Controls::TextField::Backspace : 0;
        if (code == 0 && key->text().size() == 1 && key->text().at(0).unicode() >= 32)
            code = key->text().at(0).unicode();
        if (code == 0)
            return false;  // navigation keys and the like
        const int filtered = m_text.filterKey(code);
        if (filtered == 0)
            return true;
        if (filtered != code) {
            m_edit->insert(QString(QChar(filtered)));
            return true;
        }
        return false;
    }

private:
    Controls::TextField& m_text;
    QLineEdit* m_edit;
};

} // namespace

QString colorName(quint32 rgb)
{
    // Six lowercase hex digits, zero-padded, from the low 24 bits: 0xFF gives "#0000ff", and
    // 0x01020304 gives "#020304".
    return QStringLiteral("#%1").arg(rgb & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
}

void bindState(Controls::Control& control, QWidget* widget)
{
    // Only the state is bound: any other change leaves the widget as it is.
    observe(control, widget, [&control, widget] { applyState(control, widget); },
            [](const Controls::Notice&) { return true; });
}

void bindWindow(Controls::Label& window, QWidget* widget)
{
    observe(
        window, widget,
        [&window, widget] {
            // Visibility is left to the window's own class; only the caption and the enabled state
            // follow the control.
            widget->setWindowTitle(window.caption());
            widget->setEnabled(window.isEnabled());
        },
        [&window, widget](const Controls::Notice& notice) {
            if (notice.what != Changed::Caption)
                return false;
            widget->setWindowTitle(window.caption());
            return true;
        });
}

void bindLabel(Controls::Label& label, QLabel* widget)
{
    auto setColor = colorSetter(widget, QPalette::WindowText);
    observe(
        label, widget,
        [&label, widget, setColor] {
            widget->setText(label.caption());
            setColor(label.foreColor());
            applyState(label, widget);
        },
        [&label, widget, setColor](const Controls::Notice& notice) {
            if (notice.what == Changed::Caption)
                widget->setText(label.caption());
            else if (notice.what == Changed::Color)
                setColor(label.foreColor());
            else
                return false;
            return true;
        },
        Detail::Delivery::Coalesced);
}

void bindGroupBox(Controls::Label& frame, QGroupBox* widget)
{
    // Without an apply callback, every notice other than state or focus runs this whole refresh.
    observe(frame, widget, [&frame, widget] {
        widget->setTitle(frame.caption());
        applyState(frame, widget);
    });
}

void bindButton(Controls::Button& button, QPushButton* widget)
{
    const QPalette own = widget->palette();
    auto setFace = [&button, widget, own] {
        QPalette palette = own;
        // NormalFace leaves the button's own palette in place.
        if (button.faceColor() != Controls::NormalFace)
            palette.setColor(QPalette::Button, rgbColor(button.faceColor()));
        widget->setPalette(palette);
    };
    observe(
        button, widget,
        [&button, widget, setFace] {
            widget->setText(button.caption());
            setFace();
            applyState(button, widget);
        },
        [&button, widget, setFace](const Controls::Notice& notice) {
            if (notice.what == Changed::Caption)
                widget->setText(button.caption());
            else if (notice.what == Changed::Color)
                setFace();
            else
                return false;
            return true;
        });
    QObject::connect(widget, &QPushButton::clicked, [&button] { button.userClick(); });
}

void bindCheckBox(Controls::CheckBox& check, QCheckBox* widget)
{
    auto binding = observe(
        check, widget,
        [&check, widget] {
            widget->setText(check.caption());
            // Any nonzero value shows ticked; for example a value of 2 also ticks the box.
            widget->setChecked(check.value() != 0);
            applyState(check, widget);
        },
        [&check, widget](const Controls::Notice& notice) {
            if (notice.what == Changed::Value)
                widget->setChecked(check.value() != 0);
            else if (notice.what == Changed::Caption)
                widget->setText(check.caption());
            else
                return false;
            return true;
        });
    QObject::connect(widget, &QCheckBox::toggled, [&check, widget, binding](bool on) {
        // toggled also fires for setChecked calls made by the binding; the flag skips those.
        if (*binding.updating)
            return;
        check.userSetValue(on ? 1 : 0);
        // The handler may have kept or changed the tick.
        UpdateGuard guard(*binding.updating);
        widget->setChecked(check.value() != 0);
    });
}

void bindOptionButton(Controls::OptionButton& option, QRadioButton* widget)
{
    // The model keeps the group exclusive, whatever the widgets' parents are.
    widget->setAutoExclusive(false);
    auto binding = observe(
        option, widget,
        [&option, widget] {
            widget->setText(option.caption());
            widget->setChecked(option.isSelected());
            applyState(option, widget);
        },
        [&option, widget](const Controls::Notice& notice) {
            if (notice.what != Changed::Value)
                return false;
            widget->setChecked(option.isSelected());
            return true;
        });
    QObject::connect(widget, &QRadioButton::clicked, [&option, widget, binding] {
        if (*binding.updating)
            return;
        option.userClick();
        // A click on the selected option leaves it selected.
        UpdateGuard guard(*binding.updating);
        // Clicking a checked, non-exclusive radio button unticks it, so the widget is reset to the
        // model's selection.
        widget->setChecked(option.isSelected());
    });
}

void bindComboBox(Controls::ComboBox& combo, QComboBox* widget)
{
    auto binding = observe(
        combo, widget,
        [&combo, widget] {
            QStringList shown;
            for (int i = 0; i < widget->count(); ++i)
                shown << widget->itemText(i);
            // The items are rebuilt only when their texts differ, so a refresh after only a
            // selection change keeps the list.
            if (shown != combo.entries()) {
                widget->clear();
                widget->addItems(combo.entries());
            }
            widget->setCurrentIndex(combo.index());
            applyState(combo, widget);
        },
        [&combo, widget](const Controls::Notice& notice) {
            switch (notice.what) {
            case Changed::Entries:
                widget->clear();
                widget->addItems(combo.entries());
                widget->setCurrentIndex(combo.index());
                return true;
            case Changed::EntryAdded:
                // Appends in place only when the widget holds exactly the entries before the new
                // one. For example, with 3 items and index 3 it appends; otherwise the whole
                // refresh rebuilds the list.
                if (widget->count() != notice.index)
                    return false;
                widget->addItem(combo.entries().at(notice.index));
                return true;
            case Changed::Selection:
                widget->setCurrentIndex(combo.index());
                return true;
            default:
                return false;
            }
        });
    QObject::connect(widget, &QComboBox::activated, [&combo, widget, binding](int index) {
        if (*binding.updating)
            return;
        combo.userSelect(index);
        UpdateGuard guard(*binding.updating);
        // Shows the model's selection, which userSelect may have kept or changed.
        widget->setCurrentIndex(combo.index());
    });
}

void bindLineEdit(Controls::TextField& text, QLineEdit* widget)
{
    auto setColor = colorSetter(widget, QPalette::Text);
    auto setText = [&text, widget] {
        // setText is skipped when the text already matches, so the text echoed after a user edit
        // does not move the cursor.
        if (widget->text() != text.text())
            widget->setText(text.text());
        // A maxLength of 0 or less means no limit and maps to 32767, QLineEdit's own default
        // maximum.
        const int maxLength = text.maxLength() > 0 ? text.maxLength() : 32767;
        if (widget->maxLength() != maxLength) {
            widget->setMaxLength(maxLength);
            widget->updateGeometry(); // a fitted field's width follows its length
        }
    };
    auto binding = observe(
        text, widget,
        [&text, widget, setColor, setText] {
            setText();
            setColor(text.textColor());
            applyState(text, widget);
        },
        [&text, setColor, setText](const Controls::Notice& notice) {
            if (notice.what == Changed::Text || notice.what == Changed::TextAppended)
                setText();
            else if (notice.what == Changed::Color)
                setColor(text.textColor());
            else
                return false;
            return true;
        },
        Detail::Delivery::Coalesced);
    widget->installEventFilter(new KeyFilterHook(text, widget));
    // textEdited fires for user edits; the model's text, possibly changed by its handler, is then
    // written back under the guard.
    QObject::connect(widget, &QLineEdit::textEdited, [&text, binding, setText](const QString& value) {
        if (*binding.updating)
            return;
        text.userSetText(value);
        UpdateGuard guard(*binding.updating);
        setText();
    });
}

namespace {

// The view of a multi-line field counts CR LF as one character, the model as two.
QString viewText(const QString& modelText)
{
    // For example "a\r\nb" (4 characters) becomes "a\nb" (3); a lone CR is left as it is.
    return QString(modelText).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Puts the view's insertion point where the model's is and brings it into view.
void placeCursor(const Controls::TextField& text, QPlainTextEdit* widget)
{
    const int cursor = text.cursorPosition();
    // characterCount includes the final paragraph separator, so subtracting 1 gives the last valid
    // position.
    const int end = widget->document()->characterCount() - 1;
    // At the end (a status box) the view's end is the place, without counting the whole text.
    const int position = cursor >= int(text.text().size())
                             ? end
                             : cursor - int(QStringView(text.text()).left(cursor).count(QLatin1Char('\r')));
    QTextCursor at = widget->textCursor();
    at.setPosition(std::clamp(position, 0, end));
    widget->setTextCursor(at);
    widget->ensureCursorVisible();
}

} // namespace

void bindTextBox(Controls::TextField& text, QPlainTextEdit* widget)
{
    widget->setReadOnly(true);
    // Read-only, and appended text must not pile up as undo steps.
    widget->setUndoRedoEnabled(false);
    auto setColor = colorSetter(widget, QPalette::Text);
    auto setText = [&text, widget] {
        const QString shown = viewText(text.text());
        // Rewriting only on a real difference avoids resetting the view and its cursor for
        // nothing.
        if (widget->toPlainText() != shown) {
            widget->setPlainText(shown);
            placeCursor(text, widget);
        }
    };
    observe(
        text, widget,
        [&text, widget, setColor, setText] {
            setText();
            setColor(text.textColor());
            applyState(text, widget);
        },
        [&text, widget, setColor, setText](const Controls::Notice& notice) {
            switch (notice.what) {
            case Changed::TextAppended: {
                // A CR LF split between the old text and the new one takes the whole text.
                if (notice.index > 0 && text.text().at(notice.index - 1) == QLatin1Char('\r'))
                    return false;
                const QString added = viewText(text.text().mid(notice.index));
                // One block per model line before the change, or the view went its own way (a lone
                // CR is a line of its own there): it takes the whole text.
                QTextDocument* document = widget->document();
                // Expected blocks before the change: the model's current line breaks, minus the
                // LFs just added, plus the dropped lines, plus one. For example 5 breaks, 1 added
                // LF and 2 dropped lines give 7 blocks.
                const int before = text.lineBreaks() - int(added.count(QLatin1Char('\n'))) + notice.dropped + 1;
                if (document->blockCount() != before)
                    return false;
                if (notice.dropped > 0) {
                    QTextCursor head(document);
                    // Selects the first dropped lines together with their separators, so removing
                    // them leaves the next line at the top.
                    head.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, notice.dropped);
                    head.removeSelectedText();
                }
                QTextCursor end(document);
                end.movePosition(QTextCursor::End);
                end.insertText(added);
                // Follows the model's insertion point, which for a log at the end scrolls to the
                // newest line.
                placeCursor(text, widget);
                return true;
            }
            case Changed::Text:
                setText();
                return true;
            case Changed::Color:
                setColor(text.textColor());
                return true;
            default:
                return false;
            }
        },
        Detail::Delivery::Coalesced);
}

void bindStatusBar(Controls::StatusBar& status, QStatusBar* widget)
{
    // A single label panel, a child of the bar, with stretch 1 so it takes the bar's width.
    auto* panel = new QLabel(widget);
    panel->setObjectName(status.name() + QStringLiteral(".Panel1"));
    widget->addWidget(panel, 1);
    // With no apply callback, every content notice redraws the panel text.
    observe(status, widget, [&status, panel] { panel->setText(status.text()); }, {}, Detail::Delivery::Coalesced);
}

void bindProgressBar(Controls::ProgressBar& bar, QProgressBar* widget)
{
    // Fixed range; a model value outside 0 to 100 leaves the bar's value unchanged.
    widget->setRange(0, 100);
    observe(
        bar, widget,
        [&bar, widget] {
            widget->setValue(bar.value());
            applyState(bar, widget);
        },
        [&bar, widget](const Controls::Notice& notice) {
            if (notice.what != Changed::Value)
                return false;
            widget->setValue(bar.value());
            return true;
        },
        Detail::Delivery::Coalesced);
}

} // namespace Tavrik::Ui

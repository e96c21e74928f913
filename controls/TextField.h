#pragma once
// A single- or multi-line text field: text with Change event, key filter, maximum length,
// insertion point, text colour; a log box keeps at most its bound of lines.
#include "controls/Control.h"

#include <utility>

namespace Tavrik::Controls {

class TextField : public Control
{
public:
    // Returns the key to apply, or 0 to drop it.
    using KeyFilter = std::function<int(int key)>;
    static constexpr int Backspace = 8;

    explicit TextField(QString name, QString text = {});

    const QString& text() const { return m_text; }
    // Raises Change when the text differs; the handler has run when this returns.
    void setText(const QString& text) { change(text, Origin::Program); }
    // Adds text at the end (the activity log); the insertion point stays. Raises Change. Over the
    // bound, the oldest lines go with the same change (the notice says how many); when even
    // the new text is over the bound, the change is told as a whole new text.
    void appendText(const QString& text);
    template<class F>
    void onChange(F&& handler) { m_onChange.attach(name(), "Change", std::forward<F>(handler)); }

    // The user replaces the whole text (an edit of the field, a paste): as setText, from the user.
    void userSetText(const QString& text) { change(text, Origin::User); }
    // A key typed by the user: filter, maximum length, then the text changes.
    void typeKey(int key);
    void typeText(const QString& keys);
    void setKeyFilter(KeyFilter filter) { m_keyFilter = std::move(filter); }
    // The key the filter makes of a typed key (0: dropped).
    int filterKey(int key) const { return m_keyFilter ? m_keyFilter(key) : key; }

    // Inserts at the insertion point, replacing the selection; the point moves behind the text.
    void insertAtCursor(const QString& text);
    int cursorPosition() const { return m_cursor; }
    void setSelection(int start, int length);

    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length) { m_maxLength = length; }
    // A line ends with LF (CR LF in the logs); an unfinished last line counts as one.
    int lineCount() const;
    // How many LF the text holds, kept as the text changes.
    int lineBreaks() const { return m_lineBreaks; }
    // At most this many lines are kept, the oldest go first; 0 keeps everything.
    int maxLines() const { return m_maxLines; }
    void setMaxLines(int lines);
    bool isMultiLine() const { return m_multiLine; }
    void setMultiLine(bool multiLine) { m_multiLine = multiLine; }
    quint32 textColor() const { return m_textColor; }
    void setTextColor(quint32 rgb);

    QString printValue() const override { return m_text; }

private:
    void change(const QString& text, Origin origin);
    void raiseChange(const Notice& notice);
    // Drops the oldest lines above the bound; returns how many lines and characters went.
    std::pair<int, int> dropOldestLines();

    QString m_text;
    int m_cursor = 0;
    int m_selectionLength = 0;
    int m_maxLength = 0;
    int m_lineBreaks = 0;
    int m_maxLines = 0;
    bool m_multiLine = false;
    quint32 m_textColor = 0x000000;
    KeyFilter m_keyFilter;
    Handler m_onChange;
};

} // namespace Tavrik::Controls

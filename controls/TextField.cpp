/*
 * Keeps the text, the insertion point, the selection length and a running count of LF characters,
 * so the line count needs no rescan. Every text change goes through change or appendText, which
 * trim the oldest lines to the bound, then notify and raise Change through raiseChange. Typed keys
 * pass the filter and the length limit and build a new text that goes through change with the
 * user's origin.
 */
#include "controls/TextField.h"

namespace Tavrik::Controls {

namespace {

int countBreaks(QStringView text)
{
    return int(text.count(QLatin1Char('\n')));
}

} // namespace

TextField::TextField(QString name, QString text)
    : Control(std::move(name), Kind::Text), m_text(std::move(text)), m_cursor(int(m_text.size())),
      m_lineBreaks(countBreaks(m_text))
{
}

int TextField::lineCount() const
{
    // A text that does not end in LF has an unfinished last line: "a\nb" has one break and two
    // lines, "a\n" has one line.
    const bool unfinished = !m_text.isEmpty() && !m_text.endsWith(QLatin1Char('\n'));
    return m_lineBreaks + (unfinished ? 1 : 0);
}

void TextField::setMaxLines(int lines)
{
    m_maxLines = std::max(lines, 0);
    // Lowering the bound below the current line count trims the text at once; a bound of 0 keeps
    // everything.
    if (lineCount() > m_maxLines && m_maxLines > 0) {
        dropOldestLines();
        raiseChange({Changed::Text});
    }
}

std::pair<int, int> TextField::dropOldestLines()
{
    // Example: bound 2 and text "a\nb\nc\n" give lineCount 3 and excess 1, end becomes 2, and
    // "a\n" goes.
    const int excess = m_maxLines > 0 ? lineCount() - m_maxLines : 0;
    if (excess <= 0)
        return {0, 0};
    // The bound is at least one line, so every line to drop ends with LF.
    qsizetype end = 0;
    for (int i = 0; i < excess; ++i)
        end = m_text.indexOf(QLatin1Char('\n'), end) + 1;
    // Taking the head off an unshared QString only moves its start: no copy of the rest.
    m_text.remove(0, end);
    m_lineBreaks -= excess;
    m_cursor = std::max(0, m_cursor - int(end));
    m_selectionLength = 0;
    return {excess, int(end)};
}

void TextField::change(const QString& text, Origin origin)
{
    if (text == m_text)
        return;
    m_text = text;
    m_lineBreaks = countBreaks(m_text);
    dropOldestLines();
    m_cursor = std::min(m_cursor, int(m_text.size()));
    m_selectionLength = 0;
    raiseChange({Changed::Text, -1, origin});
}

void TextField::appendText(const QString& text)
{
    if (text.isEmpty())
        return;
    const int start = int(m_text.size());
    m_text += text;
    m_lineBreaks += countBreaks(text);
    m_selectionLength = 0;
    const auto [lines, characters] = dropOldestLines();
    // If more characters went than the old text held, part of the appended text went as well, so
    // the view cannot simply add it. Otherwise the appended part starts at start - characters in
    // the trimmed text.
    if (characters > start)
        raiseChange({Changed::Text});  // more than the bound at once: nothing old is left
    else
        raiseChange({Changed::TextAppended, start - characters, Origin::Program, lines});
}

void TextField::raiseChange(const Notice& notice)
{
    notify(notice);
    raise(EventKind::Change, notice.origin, notice, m_onChange);
}

void TextField::typeKey(int key)
{
    if (m_keyFilter)
        key = m_keyFilter(key);
    if (key == 0)
        return;
    QString next = m_text;
    int cursor = m_cursor;
    // A selection is deleted first; Backspace then removes only the selection, while any other key
    // replaces it.
    if (m_selectionLength > 0) {
        next.remove(cursor, m_selectionLength);
        if (key == Backspace) {
            m_selectionLength = 0;
            m_cursor = cursor;
            change(next, Origin::User);
            return;
        }
    }
    if (key == Backspace) {
        if (cursor == 0)
            return;
        next.remove(cursor - 1, 1);
        --cursor;
    } else {
        // With a maximum length set, a key that would lengthen the text is dropped; Backspace
        // never reaches this check.
        if (m_maxLength > 0 && next.size() >= m_maxLength)
            return;
        next.insert(cursor, QChar(key));
        ++cursor;
    }
    m_selectionLength = 0;
    m_cursor = cursor;
    change(next, Origin::User);
    // After change, the point is set again from the typed position and bounded by the length of
    // the text as change left it.
    m_cursor = std::min(cursor, int(m_text.size()));
}

void TextField::typeText(const QString& keys)
{
    for (const QChar c : keys)
        typeKey(c.unicode());
}

void TextField::insertAtCursor(const QString& text)
{
    const int cursor = m_cursor + int(text.size());
    if (m_selectionLength == 0 && m_cursor == int(m_text.size())) {
        // At the end: the view adds the text instead of taking the whole text again.
        m_cursor = cursor;
        appendText(text);
        m_cursor = std::min(cursor, int(m_text.size()));
        return;
    }
    QString next = m_text;
    next.remove(m_cursor, m_selectionLength);
    next.insert(m_cursor, text);
    m_selectionLength = 0;
    m_cursor = cursor;
    setText(next);
    m_cursor = std::min(cursor, int(m_text.size()));
}

void TextField::setSelection(int start, int length)
{
    m_cursor = std::clamp(start, 0, int(m_text.size()));
    m_selectionLength = std::clamp(length, 0, int(m_text.size()) - m_cursor);
}

void TextField::setTextColor(quint32 rgb)
{
    if (rgb == m_textColor)
        return;
    m_textColor = rgb;
    notify({Changed::Color});
}

} // namespace Tavrik::Controls

#include "controls/TextField.h"

namespace Tavrik::Controls {

TextField::TextField(QString name, QString text)
    : Control(std::move(name), Kind::Text), m_text(std::move(text)), m_cursor(int(m_text.size()))
{
}

void TextField::change(const QString& text, Origin origin)
{
    if (text == m_text)
        return;
    m_text = text;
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
    m_selectionLength = 0;
    raiseChange({Changed::TextAppended, start});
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
        if (m_maxLength > 0 && next.size() >= m_maxLength)
            return;
        next.insert(cursor, QChar(key));
        ++cursor;
    }
    m_selectionLength = 0;
    m_cursor = cursor;
    change(next, Origin::User);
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

#include "controls/TextField.h"

namespace Tavrik::Controls {

TextField::TextField(QString name, QString text)
    : Control(std::move(name), Kind::Text), m_text(std::move(text)), m_cursor(int(m_text.size()))
{
}

void TextField::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_cursor = std::min(m_cursor, int(m_text.size()));
    m_selectionLength = 0;
    notifyChanged();
    if (m_onChange)
        m_onChange();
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
            setText(next);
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
    setText(next);
    m_cursor = std::min(cursor, int(m_text.size()));
}

void TextField::typeText(const QString& keys)
{
    for (const QChar c : keys)
        typeKey(c.unicode());
}

void TextField::insertAtCursor(const QString& text)
{
    QString next = m_text;
    next.remove(m_cursor, m_selectionLength);
    next.insert(m_cursor, text);
    const int cursor = m_cursor + int(text.size());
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
    notifyChanged();
}

} // namespace Tavrik::Controls

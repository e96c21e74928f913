#pragma once
// Reads what a script printed: the value of "NAME=VALUE" lines.
#include <QString>
#include <QStringList>

namespace Tavrik::Testing {

// The value printed for name, or "<not printed>".
inline QString printedValue(const QStringList& output, const QString& name)
{
    for (const QString& line : output)
        if (line.startsWith(name + QLatin1Char('=')))
            return line.mid(name.size() + 1);
    return QStringLiteral("<not printed>");
}

} // namespace Tavrik::Testing

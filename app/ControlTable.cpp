/*
 * Expands the static control tables into declarations for the running board. It skips rows of the
 * other program and unrolls each array into one declaration per element.
 */
#include "app/ControlTable.h"

#include <QStringList>

namespace Tavrik::App {

bool inProgram(Programs programs, Board board)
{
    switch (programs) {
    case Programs::Both:
        return true;
    case Programs::G2:
        return board == Board::G2;
    case Programs::G1:
        return board == Board::G1;
    }
    // Reached only for a value outside the three enumerators; such a row is left out.
    return false;
}

void appendDeclarations(std::vector<Controls::Declaration>& declarations, const ControlTable& table, Board board)
{
    const QString window = QString::fromLatin1(table.window);
    for (const ControlRow& row : table.rows) {
        if (!inProgram(row.programs, board))
            continue;
        const QString name = QString::fromLatin1(row.name);
        const QString caption = QString::fromLatin1(row.caption);
        if (row.count == 0) {
            declarations.push_back({name, row.kind, caption, window});
            continue;
        }
        const QStringList captions = caption.split(QLatin1Char('|'));
        // "1M|2M|3M|4M" with count 4 gives one caption per index. A caption without '|' goes to
        // every element, and an index past the list gets an empty caption from value().
        for (int i = 0; i < row.count; ++i)
            declarations.push_back({Controls::indexedName(name, i), row.kind,
                                    captions.size() == 1 ? captions.front() : captions.value(i), window});
    }
}

} // namespace Tavrik::App

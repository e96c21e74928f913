#pragma once
// What sets the two programs apart: identity and behaviour switches, one table per program.
#include <QString>

namespace Tavrik::App {

enum class Board { G1, G2 };

struct Variant
{
    Board board = Board::G2;
    QString name;     // Label_Name, the window caption
    QString version;  // Label_Version
    QString rightsNotice;

    bool isG1() const { return board == Board::G1; }
};

} // namespace Tavrik::App

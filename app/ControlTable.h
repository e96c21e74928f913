#pragma once
// The control tables of the windows: one row per control or control array, with the programs that
// have it; the control set is declared from them at start-up.
#include "app/Variant.h"
#include "controls/Declaration.h"

#include <span>
#include <vector>

namespace Tavrik::App {

// Which of the two programs has a control.
enum class Programs : quint8 { Both, G2, G1 };

struct ControlRow
{
    // A control's name, or with count > 0 the name of an array: elements 0 to count - 1.
    const char* name;
    Controls::Kind kind;
    // See Controls::Declaration; an array's captions are separated by '|', one caption for all
    // elements when there is no '|'.
    const char* caption = "";
    Programs programs = Programs::Both;
    int count = 0;
};

// The rows of one window, or of one frame of it.
struct ControlTable
{
    const char* window;
    std::span<const ControlRow> rows;
};

// Whether the board's program has a row of these programs.
bool inProgram(Programs programs, Board board);

// Appends the table's rows that the board's program has, arrays element by element.
void appendDeclarations(std::vector<Controls::Declaration>& declarations, const ControlTable& table, Board board);

} // namespace Tavrik::App

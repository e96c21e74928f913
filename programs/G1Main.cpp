// Entry point of Tavrik-G1.
#include "programs/Variants.h"
#include "ui/Program.h"

int main(int argc, char** argv)
{
    return Tavrik::Ui::runProgram(argc, argv, Tavrik::Programs::g1Variant());
}

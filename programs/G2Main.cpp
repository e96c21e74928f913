// Entry point of Tavrik-G2.
#include "programs/Variants.h"
#include "ui/Program.h"

int main(int argc, char** argv)
{
    return Tavrik::Ui::runProgram(argc, argv, Tavrik::Programs::g2Variant());
}

/*
 * Each variant is a function-local static, built on its first call and returned by reference, so a
 * caller may keep that reference for as long as the program runs.
 */
#include "programs/Variants.h"

namespace Tavrik::Programs {

const App::Variant& g2Variant()
{
    static const App::Variant variant{App::Board::G2, QStringLiteral("Tavrik-G2"), QStringLiteral("2020.08.07"),
                                      QStringLiteral("Copyright (C) 2020. All rights reserved.")};
    return variant;
}

const App::Variant& g1Variant()
{
    static const App::Variant variant{App::Board::G1, QStringLiteral("Tavrik-G1"), QStringLiteral("2019.07.29"),
                                      QStringLiteral("Copyright (C) 2019. All rights reserved.")};
    return variant;
}

} // namespace Tavrik::Programs

#pragma once
// The variant tables of the two programs.
#include "app/Variant.h"

namespace Tavrik::Programs {

const App::Variant& g2Variant();
const App::Variant& g1Variant();

} // namespace Tavrik::Programs

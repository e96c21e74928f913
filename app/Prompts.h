#pragma once
// The two refusals every board action may answer with.
#include "app/Shell.h"

namespace Tavrik::App {

// "Invalid COMPort! Aborting..." when no board has been found.
void ErrPrompt_CommPort(Shell& shell);
// "Device have not initial!! Aborting..." when the radio has not been initialised.
void ErrPrompt_InitCompleted(Shell& shell);

} // namespace Tavrik::App

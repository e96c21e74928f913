/*
 * Each refusal is a plain OK box with no icon, and the returned answer is ignored.
 */
#include "app/Prompts.h"

namespace Tavrik::App {

void ErrPrompt_CommPort(Shell& shell)
{
    shell.messageBox(QStringLiteral("Invalid COMPort! Aborting..."), QStringLiteral("COMPort Error"),
                     MessageButtons::Ok, MessageIcon::None);
}

void ErrPrompt_InitCompleted(Shell& shell)
{
    shell.messageBox(QStringLiteral("Device have not initial!! Aborting..."), QStringLiteral("Error"),
                     MessageButtons::Ok, MessageIcon::None);
}

} // namespace Tavrik::App

// ProgramStart: what every program of the suite sets up before its first window.
#pragma once

namespace platform {

// Called once in main(), after the application object exists and before the first window:
// makes the keyboard focus visible on every control (FocusRing) and starts in the
// presentation mode when the command line says --presentation.
void StartProgram();

} // namespace platform

// ProgramStart: what every program of the suite sets up before its first window.
#pragma once

namespace platform {

// Called once in main(), after the application object exists: makes the keyboard focus
// visible on every control (FocusRing).
void StartProgram();

} // namespace platform

// ProgramStart: what every program of the suite sets up before its first window.
#include "ProgramStart.h"

#include "FocusRing.h"

namespace platform {

void StartProgram() {
    FocusRing::Install();
}

} // namespace platform

// ProgramStart: what every program of the suite sets up before its first window.
#include "platform/ProgramStart.h"

#include "platform/FocusRing.h"

namespace platform {

void StartProgram() {
    FocusRing::Install();
}

} // namespace platform

// ProgramStart: what every program of the suite sets up before its first window.
#include "ProgramStart.h"

#include "FocusRing.h"
#include "Presentation.h"

#include <QCoreApplication>

namespace platform {

void StartProgram() {
    FocusRing::Install();
    if (QCoreApplication::arguments().contains(QStringLiteral("--presentation")))
        Presentation::SetOn(true);
}

} // namespace platform

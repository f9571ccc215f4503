// About: Kestavo's information box.
#include "kestavo/ui/About.h"

#include "kestavo/paint/Glyphs.h"
#include "PresentationGrowth.h"

namespace kestavo {

// Fills an AboutInfo with Kestavo's texts and icon and hands it to platform::AboutBox. The base is
// complete before the body runs, so the body only names the box and registers it with
// GrowWithPresentation.
TAboutBox::TAboutBox(QWidget* parent)
    : platform::AboutBox(
          platform::AboutInfo{
              .programName = QStringLiteral("Kestavo"),
              .version = QStringLiteral("Version 1.0"),
              .description = QStringLiteral(
                  "A program about the scattering of alpha particles by heavy atomic nuclei"),
              .credits = {QStringLiteral("Trajectories, counting and animation: the Kestavo team"),
                          QStringLiteral("Physics revision: Vasmeri help, Ctrl+F1"),
                          QStringLiteral("Free for teaching and learning")},
              .icon = KestavoIconAtEveryRatio(),
          },
          parent) {
    // The object name lets the box be found with findChild or addressed in a style sheet.
    setObjectName(QStringLiteral("AboutBox"));
    platform::GrowWithPresentation(this);
}

} // namespace kestavo

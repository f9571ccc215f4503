// Ergebnis: the result of comparing the two memory banks, and the estimate of a hidden charge.
#include "kestavo/ui/Ergebnis.h"

#include "kestavo/core/MemoryBank.h"
#include "kestavo/ui/Loesng.h"
#include "ScrollBarKeys.h"
#include "ControlTable.h"
#include "PresentationGrowth.h"
#include "Fonts.h"
#include "Presentation.h"
#include "Services.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace kestavo {

using platform::ControlKind;

namespace {

// Where the explanation leaves room for the angle symbol.
const QString kAngleLineStart = QStringLiteral("The proportion of the relativ hitrate under angle");
// The width of these spaces in the label's font is the room the symbol gets. The constructor and
// CentreAngleSymbol both measure this same string, so a different number of spaces moves the
// symbol along with the text.
const QString kAngleGap = QStringLiteral("    ");

// Left edges of the two fractions of the formula and of the result.
constexpr int kFraction1Left = 16;
// The first fraction ends at 16 + 64 = 80, the colon takes 88 to 104, and the second fraction
// starts 8 pixels after it. It ends at 176, and the result in Label2 starts at 184.
constexpr int kFraction2Left = 112;
constexpr int kFractionWidth = 64;
// The fractions are laid out downwards from here: bar at 119, denominator at 122, bank name from
// 144 to 160, which leaves 10 pixels before the count line at 170.
constexpr int kFormulaTop = 100;
constexpr platform::FontChoice kFormulaFont = {"Arial", 10};

// The names of one fraction's controls: numerator, bar, denominator and the bank below.
struct FractionNames {
    // The names are plain pointers that go straight into the control rows, so the strings must
    // last until the controls are built; the callers pass literals.
    const char* numerator;
    const char* bar;
    const char* denominator;
    const char* bank;
};

// n(Δθ) over n_ges, the bank's name below, with its left edge at `left`.
platform::Controls AddFraction(QWidget* dialog, platform::Controls controls, int left,
                               const FractionNames& names, const char* bankText) {
    constexpr int fw = kFractionWidth, ft = kFormulaTop;
    const platform::ControlRow rows[] = {
        {.kind = ControlKind::Label,
         .name = names.numerator,
         .left = left,
         .top = ft,
         .width = fw,
         .height = 18,
         .text = "n(Δθ)",
         .font = kFormulaFont},
        {.kind = ControlKind::Bevel,
         .name = names.bar,
         .left = left,
         .top = ft + 19,
         .width = fw,
         .height = 2},
        {.kind = ControlKind::Label,
         .name = names.denominator,
         .left = left,
         .top = ft + 22,
         .width = fw,
         .height = 20,
         .text = "n<sub>ges</sub>",
         .font = kFormulaFont},
        {.kind = ControlKind::Label,
         .name = names.bank,
         .left = left,
         .top = ft + 44,
         .width = fw,
         .height = 16,
         .text = bankText},
    };
    // The collection is moved in and comes back with this fraction's controls added, so a caller
    // has to take the returned one for its later lookups.
    return platform::BuildControls(dialog, rows, std::move(controls));
}

} // namespace

// Builds the controls first, then the parts that depend on them: the symbol's place, the scroll
// bar, the signals and the solution dialog. The comparison state and both banks are kept by
// reference and read again when "Solution" is clicked, so they must outlive the dialog.
Tergebnisdialog::Tergebnisdialog(ComparisonState& comparison, const MemoryBank& bank1,
                                 const MemoryBank& bank2, QWidget* parent)
    : platform::CentredDialog(QStringLiteral("ergebnisdialog"), QString::fromStdString(ComparisonCaption),
                    420, 436, parent),
      comparison_(comparison), bank1_(bank1), bank2_(bank2) {
    constexpr platform::FontChoice kBold = {"Arial", 10, true};
    constexpr int f1 = kFraction1Left, f2 = kFraction2Left, fw = kFractionWidth, ft = kFormulaTop;
    // A named string is needed here because the row for Label3 holds only its c_str(); a temporary
    // would be gone before BuildControls reads it.
    const std::string angleLine =
        (kAngleLineStart + kAngleGap + QStringLiteral("of")).toStdString();
    const platform::ControlRow rows2[] = {
        {.kind = ControlKind::Bevel,
         .name = "Bevel1",
         .left = 8,
         .top = 8,
         .width = 404,
         .height = 376},
        {.kind = ControlKind::Label,
         .name = "Label1",
         .left = 16,
         .top = 16,
         .text = "Result of the comparison:",
         .font = kBold},
        {.kind = ControlKind::Label,
         .name = "Label3",
         .left = 16,
         .top = 42,
         .text = angleLine.c_str()},
        {.kind = ControlKind::Label,
         .name = "Label5",
         .top = 42,
         .text = "θ",
         .font = {"Arial", 8, true}},
        {.kind = ControlKind::Label,
         .name = "Label6",
         .left = 16,
         .top = 58,
         .text = "memory bank 1 to memory bank 2 of the same angle is"},
        {.kind = ControlKind::Label, .name = "Label7", .left = 16, .top = 74, .text = "on average"},
        // The two fractions stand left and right of the colon, the result after them.
        {.kind = ControlKind::Label,
         .name = "Label11",
         .left = f1 + fw + 8,
         .top = ft + 9,
         .width = 16,
         .height = 20,
         .text = ":",
         .font = kBold},
        {.kind = ControlKind::Label,
         .name = "Label2",
         .left = f2 + fw + 8,
         .top = ft + 9,
         .width = 220,
         .height = 20,
         .text = "=",
         .font = kBold},
        {.kind = ControlKind::Label,
         .name = "Label4",
         .left = 16,
         .top = 170,
         .width = 388,
         .height = 16,
         .text = "?"},
        {.kind = ControlKind::Label,
         .name = "Label14",
         .left = 16,
         .top = 198,
         .text = "If you want to give an estimation for the charge of the"},
        {.kind = ControlKind::Label,
         .name = "Label15",
         .left = 16,
         .top = 214,
         .width = 388,
         .height = 16,
         .text = ""},
        {.kind = ControlKind::Label,
         .name = "Label16",
         .left = 16,
         .top = 230,
         .text = "the corresponding value here with the scrollbar. Click on"},
        {.kind = ControlKind::Label,
         .name = "Label17",
         .left = 16,
         .top = 246,
         .text = "Solution to see the value, that was in deed simulated."},
        {.kind = ControlKind::Label,
         .name = "Label27",
         .left = 16,
         .top = 270,
         .text = "Assume that both materials have the same thickness and"},
        {.kind = ControlKind::Label,
         .name = "Label28",
         .left = 16,
         .top = 286,
         .text = "concentration of atoms."},
        {.kind = ControlKind::ReadOnlyField,
         .name = "Edit1",
         .left = 16,
         .top = 314,
         .width = 193,
         .height = 22,
         .text = GuessStartCaption.c_str(),
         .accessibleName = "Your estimate of the charge"},
        {.kind = ControlKind::ScrollBar,
         .name = "ScrollBar1",
         .left = 16,
         .top = 344,
         .width = 193,
         .height = 18,
         .accessibleName = "Estimated charge of the nucleus"},
        {.kind = ControlKind::Button,
         .name = "BitBtn1",
         .left = 240,
         .top = 324,
         .width = 97,
         .height = 29,
         .text = "Solution"},
        {.kind = ControlKind::Button,
         .name = "OKBtn",
         .left = 172,
         .top = 396,
         .width = 75,
         .height = 29,
         .text = "OK"},
    };
    platform::Controls controls = platform::BuildControls(this, rows2);

    controls = AddFraction(this, std::move(controls), f1, {"Label8", "Bevel2", "Label9", "Label10"},
                           "Memory1");
    controls = AddFraction(this, std::move(controls), f2,
                           {"Label12", "Bevel3", "Label13", "Label18"}, "Memory2");

    // The angle symbol stands in the gap the explanation leaves for it.
    angleLine_ = controls.Get<QLabel>(QStringLiteral("Label3"));
    angleSymbol_ = controls.Get<QLabel>(QStringLiteral("Label5"));
    const QFontMetrics metrics(angleLine_->font());
    const int gapLeft = angleLine_->x() + metrics.horizontalAdvance(kAngleLineStart);
    // Half of what the gap has left over goes to each side of the symbol. With a gap starting at
    // 266 that is 12 wide and a symbol 6 wide, the symbol lands at 266 + 3 = 269.
    angleSymbol_->move(gapLeft + (metrics.horizontalAdvance(kAngleGap) - angleSymbol_->width()) / 2,
                       angleLine_->y());
    for (const char* name : {"Label8", "Label9", "Label10", "Label12", "Label13", "Label18"})
        controls.Get<QLabel>(QString::fromLatin1(name))->setAlignment(Qt::AlignHCenter);

    Label2 = controls.Get<QLabel>(QStringLiteral("Label2"));
    Label4 = controls.Get<QLabel>(QStringLiteral("Label4"));
    Label15 = controls.Get<QLabel>(QStringLiteral("Label15"));
    Edit1 = controls.Get<QLineEdit>(QStringLiteral("Edit1"));
    // The field only mirrors the scroll bar, so it is kept out of the tab order and cannot take
    // the focus by a click.
    Edit1->setFocusPolicy(Qt::NoFocus);
    ScrollBar1 = controls.Get<QScrollBar>(QStringLiteral("ScrollBar1"));
    // These limits are also the limits of Guess(), and so of the estimate that is handed to Solve.
    ScrollBar1->setRange(1, 100);
    ScrollBar1->setSingleStep(1);
    ScrollBar1->setPageStep(20);
    // Set before valueChanged is connected, so ScrollBar1Change does not run for it and Edit1
    // keeps GuessStartCaption until the bar first moves.
    ScrollBar1->setValue(79);
    platform::ScrollBarKeys::Install(ScrollBar1);
    BitBtn1 = controls.Get<QPushButton>(QStringLiteral("BitBtn1"));
    // ShowOutcome shows or hides these nine widgets together; a control added to the estimate has
    // to be listed here, or it stays visible without the others.
    for (const char* name : {"Label14", "Label15", "Label16", "Label17", "Label27", "Label28",
                             "Edit1", "ScrollBar1", "BitBtn1"})
        estimateBlock_ << controls.Widget(QString::fromLatin1(name));

    auto* ok = controls.Get<QPushButton>(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &Tergebnisdialog::ScrollBar1Change);
    connect(BitBtn1, &QPushButton::clicked, this, &Tergebnisdialog::BitBtn1Click);

    // A child of this dialog, so Qt deletes it along with it; the same solution dialog is filled
    // anew and reused at each click.
    loesung_ = new TLoesung(this);
    platform::GrowWithPresentation(this);
    // After the growth, which has its say first.
    connect(&platform::Presentation::Instance(), &platform::Presentation::Changed, this,
            [this](bool on) {
                if (on) CentreAngleSymbol();
            });
    // A dialog created while the mode is already on gets no Changed signal for it, so the symbol
    // is centred here once.
    if (platform::Presentation::On()) CentreAngleSymbol();
}

// The place is worked out from the explanation's position and fonts, not from where the symbol
// stands, so repeated calls do not make it drift. Only the horizontal place changes.
void Tergebnisdialog::CentreAngleSymbol() {
    // The fonts grow by whole pixels, so the text's gap does not grow by the factor the places
    // do: the symbol is centred in the gap again at the fonts it has now.
    const QFontMetrics line(angleLine_->font());
    const int gapLeft = angleLine_->x() + line.horizontalAdvance(kAngleLineStart);
    // The text itself is measured, not the label, since a label may be wider than the character it
    // shows.
    const int symbolWidth = QFontMetrics(angleSymbol_->font()).horizontalAdvance(angleSymbol_->text());
    // The label's own inset is taken off so that the character, not the label's edge, is centred.
    // With a gap at 400 that is 20 wide, a symbol 10 wide and an inset of 2, the label goes to 400
    // + 5 - 2 = 403 and the character starts at 405.
    angleSymbol_->move(gapLeft + (line.horizontalAdvance(kAngleGap) - symbolWidth) / 2 -
                           angleSymbol_->contentsRect().left(),
                       angleSymbol_->y());
}

// The base class handles the event first because the centring needs the positions and fonts that
// handling leaves behind. Its answer is returned unchanged.
bool Tergebnisdialog::event(QEvent* event) {
    const bool handled = platform::CentredDialog::event(event);
    // Shown or resized, the dialog may have grown again (its growth sees the event first).
    if ((event->type() == QEvent::Show || event->type() == QEvent::Resize) &&
        platform::Presentation::On())
        CentreAngleSymbol();
    return handled;
}

// Fills the dialog from one comparison; it does not open it, and it leaves the scroll bar and
// Edit1 as the user left them.
void Tergebnisdialog::ShowOutcome(const ComparisonOutcome& outcome) {
    Label2->setText(QString::fromStdString(outcome.ResultText));
    Label4->setText(QString::fromStdString(outcome.CountText));
    // Without an estimate line Label15 keeps its earlier text; whether it can be seen is decided
    // by EstimateVisible alone.
    if (outcome.EstimateLine) Label15->setText(QString::fromStdString(*outcome.EstimateLine));
    for (QWidget* widget : estimateBlock_)
        widget->setVisible(outcome.EstimateVisible);
}

// Hiding the estimate block does not reset the bar, so this returns its last position, from 1 to
// 100, even while the bar is not shown.
int Tergebnisdialog::Guess() const {
    return ScrollBar1->value();
}

// Runs only when the value really changes, whether by mouse, keys or code, and reads it from the
// bar, so the signal's argument is not needed.
void Tergebnisdialog::ScrollBar1Change() {
    Edit1->setText(QString::fromStdString(GuessCaption(ScrollBar1->value())));
}

void Tergebnisdialog::BitBtn1Click() {
    // Solved at each click with the bar's present position and the banks as they are now; the
    // result has to be in the solution dialog before it opens on the next line.
    loesung_->ShowSolution(Solve(comparison_, bank1_, bank2_, Guess()));
    platform::ExecDialog(loesung_);
}

} // namespace kestavo

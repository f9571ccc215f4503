// MainForm: Lumora's frame window with the state controls, the redraw cycle and the window layout.
#include "lumora/ui/MainForm.h"
#include "lumora/ui/MainFormTables.h"

#include "lumora/core/AtomRules.h"
#include "lumora/ui/About.h"
#include "lumora/ui/D3dar.h"
#include "lumora/ui/Farbend.h"
#include "lumora/ui/Kugel.h"
#include "lumora/ui/Pktdi.h"
#include "lumora/ui/Psifkt.h"
#include "lumora/ui/Radial.h"
#include "lumora/ui/ScreenArea.h"
#include "lumora/ui/Teilche2.h"
#include "lumora/ui/Teilchen.h"
#include "Decorative.h"
#include "DefaultButton.h"
#include "EditField.h"
#include "ExportText.h"
#include "Fonts.h"
#include "HelpViewer.h"
#include "Hints.h"
#include "MainWindowKit.h"
#include "MdiFrame.h"
#include "Numbers.h"
#include "PictureExport.h"
#include "Presentation.h"
#include "PresentationGrowth.h"
#include "Printing.h"
#include "ScrollBarKeys.h"
#include "FrameTiming.h"
#include "Services.h"
#include "SpinButton.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QStyleOptionButton>
#include <QStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <climits>
#include <cmath>

namespace lumora {

namespace {

const QColor kSilver(192, 192, 192);

// A particle the energy and length formulas can take: a positive finite mass and a charge.
bool UsableParticle(double massKg, double charge) {
    // A NaN mass already fails the first comparison; isfinite is there to refuse an infinite one.
    return massKg > 0 && std::isfinite(massKg) && charge != 0;
}

// Takes long long because the limit checks and SpinStep calculate in that type; an int argument
// widens without loss.
QString Num(long long value) {
    return QString::number(value);
}

// The result is not checked against any quantum rule. The Change2 handlers store it as it is, and
// the exit handlers limit it.
int ReadField(const platform::EditField* field) {
    return ReadFieldInt(field->text().toStdString());
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Lumora -> Proton - Elektron"));
    setWindowIcon(LumoraAtomIcon());
    setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 8));
    setContextMenuPolicy(Qt::PreventContextMenu);
    resize(641, 289);

    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QStringLiteral("MdiArea"));
    setCentralWidget(mdiArea_);
    frame_ = new platform::MdiFrame(this, mdiArea_);
    platform::OfferPictureMenus(mdiArea_);

    BuildMenu();
    BuildPanel1();
    BuildPanel2();
    frame_->AttachWindowList(window1_);
    frame_->EnableWhileChildren(
        {windowCascadeItem_, windowTileItem_, windowArrangeItem_, windowMinimizeItem_});
    frame_->SetHomeControl(edit1_);
    FormCreate();
    ConnectHandlers();
    // At once, and before any picture window exists to follow the mode itself: the places to
    // give back are taken before the larger captions widen the frames to their new minimum.
    connect(&platform::Presentation::Instance(), &platform::Presentation::Changed, this,
            [this](bool on) {
                if (!on) return;
                RememberNormalPlaces();
                if (form6_) form6_->RememberWidening();
            });
    // Queued: the windows' frames and the panels have taken the mode's sizes by then.
    connect(&platform::Presentation::Instance(), &platform::Presentation::Changed, this,
            &TMainForm::FollowPresentation, Qt::QueuedConnection);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(300);
    connect(timer1_, &QTimer::timeout, this, &TMainForm::Timer1Timer);
    timer1_->start();
}

// Cuts the activation signal before the base class deletes the MDI area, so nothing sent during
// that teardown reaches UpdateMenuItems.
TMainForm::~TMainForm() {
    FormDestroy();
}

int TMainForm::ComputeUsableScreenHeight() const {
    const int usable = LayoutArea().height() - kTopPanelHeight - kStatusBarHeight - 20;
    if (!platform::Presentation::On()) return usable;
    // In the presentation mode the panels and the menu bar take as much more as they have
    // grown (on a narrow screen the top panel grows by less than the text), and a shown window
    // gives the pictures no more than the area they have.
    const int grown = usable - (platform::GrownHeight(panel1_, kTopPanelHeight) - kTopPanelHeight) -
                      (platform::GrownHeight(panel2_, kStatusBarHeight) - kStatusBarHeight) -
                      platform::MenuBarGrowth(this);
    return isVisible() ? std::min(grown, mdiArea_->viewport()->height()) : grown;
}

void TMainForm::FollowPresentation() {
    // The panel has grown or shrunk already; the term number is fitted to it again. In the
    // mode the pictures take the area left below the panel, off they go back where they were.
    SetTermNumber(state_.QuantumN);
    PlaceExponents();
    // The area the pictures have below the grown or shrunk panels.
    if (QLayout* frameLayout = layout()) frameLayout->activate();
    if (platform::Presentation::On()) {
        NormalEinstellung1Click();
        return;
    }
    state_.UsableScreenHeight = ComputeUsableScreenHeight();
    // Before the places: the spherical picture is laid out for its normal widening at once.
    if (form6_) form6_->GiveBackWidening();
    for (const auto& [window, geometry] : normalPlaces_)
        if (window) window->setGeometry(geometry);
    normalPlaces_.clear();
    state_.RedrawFormula = true;
    state_.RedrawRadial = true;
    state_.RedrawSpherical = true;
}

void TMainForm::RememberNormalPlaces() {
    normalPlaces_.clear();
    for (QMdiSubWindow* window : mdiArea_->subWindowList())
        normalPlaces_.push_back({window, window->geometry()});
}

void TMainForm::ShowAtStart() {
    platform::ShowMainWindowMaximized(this);
    frame_->FocusHome();
    // As a field entered from the keyboard: what the user types replaces n.
    edit1_->selectAll();
}

// Gives the label rules a test on plain std::string. It captures the label pointer, not the width,
// so each call measures with the font and size the label has at that moment; the label must
// outlive the returned function.
TextFits TMainForm::EnergyLabelFits() const {
    return [label = label9_](const std::string& text) {
        return label->fontMetrics().horizontalAdvance(QString::fromStdString(text)) <=
               label->contentsRect().width();
    };
}

void TMainForm::BuildPanel1() {
    panel1_ = new QFrame;
    panel1_->setObjectName(QStringLiteral("Panel1"));
    panel1_->setFixedHeight(kTopPanelHeight);
    panel1_->setMinimumWidth(0);
    platform::SetBackground(panel1_, kSilver);
    const platform::Controls c = platform::BuildControls(panel1_, Panel1Rows);

    for (const char* name : {"Shape1", "Shape2", "Shape3", "Shape4"})
        platform::SetBackground(c.Widget(QString::fromLatin1(name)), Qt::black);

    const struct {
        const char* label;
        const char* subject;
    } strips[] = {{"Label3", "n"}, {"Label4", "l"}, {"Label5", "m"}};
    platform::EditField* fields[3];
    platform::SpinButton* spins[3];
    for (int i = 0; i < 3; ++i) {
        fields[i] = c.Get<platform::EditField>(QStringLiteral("Edit%1").arg(i + 1));
        // The arrows cover the right end of the field; keep the text clear of them.
        fields[i]->setTextMargins(0, 0, 11, 0);
        c.Get<QLabel>(QString::fromLatin1(strips[i].label))->setBuddy(fields[i]);
        spins[i] = c.Get<platform::SpinButton>(QStringLiteral("SpinButton%1").arg(i + 1));
        spins[i]->SetSubject(QString::fromLatin1(strips[i].subject));
        // Up and Down in the field step it exactly as the arrows do.
        spins[i]->AttachField(fields[i]);
    }
    edit1_ = fields[0];
    edit2_ = fields[1];
    edit3_ = fields[2];
    spinButton1_ = spins[0];
    spinButton2_ = spins[1];
    spinButton3_ = spins[2];

    // The superscripts only draw the squares the radio items already say in words.
    for (const char* exponent : {"Edit7", "Edit8", "Edit9"})
        platform::MarkDecorative(c.Get<QWidget>(QString::fromLatin1(exponent)));
    label9_ = c.Get<QLabel>(QStringLiteral("Label9"));
    label9_->setFixedWidth(186);
    label14_ = c.Get<QLabel>(QStringLiteral("Label14"));
    label14_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    label14Right_ = label14_->geometry().right();
    label13_ = c.Get<QLabel>(QStringLiteral("Label13"));
    label13_->setFixedWidth(label13_->fontMetrics().horizontalAdvance(QStringLiteral("W")) + 2);

    radioGroup1_ = c.Get<QGroupBox>(QStringLiteral("RadioGroup1"));
    radioButtons_ = new QButtonGroup(this);
    radioButtons_->setObjectName(QStringLiteral("RadioGroup1Buttons"));
    for (int i = 0; i < 3; ++i)
        radioButtons_->addButton(c.Get<QRadioButton>(QStringLiteral("RadioGroup1Item%1").arg(i)),
                                 i);
    radioButtons_->button(1)->setChecked(true);
    for (int i = 7; i <= 9; ++i)
        c.Widget(QStringLiteral("Edit%1").arg(i))
            ->setAttribute(Qt::WA_TransparentForMouseEvents);

    edit5_ = c.Get<platform::EditField>(QStringLiteral("Edit5"));
    edit4_ = c.Get<platform::EditField>(QStringLiteral("Edit4"));
    scrollBar1_ = c.Get<QScrollBar>(QStringLiteral("ScrollBar1"));
    scrollBar1_->setRange(1, 400);
    scrollBar1_->setPageStep(10);
    scrollBar1_->setSingleStep(1);
    scrollBar1_->setValue(3);
    // A Tab stop: the arrow keys step the size, Page Up and Down by the large step.
    scrollBar1_->setFocusPolicy(Qt::StrongFocus);
    SetCoordSizeNames(QStringLiteral("a0"));
    edit6_ = c.Get<platform::EditField>(QStringLiteral("Edit6"));
    checkBox1_ = c.Get<QCheckBox>(QStringLiteral("CheckBox1"));
    checkBox1_->setLayoutDirection(Qt::RightToLeft);
    checkBox1_->setChecked(true);

    button1_ = c.Get<QPushButton>(QStringLiteral("Button1"));
    button1_->setIcon(LumoraAtomIcon());
    button1_->setIconSize(QSize(56, 56));
    // A click takes the focus like any push button, so the field being typed into is left
    // (and its value corrected) before the redraw; Enter on the focused button presses it.
    button1_->setFocusPolicy(Qt::StrongFocus);
    button1_->setAutoDefault(true);
    defaultButton_ = new platform::DefaultButton(this, button1_);

    platform::AddPanelBar(this, Qt::TopToolBarArea, QStringLiteral("Panel1Bar"), panel1_);
    PlaceExponents();
}

void TMainForm::BuildPanel2() {
    panel2_ = new QFrame;
    panel2_->setObjectName(QStringLiteral("Panel2"));
    panel2_->setFixedHeight(kStatusBarHeight);
    panel2_->setMinimumWidth(0);
    panel2_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel2_->setLineWidth(1);
    platform::SetBackground(panel2_, kSilver);
    const platform::Controls c = platform::BuildControls(panel2_, Panel2Rows);
    label7_ = c.Get<QLabel>(QStringLiteral("Label7"));
    label7_->setFixedSize(305, 16);
    label1_ = c.Get<QLabel>(QStringLiteral("Label1"));
    label1_->setFixedSize(420, 16);
    platform::AddPanelBar(this, Qt::BottomToolBarArea, QStringLiteral("Panel2Bar"), panel2_);
}

void TMainForm::BuildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    const platform::MenuItems m = platform::BuildMenus(bar, this, MenuRows);
    proton1_ = m.Item(QStringLiteral("Proton1"));
    benutzerdefiniert2_ = m.Item(QStringLiteral("Benutzerdefiniert2"));
    elektron1_ = m.Item(QStringLiteral("Elektron1"));
    myon1_ = m.Item(QStringLiteral("Myon1"));
    benutzerdefiniert1_ = m.Item(QStringLiteral("Benutzerdefiniert1"));
    ApplyParticleChecks();
    window1_ = m.Menu(QStringLiteral("Window1"));
    windowCascadeItem_ = m.Item(QStringLiteral("WindowCascadeItem"));
    windowTileItem_ = m.Item(QStringLiteral("WindowTileItem"));
    windowArrangeItem_ = m.Item(QStringLiteral("WindowArrangeItem"));
    windowMinimizeItem_ = m.Item(QStringLiteral("WindowMinimizeItem"));
    // The mode's check item right after "All visible".
    const QList<QAction*> entries = window1_->actions();
    const qsizetype allVisible = entries.indexOf(m.Item(QStringLiteral("NormalEinstellung1")));
    platform::AddPresentationItem(
        window1_, allVisible >= 0 && allVisible + 1 < entries.size() ? entries[allVisible + 1]
                                                                      : nullptr);
}

// Each quantum field has two handlers: Change runs the one ending in 2, which follows the typing
// without limits, and Exit runs the one that corrects the value and raises the flags.
void TMainForm::ConnectHandlers() {
    connect(edit1_, &platform::EditField::Change, this, &TMainForm::Edit1Change2);
    connect(edit1_, &platform::EditField::Exit, this, &TMainForm::Edit1Change);
    connect(edit2_, &platform::EditField::Change, this, &TMainForm::Edit2Change2);
    connect(edit2_, &platform::EditField::Exit, this, &TMainForm::Edit2Change);
    connect(edit3_, &platform::EditField::Change, this, &TMainForm::Edit3Change2);
    connect(edit3_, &platform::EditField::Exit, this, &TMainForm::Edit3Change);
    connect(spinButton1_, &platform::SpinButton::UpClick, this, &TMainForm::SpinButton1UpClick);
    connect(spinButton1_, &platform::SpinButton::DownClick, this, &TMainForm::SpinButton1DownClick);
    connect(spinButton2_, &platform::SpinButton::UpClick, this, &TMainForm::SpinButton2UpClick);
    connect(spinButton2_, &platform::SpinButton::DownClick, this, &TMainForm::SpinButton2DownClick);
    connect(spinButton3_, &platform::SpinButton::UpClick, this, &TMainForm::SpinButton3UpClick);
    connect(spinButton3_, &platform::SpinButton::DownClick, this, &TMainForm::SpinButton3DownClick);
    // valueChanged: moving the position, the minimum or the maximum runs the handler exactly
    // when the position changed.
    connect(scrollBar1_, &QScrollBar::valueChanged, this, &TMainForm::ScrollBar1Change);
    connect(edit4_, &platform::EditField::Change, this, &TMainForm::Edit4Change);
    // FinishParticle writes new texts into these two captions, so a particle change can run
    // Edit4Change as well. That handler reads edit4_ only, and a size already in order stays as it
    // is.
    connect(edit5_, &platform::EditField::Change, this, &TMainForm::Edit4Change);
    connect(edit6_, &platform::EditField::Change, this, &TMainForm::Edit4Change);
    connect(checkBox1_, &QCheckBox::toggled, this, &TMainForm::CheckBox1Click);
    // A change of choice is signalled twice, for the button that loses the mark and for the one
    // that gains it. Acting on the second alone runs the handler once.
    connect(radioButtons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) RadioGroup1Click();
    });
    connect(button1_, &QPushButton::clicked, this, &TMainForm::Button1Click);
}

// Resetting assigns to the existing state_ object, so its address stays the same for anything that
// refers to it. The usable height is set after the reset, which would overwrite it, and has to be
// there before CreateWindows, because window constructors size themselves from it.
void TMainForm::FormCreate() {
    if (!hintLine_) hintLine_ = new platform::HintLine(this, label7_);
    activationConnection_ = connect(mdiArea_, &QMdiArea::subWindowActivated, this,
                                    &TMainForm::UpdateMenuItems, Qt::UniqueConnection);
    state_ = AtomState{};
    state_.UsableScreenHeight = ComputeUsableScreenHeight();
}

// Emptying the handle makes a second call do nothing.
void TMainForm::FormDestroy() {
    if (activationConnection_) disconnect(activationConnection_);
    activationConnection_ = {};
}

void TMainForm::CreateWindows() {
    form2_ = new TForm2(state_, mdiArea_);
    form4_ = new TForm4(state_, mdiArea_);
    form5_ = new TForm5(state_, mdiArea_);
    form6_ = new TForm6(state_, mdiArea_);
    form1_ = new TForm1(state_, mdiArea_);
    nucleusDialog_ = new TKernteilchenDlg(state_, this);
    orbitDialog_ = new TBtnBottomDlg(state_, this);
    aboutBox_ = new TAboutBox(this);
    form3_ = new TForm3(state_, mdiArea_);
    connect(form6_, &TForm6::WidenedForCaption, this, &TMainForm::KeepFormulaBesideSpherical);
    // On a small screen at a large scale the caption would push the formula out of sight: a
    // quarter of it at its stored size stays inside the area.
    form6_->SetCaptionRoom([this] {
        const int area = mdiArea_->viewport()->width();
        return form4_ && !form4_->isMinimized() ? area - form4_->StoredWidth() / 4 - 11 : area;
    });
    for (QMdiSubWindow* window : mdiArea_->subWindowList())
        window->show();
    UpdateMenuItems();
}

int TMainForm::RadialModeIndex() const {
    return radioButtons_->checkedId();
}

// An unknown index finds no button and changes nothing. A new choice emits idToggled, so
// RadioGroup1Click follows exactly as after a click.
void TMainForm::SetRadialModeIndex(int index) {
    if (QAbstractButton* button = radioButtons_->button(index)) button->setChecked(true);
}

void TMainForm::UpdateMenuItems() {
    frame_->UpdateMenuItems();
}

// ---- Status line ----

void TMainForm::SetStatus(const QString& text) {
    label1_->setText(text);
    // The cycle does not return to the event loop, so the label is painted now.
    label1_->repaint();
}

// Changes the palette only; the SetStatus call that follows paints the label in the new colour.
void TMainForm::SetStatusColor(const QColor& color) {
    QPalette palette = label1_->palette();
    palette.setColor(QPalette::WindowText, color);
    label1_->setPalette(palette);
}

void TMainForm::SetCoordSizeNames(const QString& unitName) {
    edit4_->setAccessibleName(QStringLiteral("Size of the coordinate systems in ") + unitName);
    scrollBar1_->setAccessibleName(QStringLiteral("Size of the coordinate systems in ") + unitName);
}

void TMainForm::SetTermNumber(int n) {
    // Right-aligned: the number grows to the left.
    label14_->setText(Num(n));
    label14_->adjustSize();
    QRect geometry = label14_->geometry();
    // The panel's own factor: on a narrow screen it grows by less than the text.
    const double grown = static_cast<double>(panel1_->minimumHeight()) / kTopPanelHeight;
    geometry.moveRight(static_cast<int>(std::lround((label14Right_ + 1) * grown)) - 1);
    label14_->setGeometry(geometry);
}

void TMainForm::PlaceExponents() {
    const struct {
        const char* exponent;
        const char* item;
        const char* before; // the item's text up to and with the squared letter
    } exponents[] = {{"Edit7", "RadioGroup1Item1", "R"},
                     {"Edit8", "RadioGroup1Item2", "r"},
                     {"Edit9", "RadioGroup1Item2", "r  R"}};
    // Off, the documented places hold (the panel gives them back). On, the items' letters and
    // the digits grow by different amounts, so the grown places miss the letters.
    const bool on = platform::Presentation::On();
    for (const auto& e : exponents) {
        auto* digit = panel1_->findChild<QLineEdit*>(QLatin1String(e.exponent));
        auto* item = panel1_->findChild<QRadioButton*>(QLatin1String(e.item));
        if (!digit || !item) continue;
        if (!on) {
            digit->setTextMargins(0, 0, 0, 0);
            continue;
        }
        QStyleOptionButton option;
        option.initFrom(item);
        const QRect text = item->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, item);
        const QFontMetrics letters(item->font());
        const QPoint origin = item->mapTo(panel1_, text.topLeft());
        const QString before = QLatin1String(e.before);
        // By ink, not by advance: at a large size the glyphs' bearings alone would open a gap.
        const int letterInkRight = origin.x() + letters.horizontalAdvance(before.chopped(1)) +
                                   letters.tightBoundingRect(before.back()).right();
        const int capTop = origin.y() + (text.height() - letters.height()) / 2 + letters.ascent() -
                           letters.capHeight();
        // The digit's ink ends a row above the middle of the letter's capitals and starts a free
        // column after the letter's ink. Its field holds just that column and the digit's ink
        // and one more, so its background covers no letter, also where the next letter is
        // near: the text margins take out the frameless field's 2 px inset and the digit's
        // bearings.
        const QFontMetrics digits(digit->font());
        const QString two = QStringLiteral("2");
        const QRect ink = digits.tightBoundingRect(two);
        const int width = 1 + ink.width() + 1;
        // A line edit scrolls a text that leaves no room for the font's widest bearings; the
        // right margin reaches past the field to leave it that room.
        const int left = -1 - ink.left();
        const int lineWidth = std::max(0, -digits.minLeftBearing()) + digits.horizontalAdvance(two) +
                              1 + std::max(0, -digits.minRightBearing());
        digit->setTextMargins(left, 0, width - 4 - left - lineWidth, 0);
        const int height = std::max(digit->height(), digits.height());
        const int baseline = capTop + letters.capHeight() / 2 - 2 - ink.bottom();
        const int top = baseline - digits.ascent() - (height - digits.height()) / 2;
        digit->setGeometry(letterInkRight + 1, std::max(0, top), width, height);
    }
}

// ---- Quantum numbers ----

void TMainForm::Edit1Change2() {
    // Runs at every change of the text, so n may be out of range for a while: typing 35 stores 3
    // and then 35. Edit1Change limits it when the field is left.
    state_.QuantumN = ReadField(edit1_);
    // There is no energy level for n = 0, so the term number and energy keep their last texts
    // until a usable number is there.
    if (state_.QuantumN != 0) {
        SetTermNumber(state_.QuantumN);
        label9_->setText(Text(QuantumEnergyLabel(state_, EnergyLabelFits())));
    }
    Leer();
    if (form5_) form5_->FormLeer2();
    ApplyAutomaticCoordSize();
}

// Limits n to 1 to 20 when the field is left or an arrow was used. A 35 becomes 20 with a beep,
// and writing the corrected text runs Edit1Change2 before this method goes on.
void TMainForm::Edit1Change() {
    int v = ReadField(edit1_);
    if (v > 20) {
        edit1_->setText(QStringLiteral("20"));
        platform::Beep();
        v = 20;
    }
    if (v < 1) {
        edit1_->setText(QStringLiteral("1"));
        platform::Beep();
        v = 1;
    }
    state_.QuantumN = v;
    // A smaller n can make l too large: with l = 4, going to n = 2 sets l to 1. The new text in
    // edit2_ runs Edit2Change2, which renews the term letter and limits m in turn.
    if (state_.QuantumN - 1 < state_.QuantumL) {
        state_.QuantumL = state_.QuantumN - 1;
        edit2_->setText(Num(state_.QuantumL));
    }
    SetTermNumber(state_.QuantumN);
    label9_->setText(Text(QuantumEnergyLabel(state_, EnergyLabelFits())));
    Leer();
    if (form5_) form5_->FormLeer2();
    ApplyAutomaticCoordSize();
    // Flags the formula, radial and spherical pictures for the next tick. The colored window
    // blanked by Leer is not flagged here and waits for the redraw button or a resize.
    state_.RedrawFormula = true;
    state_.RedrawRadial = true;
    state_.RedrawSpherical = true;
}

// Brings everything that depends on l in line with it: the term letter, m, the blanked pictures
// and the automatic size. Both the typing and the exit handler use it, so l need not be in range
// yet.
void TMainForm::ApplyL() {
    label13_->setText(Text(TermLetter(state_.QuantumL)));
    // In long long: a half-typed l may be the smallest int, whose negation is no int.
    const long long l = state_.QuantumL;
    long long m = state_.QuantumM;
    // Brings m into -l to l: for l = 1 an m of -3 becomes -1, and an m of 0 stays.
    if (m > l) m = l;
    if (m < -l) m = -l;
    // With l at the smallest int, -2147483648, the second test sets m to 2147483648, one more than
    // an int holds; the clamp brings it back to INT_MAX before the cast.
    state_.QuantumM = static_cast<int>(std::clamp<long long>(m, INT_MIN, INT_MAX));
    // When this text changes, Edit3Change2 reads the same m back and runs ApplyM, which renews the
    // caption of form6_ and raises the flags.
    edit3_->setText(Num(state_.QuantumM));
    Leer();
    if (form5_) form5_->FormLeer2();
    if (form6_) form6_->FormLeer2();
    ApplyAutomaticCoordSize();
}

void TMainForm::Edit2Change2() {
    // l is stored without comparing it with n; an l above n - 1 stands until Edit2Change corrects
    // it.
    state_.QuantumL = ReadField(edit2_);
    ApplyL();
}

// Limits l to 0 to n - 1 when the field is left or an arrow was used: for n = 3 a typed 5 becomes
// 2 with a beep.
void TMainForm::Edit2Change() {
    long long v = ReadField(edit2_);
    // n may still be half-typed (a spin click while its field has the focus).
    const long long top = state_.QuantumN - 1LL;
    if (v > top) {
        edit2_->setText(Num(top));
        platform::Beep();
        v = top;
    }
    // The lower limit is tested last so that it wins. With n = 0 the upper limit is -1; a 5 first
    // becomes -1 and then 0.
    if (v < 0) {
        edit2_->setText(QStringLiteral("0"));
        platform::Beep();
        v = 0;
    }
    state_.QuantumL = static_cast<int>(v);
    ApplyL();
    state_.RedrawFormula = true;
    state_.RedrawRadial = true;
    state_.RedrawSpherical = true;
}

// Follows a new m, or an m changed by l. Since typing comes through here too, the flags are set at
// every change of the text, and the timer can redraw before the field is left.
void TMainForm::ApplyM() {
    if (form6_) {
        // This caption holds until the next redraw, when TForm6::FormPaint replaces it with its
        // own, even if it then draws no picture.
        const QString caption = Text(SphericalCaptionGerman(state_.QuantumL, state_.QuantumM));
        form6_->setWindowTitle(caption);
        form6_->SetWindowHint(QLatin1Char('|') + caption);
    }
    Leer();
    state_.RedrawFormula = true;
    state_.RedrawRadial = true;
    state_.RedrawSpherical = true;
    if (form6_) form6_->FormLeer();
}

void TMainForm::Edit3Change2() {
    state_.QuantumM = ReadField(edit3_);
    ApplyM();
}

// Limits m to -l to l when the field is left or an arrow was used: for l = 2 a 5 becomes 2 and a
// -7 becomes -2, each with a beep.
void TMainForm::Edit3Change() {
    long long v = ReadField(edit3_);
    // l may still be half-typed (a spin click while its field has the focus).
    const long long l = state_.QuantumL;
    if (v > l) {
        edit3_->setText(Num(l));
        platform::Beep();
        v = l;
    }
    if (v < -l) {
        edit3_->setText(Num(-l));
        platform::Beep();
        v = -l;
    }
    // The clamp covers the negation of the smallest int, which fits long long but not int.
    state_.QuantumM = static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
    ApplyM();
}

// One arrow step: the value moves by `step` and stops at `limit` with a beep, goes into the
// field (whose change handler runs when its text changes), and the field's exit handler follows.
void TMainForm::SpinStep(int& value, int step, long long limit, platform::EditField* field,
                         void (TMainForm::*exitHandler)()) {
    // The sum is formed in long long, so a step from the largest int cannot overflow. From n = 20
    // a step up gives 21, which is beyond the limit and becomes 20 again.
    long long next = static_cast<long long>(value) + step;
    // Only the limit in the direction of the step is tested. With n = 3 and a typed l of 9, a step
    // down gives 8, and the exit handler then limits it to 2.
    if (step > 0 ? next > limit : next < limit) {
        next = limit;
        platform::Beep();
    }
    // The state gets the value before the field does, so the change handler reads back what is
    // already stored. The exit handler runs even if the text stayed the same and raises the flags.
    value = static_cast<int>(next);
    field->setText(Num(next));
    (this->*exitHandler)();
}

// The limit of 20 here and of 1 for the step down repeat the range in Edit1Change and have to
// change together with it.
void TMainForm::SpinButton1UpClick() {
    SpinStep(state_.QuantumN, +1, 20, edit1_, &TMainForm::Edit1Change);
}

void TMainForm::SpinButton1DownClick() {
    SpinStep(state_.QuantumN, -1, 1, edit1_, &TMainForm::Edit1Change);
}

void TMainForm::SpinButton2UpClick() {
    // 1LL makes the subtraction long long, so a half-typed n at the smallest int does not
    // overflow.
    SpinStep(state_.QuantumL, +1, state_.QuantumN - 1LL, edit2_, &TMainForm::Edit2Change);
}

void TMainForm::SpinButton2DownClick() {
    SpinStep(state_.QuantumL, -1, 0, edit2_, &TMainForm::Edit2Change);
}

void TMainForm::SpinButton3UpClick() {
    SpinStep(state_.QuantumM, +1, state_.QuantumL, edit3_, &TMainForm::Edit3Change);
}

void TMainForm::SpinButton3DownClick() {
    // l is widened before it is negated, because the smallest int has no positive counterpart in
    // int.
    SpinStep(state_.QuantumM, -1, -static_cast<long long>(state_.QuantumL), edit3_,
             &TMainForm::Edit3Change);
}

// ---- Coordinate size ----

void TMainForm::ScrollBar1Change() {
    // Runs for the user's moves and for those made by ApplyAutomaticCoordSize or Edit4Change.
    // Position 3 gives a scale of 4 / 3, about 1.33, and index 2.
    const int position = scrollBar1_->value();
    state_.CoordScale = 4.0 / position;
    // A move not announced by ApplyAutomaticCoordSize is the user's own choice of size, so
    // automatic sizing is switched off. Otherwise the next change of n or l would override it.
    if (!state_.CoordSizeByProgram) checkBox1_->setChecked(false);
    state_.CoordSizeIndex = position - 1;
    // A changed text runs Edit4Change, which sets the bar to the position it already has. That
    // emits nothing, so the two handlers do not call each other endlessly.
    edit4_->setText(Num(position));
    Leer();
    if (form5_) form5_->FormLeer2();
    // The mark counts for one move only; it is reset last because the test above needs it.
    state_.CoordSizeByProgram = false;
}

void TMainForm::Edit4Change() {
    // Turns the typed text into a whole size from 1 to 400 at every change, not just when the
    // field is left, and moves the scroll bar to it.
    std::string text = edit4_->text().toStdString();
    platform::RealReading reading = platform::ReadReal(text);
    if (reading.errorPos != 0) {
        // errorPos counts from 1, and 0 means no error. For 12x an error at position 3 keeps the
        // first two characters, and 12 is read again.
        text = text.substr(0, static_cast<std::size_t>(reading.errorPos - 1));
        edit4_->setText(QString::fromStdString(text));
        reading = platform::ReadReal(text);
    }
    double value = reading.value;
    // Written as a negated test so that NaN also becomes 1.
    if (!(value >= 1)) value = 1;
    if (value > 400) value = 400;
    // Rounding comes after the limits, so the result stays within 1 to 400 and fits the int cast
    // below. A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const long long position = platform::RoundHalfEven(value);
    // If this changes the text, the handler runs once more, finds a whole number in range and
    // writes the same text, which ends the chain.
    edit4_->setText(Num(position));
    scrollBar1_->setValue(static_cast<int>(position));
}

// Also runs when ScrollBar1Change removes the check; then it only resets the mark. Checking the
// box applies the automatic size at once instead of waiting for the next change of n or l.
void TMainForm::CheckBox1Click() {
    state_.CoordSizeByProgram = false;
    if (checkBox1_->isChecked()) ApplyAutomaticCoordSize();
}

void TMainForm::ApplyAutomaticCoordSize() {
    if (!checkBox1_->isChecked()) return;
    // Has to be set before setValue, which runs ScrollBar1Change before it returns. Without the
    // mark that handler would take the move for the user's and uncheck the box.
    state_.CoordSizeByProgram = true;
    scrollBar1_->setValue(AutomaticCoordSize(state_.QuantumN, state_.QuantumL));
    // An unchanged position runs no handler; nothing may stay pending for the user's next move.
    state_.CoordSizeByProgram = false;
}

// ---- Particles ----

void TMainForm::ApplyParticleChecks() {
    // orbitChoice_ is 0 for the electron, 1 for the muon and 2 for user defined; nucleusChoice_ is
    // 0 for the proton and 1 for user defined. setChecked does not emit triggered, so no click
    // handler runs from here.
    elektron1_->setChecked(orbitChoice_ == 0);
    myon1_->setChecked(orbitChoice_ == 1);
    benutzerdefiniert1_->setChecked(orbitChoice_ == 2);
    proton1_->setChecked(nucleusChoice_ == 0);
    benutzerdefiniert2_->setChecked(nucleusChoice_ == 1);
}

void TMainForm::Elektron1Click() {
    orbitChoice_ = 0;
    ApplyParticleChecks();
    state_.OrbitCharge = -1;
    state_.OrbitMass = state_.ElectronMass;
    state_.OrbitParticleName = "Elektron";
    // The length unit is called a0 only for an electron with a proton. Proton1Click tests the same
    // pair from the other side, and the remaining choices use r0.
    FinishParticle(nucleusChoice_ == 0 ? QStringLiteral("a0") : QStringLiteral("r0"),
                   QStringLiteral("eV  "));
}

// A muon is never part of the a0 pair, so the unit is r0 whatever the nucleus is.
void TMainForm::Myon1Click() {
    orbitChoice_ = 1;
    ApplyParticleChecks();
    state_.OrbitCharge = -1;
    state_.OrbitMass = state_.MuonMass;
    state_.OrbitParticleName = "Myon";
    FinishParticle(QStringLiteral("r0"), QStringLiteral("eV  "));
}

void TMainForm::Benutzerdefiniert1Click() {
    // The dialog writes straight into state_, so the old values are kept here to be put back if
    // the new ones cannot be used.
    const double oldMass = state_.OrbitMass;
    const double oldCharge = state_.OrbitCharge;
    // The menu toggled the check already; it shows the committed choice until OK.
    ApplyParticleChecks();
    if (!orbitDialog_ || platform::ExecDialog(orbitDialog_) != QDialog::Accepted) return;
    // OK with an unusable mass or charge leaves the particle as it was: choice, marks and name are
    // changed only further down, and no redraw starts.
    if (!UsableParticle(state_.OrbitMass, state_.OrbitCharge)) {
        state_.OrbitMass = oldMass;
        state_.OrbitCharge = oldCharge;
        return;
    }
    orbitChoice_ = 2;
    ApplyParticleChecks();
    state_.OrbitParticleName = "User Def.";
    FinishParticle(QStringLiteral("r0"), QStringLiteral("eV   "));
}

// Sets mass, charge and name before FinishParticle, which derives the lengths, energy and captions
// from them.
void TMainForm::Proton1Click() {
    nucleusChoice_ = 0;
    ApplyParticleChecks();
    state_.NucleusMass = state_.ProtonMass;
    state_.NucleusCharge = 1;
    state_.NucleusName = "Proton";
    FinishParticle(orbitChoice_ == 0 ? QStringLiteral("a0") : QStringLiteral("r0"),
                   QStringLiteral("eV  "));
}

void TMainForm::Benutzerdefiniert2Click() {
    // Works like the orbit dialog: keep the old values, show the committed choice, and take over
    // the new nucleus only after OK with usable values.
    const double oldMass = state_.NucleusMass;
    const double oldCharge = state_.NucleusCharge;
    ApplyParticleChecks();
    if (!nucleusDialog_ || platform::ExecDialog(nucleusDialog_) != QDialog::Accepted) return;
    if (!UsableParticle(state_.NucleusMass, state_.NucleusCharge)) {
        state_.NucleusMass = oldMass;
        state_.NucleusCharge = oldCharge;
        return;
    }
    nucleusChoice_ = 1;
    ApplyParticleChecks();
    state_.NucleusName = "User Def.";
    FinishParticle(QStringLiteral("r0"), QStringLiteral("eV   "));
}

// The common end of every particle change. The reduced mass is stored first and the length scale
// next, because the functions called after them receive the state and not separate values.
void TMainForm::FinishParticle(const QString& prefix, const QString& suffix) {
    state_.ReducedMass = ReducedMass(state_.OrbitMass, state_.NucleusMass);
    state_.LengthScale = LengthScaleMetres(state_);
    edit6_->setText(Text(LengthText(prefix.toStdString(), state_.LengthScale)));
    // Button1Click below starts the drawing cycle without going back to the event loop, so the new
    // text has to be painted now to be visible while it runs.
    edit6_->repaint();
    state_.LengthUnitName = prefix.toStdString();
    setWindowTitle(QStringLiteral("Lumora ->") + Text(state_.NucleusName) + QStringLiteral(" - ") +
                   Text(state_.OrbitParticleName));
    const QString hint = QStringLiteral("Größe der Koordinatensysteme in ") + prefix;
    platform::SetHint(edit6_, hint);
    platform::SetHint(edit5_, hint, true);
    edit5_->setText(QStringLiteral("Größe [") + prefix + QStringLiteral("]:"));
    SetCoordSizeNames(prefix);
    label9_->setText(Text(ParticleEnergyLabel(state_, suffix.toStdString(), EnergyLabelFits())));
    label9_->repaint();
    // Mass and charge concern all the pictures, so every flag is set and the cycle starts directly
    // instead of at the next tick.
    Button1Click();
}

// ---- Redraw ----

void TMainForm::Leer() {
    // Blanks the three windows drawn from the wave function over the plane. No flag is raised
    // here; the callers decide what is redrawn.
    if (form1_) form1_->FormLeer();
    if (form2_) form2_->FormLeer();
    if (form3_) form3_->FormLeer();
}

void TMainForm::Button1Click() {
    const platform::FrameTiming timing("lumora redraw");
    state_.SetAllRedrawFlags();
    ZeichneFenster();
}

// RedrawEnabled is false while a cycle runs, so a tick handled in the middle of one cannot start a
// second.
void TMainForm::Timer1Timer() {
    if (state_.RedrawEnabled && state_.AnyRedrawFlag()) ZeichneFenster();
}

void TMainForm::ZeichneFenster() {
    state_.RedrawEnabled = false;
    SetStatusColor(Qt::red);
    SetStatus(QStringLiteral("State: calculating.. "));
    const auto restore = [this] {
        platform::SetHourglass(false);
        SetStatusColor(Qt::black);
    };
    const bool completed = platform::RunGuarded(
        this,
        [this] {
            UpdateFormulaRow();
            platform::SetHourglass(true);
            SetStatus(QStringLiteral("State: Calculating Dot Intensity "));
            if (state_.RedrawDotIntensity && form1_) form1_->FormPaint();
            SetStatus(QStringLiteral("State: Calculating Colored Representation") +
                      QString(24, QLatin1Char(' ')));
            if (state_.RedrawColored && form3_) form3_->FormPaint();
            SetStatus(QStringLiteral("State: Calculating 3-D Wave Function") +
                      QString(21, QLatin1Char(' ')));
            if (state_.Redraw3D && form2_) form2_->FormPaint();
            SetStatus(QStringLiteral("State: Calculating Spherical Function") +
                      QString(7, QLatin1Char(' ')));
            if (state_.RedrawSpherical && form6_) form6_->FormPaint();
            const int mode = RadialModeIndex();
            SetStatus(QStringLiteral("State: Calculating Radial Function") +
                      QString(mode == 1 ? 9 : 20, QLatin1Char(' ')));
            if (state_.RedrawRadial && form5_) {
                if (mode == 1)
                    form5_->FormPaint();
                else if (mode == 2)
                    form5_->FormPaint2();
                else
                    form5_->FormPaint3();
            }
        },
        restore);
    if (!completed) return;
    restore();
    SetStatus(QStringLiteral("State: ready"));
    unsetCursor();
    state_.ClearAllRedrawFlags();
    state_.RedrawEnabled = true;
}

// A new mode concerns the radial window alone: it is blanked and given its caption now, and its
// flag leaves the drawing to the timer.
void TMainForm::RadioGroup1Click() {
    if (!form5_) return;
    form5_->FormLeer2();
    const QString caption = Text(RadialCaptionGerman(RadialModeIndex()));
    form5_->setWindowTitle(caption);
    form5_->SetWindowHint(caption);
    state_.RedrawRadial = true;
}

// ---- Window commands ----

void TMainForm::NormalEinstellung1Click() {
    state_.UsableScreenHeight = ComputeUsableScreenHeight();
    const int w = LayoutArea().width();
    const int h = state_.UsableScreenHeight;
    state_.RedrawFormula = true;
    state_.RedrawRadial = true;
    state_.RedrawSpherical = true;
    const auto place = [](platform::ChildWindow* window, int left, int top, int width, int height) {
        if (!window) return;
        window->showNormal();
        window->SetOuterGeometry(left, top, width, height);
    };
    place(form1_, 0, 0, w / 3 - 5, (h / 3) * 2 - 5);
    place(form2_, (2 * w) / 3, 0, w / 3 - 5, (h / 3) * 2 - 5);
    place(form5_, 0, (h / 3) * 2, (2 * w) / 5, h / 3);
    place(form6_, (2 * w) / 5 + 10, (h / 3) * 2, h / 3, h / 3);
    place(form3_, w / 3, 0, w / 3 - 5, (h / 3) * 2 - 5);
    if (form4_) {
        form4_->showNormal();
        // The mode's larger formula takes the room right after the spherical window.
        const int left = platform::Presentation::On() && form6_
                             ? form6_->geometry().right() + 11
                             : (2 * w) / 3;
        form4_->move(left, (h / 3) * 2);
    }
    if (form6_) form6_->FitCaption();
}

void TMainForm::KeepFormulaBesideSpherical() {
    // The spherical window grew to the right for its caption: the formula window moves on
    // along the row, as far as it would cover it.
    if (!form4_ || !form6_ || form4_->isMinimized()) return;
    const QRect spherical = form6_->geometry();
    if (!form4_->geometry().intersects(spherical.adjusted(0, 0, 10, 0))) return;
    form4_->move(spherical.right() + 11, form4_->y());
}

void TMainForm::UpdateFormulaRow() {
    if (!form4_) return;
    const int h = state_.UsableScreenHeight;
    // The spherical window is placed as a square; its height is the square's side.
    const int square = form6_ ? form6_->height() : 0;
    // Only the row as the program places it: a window the user has moved elsewhere stays.
    const bool row = platform::Presentation::On() && form6_ &&
                     (state_.RedrawFormula || state_.RedrawSpherical) && !form4_->isMinimized() &&
                     !form4_->isMaximized() && !form6_->isMinimized() && !form6_->isMaximized() &&
                     form6_->pos() == QPoint((2 * LayoutArea().width()) / 5 + 10, (h / 3) * 2) &&
                     form4_->y() == form6_->y() &&
                     form4_->x() > form6_->x();
    if (!row) {
        form4_->UpdateFormula();
        return;
    }
    // The mode's captions are wider than the square. The formula takes its size first, from
    // the room right of the square; the spherical window widens into what is left, up to its
    // whole caption in the mode's size. Its caption stays whole at least at its normal size:
    // for that the formula gives up room (scaled again, down to its stored size) and moves
    // along, as far as a quarter of it at its stored size stays inside the area.
    form4_->move(form6_->x() + square + 10, form6_->y());
    form4_->UpdateFormula();
    const QString caption =
        QString::fromStdString(SphericalCaptionEnglish(state_.QuantumL, state_.QuantumM));
    const int area = mdiArea_->viewport()->width();
    const int left = area - form4_->width() - 10 - form6_->x();
    const int large = form6_->WidthForCaption(caption, QFontInfo(form6_->font()).pixelSize());
    const int least = std::min(form6_->WidthForCaption(caption, form6_->SmallestCaptionPixels()),
                               area - form4_->StoredWidth() / 4 - 11 - form6_->x());
    const int width = std::max(std::min(large, left), least);
    form6_->WidenInMode(square, width);
    form4_->move(form6_->geometry().right() + 11, form6_->y());
    if (width > left) form4_->UpdateFormula();
}

void TMainForm::WindowCascadeItemClick() {
    frame_->Cascade();
}

void TMainForm::WindowTileItemClick() {
    frame_->Tile();
}

void TMainForm::WindowArrangeItemClick() {
    frame_->ArrangeIcons();
}

void TMainForm::WindowMinimizeItemClick() {
    frame_->MinimizeAll();
}

void TMainForm::Druckereinrichten1Click() {
    platform::PrinterSetupDialog(this);
}

// The last argument names the quantum numbers from the state, for example n=2 l=1 m=0.
void TMainForm::Drucken1Click() {
    // The client area: panels and child windows, without the menu bar.
    platform::PrintWindow(this, platform::ClientAreaBelowMenu(this),
                          QStringLiteral("n=%1 l=%2 m=%3")
                              .arg(state_.QuantumN)
                              .arg(state_.QuantumL)
                              .arg(state_.QuantumM));
}

void TMainForm::SavePictureClick() {
    platform::SavePictureAs(platform::ActivePictureWindow(mdiArea_));
}

void TMainForm::CopyPictureClick() {
    platform::CopyPicture(platform::ActivePictureWindow(mdiArea_));
}

void TMainForm::ExportRadialClick() {
    const std::string table = form5_ ? form5_->RadialTable() : std::string();
    if (table.empty()) {
        platform::InformationBox(this, QStringLiteral("Lumora"),
                                 QStringLiteral("The radial window shows no curve to export."));
        return;
    }
    platform::SaveTextAs(
        this, QStringLiteral("Comma-separated table|*.csv"), QStringLiteral("csv"),
        QString::fromStdString(platform::ExportFileName(
            "Lumora", "radial", form5_->PictureState().toStdString(), "csv")),
        QByteArray::fromStdString(table));
}

// close() sends the usual close event, so the menu item ends the program the same way as the title
// bar button.
void TMainForm::FileExitItemClick() {
    close();
}

void TMainForm::Programmbedienung1Click() {
    platform::ShowHelpContents(this, QStringLiteral("Lumora.HLP"));
}

void TMainForm::Quantenmechanik1Click() {
    platform::ShowHelpContents(this, QStringLiteral("Vasmeri.HLP"));
}

void TMainForm::HelpAboutItemClick() {
    // The box exists only after CreateWindows; before that the menu item does nothing.
    if (aboutBox_) platform::ExecDialog(aboutBox_);
}

} // namespace lumora

// MainForm: Kestavo's frame window with its three modes, their panels and child windows, the
// menus, the single timer that drives every animation, and the Data menu of the counting runs.
#include "kestavo/ui/MainForm.h"
#include "kestavo/ui/MainFormTables.h"

#include "kestavo/core/CountsExport.h"
#include "kestavo/core/DataFile.h"
#include "kestavo/core/TrajectoryRules.h"
#include "kestavo/paint/AnimationPicture.h"
#include "kestavo/paint/KestavoColors.h"
#include "kestavo/paint/LogGraph.h"
#include "kestavo/paint/PaintTools.h"
#include "kestavo/ui/About.h"
#include "kestavo/ui/Berech.h"
#include "kestavo/ui/Daten.h"
#include "kestavo/ui/Ergebnis.h"
#include "kestavo/ui/Graphdar.h"
#include "kestavo/paint/Glyphs.h"
#include "kestavo/ui/Loesng.h"
#include "kestavo/ui/PanelWarning.h"
#include "kestavo/ui/Polard.h"
#include "kestavo/ui/Szintill.h"
#include "kestavo/ui/Trickf1.h"
#include "ControlTable.h"
#include "DefaultButton.h"
#include "EditField.h"
#include "ExportText.h"
#include "FileDialogs.h"
#include "Fonts.h"
#include "HelpViewer.h"
#include "Hints.h"
#include "MainWindowKit.h"
#include "MdiFrame.h"
#include "Numbers.h"
#include "PictureBox.h"
#include "Presentation.h"
#include "PresentationGrowth.h"
#include "PictureExport.h"
#include "Printing.h"
#include "SafeFile.h"
#include "FrameTiming.h"
#include "Services.h"
#include "SpinButton.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <cmath>
#include <string_view>

namespace kestavo {

namespace {

using namespace kestavo_colors;

// The standard button face of the panels and of the frame's background.
const QColor ButtonFace(192, 192, 192);
// Interval of Timer1 in the animation and trajectory modes: at most 20 steps a second.
constexpr int FastTickMs = 50;
// Interval of the same timer in simulation mode. Each tick counts one batch and redraws both
// plots, so the display renews about once a second.
constexpr int SimulationTickMs = 1000;


QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The message boxes break their lines at \r.
QString BoxText(const std::string& text) {
    return Q(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Joins name and pattern with '|' into the one filter string that both the save and the load
// dialog get, so they offer the same files.
QString DataFileFilter() {
    return Q(DataFileFilterName) + QLatin1Char('|') + Q(DataFilePattern);
}

// A bank's caption after a store keeps the bank's digit as its mnemonic, as its first caption
// had it ("Memory 1: Z=79; n=1500" is shown, Alt+1 still chooses it).
QString WithBankMnemonic(const std::string& caption) {
    QString text = Q(caption);
    // Ampersands of the caption are doubled before the mnemonic goes in, or its own mark would be
    // doubled too. "Memory 1: Z=79" becomes "Memory &1: Z=79": the loop stops at the first digit,
    // and a caption without a digit gets no mnemonic.
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isDigit()) {
            text.insert(i, QLatin1Char('&'));
            break;
        }
    }
    return text;
}

// Drawn at the size and ratio the button asks for, so the pictures stay sharp on a projector.
QIcon GlyphIcon(KestavoGlyph glyph) {
    return KestavoGlyphAtEveryRatio(glyph);
}

// Makes a frame without a parent; the Build methods fill it and hand it to platform::AddPanelBar.
// The height is fixed because FormCreate works out the room for the child windows from the height
// constants, not from the panels.
QFrame* MakePanel(const QString& name, int height) {
    auto* panel = new QFrame;
    panel->setObjectName(name);
    panel->setFixedHeight(height);
    panel->setMinimumWidth(0);
    platform::SetBackground(panel, ButtonFace);
    return panel;
}

template <typename Window> void MinimizeAndClose(QPointer<Window>& pointer) {
    // The member is cleared before the window closes, so a handler that runs during the close
    // already finds null. A window the user closed earlier has been cleared by QPointer itself,
    // and the call then does nothing.
    Window* window = pointer;
    pointer = nullptr;
    if (!window) return;
    window->showMinimized();
    window->close();
}

// The controls whose hover hints a single run switches off while it flies.
struct TrajectoryHint {
    // The object name under which SetTrajectoryHints looks for the control on speedPanel_; it must
    // match the name in the table of BuildSpeedPanel.
    const char* control;
    // Held as UTF-8 because of the umlauts, so it has to be converted with fromUtf8.
    const char* hint;
};
constexpr TrajectoryHint TrajectoryHints[] = {
    {"ScrollBar1", "Stoßparameter des Alpha-Teilchens einstellen"},
    {"ScrollBar2", "Energie des Alpha-Teilchens einstellen"},
    {"ScrollBar3", "Kreisradius einstellen"},
    {"ScrollBar9", "Ladungszahl des Streukerns einstellen"},
    {"BitBtn4", "Enegie wie eingestellt, Stoßparameter wird automatisch variiert"},
    {"BitBtn5", "Alle Trajektorien löschen"},
};

} // namespace

TKestavoForm::TKestavoForm(QWidget* parent) : QMainWindow(parent), clock_(SteadyClock()) {
    setObjectName(QStringLiteral("KestavoForm"));
    setWindowTitle(QStringLiteral("Kestavo"));
    setWindowIcon(KestavoIconAtEveryRatio());
    setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 8));
    setContextMenuPolicy(Qt::PreventContextMenu);
    resize(800, 560);

    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QStringLiteral("MdiArea"));
    mdiArea_->setBackground(ButtonFace);
    setCentralWidget(mdiArea_);
    frame_ = new platform::MdiFrame(this, mdiArea_);
    platform::OfferPictureMenus(mdiArea_);

    BuildMenus();
    BuildSpeedPanel();
    BuildPanel3();
    BuildPanel1();
    BuildStatusBar();
    ConnectHandlers();

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(FastTickMs);
    connect(timer1_, &QTimer::timeout, this, &TKestavoForm::Timer1Timer);
}

TKestavoForm::~TKestavoForm() {
    timer1_->stop();
    calibration_.reset();
    // The child windows and the dialogs hold the states of this window: they go first.
    delete mdiArea_;
    delete ergebnisdialog_;
    delete btnBottomDlg_;
}

// This and the next accessors return null while another mode is on, because CloseModeWindows
// clears the pointers of the mode that is left.
TtrickFilmwindow* TKestavoForm::TrickFilm() const {
    return trickFilm_;
}
Tszintillation* TKestavoForm::Szintillation() const {
    return szintillation_;
}
TBerechnungwindow* TKestavoForm::Berechnungwindow() const {
    return berechnung_;
}
TForm1* TKestavoForm::PolarDiagram() const {
    return form1_;
}
TGraph* TKestavoForm::Graph() const {
    return graph_;
}
// Null until CreateWindows has made the result dialog, through which the solution dialog is
// reached.
TLoesung* TKestavoForm::SolutionDialog() const {
    return ergebnisdialog_ ? ergebnisdialog_->Loesung() : nullptr;
}

// ---- Construction ----

void TKestavoForm::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    const platform::MenuItems m = platform::BuildMenus(bar, this, MenuRows);
    fileMenu_ = m.Menu(QStringLiteral("FileMenu"));
    trickfil1_ = m.Item(QStringLiteral("Trickfil1"));
    berechnungItem_ = m.Item(QStringLiteral("Berechnung"));
    simulationItem_ = m.Item(QStringLiteral("Simulation"));
    // The export of a single run is there only in Trajectory mode.
    exportTrajectoryItem_ = m.Item(QStringLiteral("ExportTrajectoryItem"));
    fileItems_ = fileMenu_->actions();
    platform::ShowMenuEntry(fileMenu_, fileItems_, exportTrajectoryItem_, false);
    undoItem_ = m.Item(QStringLiteral("UndoItem"));
    undoItem_->setEnabled(false);
    daten1_ = m.Menu(QStringLiteral("Daten1"));
    // The banks' entries say what their bank holds.
    spektrum1Leer1_ = m.Item(QStringLiteral("Spektrum1Leer1"));
    spektrum1Leer1_->setText(Q(TextsOfBank(1).InitialCaption));
    spektrum2leer1_ = m.Item(QStringLiteral("Spektrum2leer1"));
    spektrum2leer1_->setText(Q(TextsOfBank(2).InitialCaption));
    optionen2_ = m.Menu(QStringLiteral("Optionen2"));
    farben1_ = m.Menu(QStringLiteral("Farben1"));
    strichdicke1_ = m.Menu(QStringLiteral("Strichdicke1"));
    const char* const colors[] = {"schwarz1", "blau1", "rot1", "grn1", "gelb1"};
    for (int i = 0; i < 5; ++i) penColorItems_[i] = m.Item(QString::fromLatin1(colors[i]));
    const char* const widths[] = {"N11", "N21", "N31"};
    for (int i = 0; i < 3; ++i) penWidthItems_[i] = m.Item(QString::fromLatin1(widths[i]));
    optionen2_->addSeparator();
    // The window holds the item too: the Trajectory and Simulation modes hide Options, and
    // Ctrl+Shift+P must switch the mode in every one.
    presentationItem_ = platform::AddPresentationItem(optionen2_);
    addAction(presentationItem_);
    fenster1_ = m.Menu(QStringLiteral("Fenster1"));
    presentationSeparator_ = new QAction(fenster1_);
    presentationSeparator_->setSeparator(true);
    topMenus_ = {fileMenu_->menuAction(), m.Menu(QStringLiteral("EditMenu"))->menuAction(),
                 daten1_->menuAction(),   optionen2_->menuAction(),
                 fenster1_->menuAction(), m.Menu(QStringLiteral("Help1"))->menuAction()};
    ShowMenu(daten1_, false);
}

void TKestavoForm::BuildSpeedPanel() {
    speedPanel_ = MakePanel(QStringLiteral("SpeedPanel"), SpeedPanelHeight);
    const platform::Controls c = platform::BuildControls(speedPanel_, SpeedPanelRows);
    edit1_ = c.Get<QLineEdit>(QStringLiteral("Edit1"));
    edit2_ = c.Get<QLineEdit>(QStringLiteral("Edit2"));
    edit3_ = c.Get<QLineEdit>(QStringLiteral("Edit3"));
    edit8_ = c.Get<QLineEdit>(QStringLiteral("Edit8"));
    scrollBar1_ = c.Get<QScrollBar>(QStringLiteral("ScrollBar1"));
    scrollBar2_ = c.Get<QScrollBar>(QStringLiteral("ScrollBar2"));
    scrollBar3_ = c.Get<QScrollBar>(QStringLiteral("ScrollBar3"));
    scrollBar9_ = c.Get<QScrollBar>(QStringLiteral("ScrollBar9"));
    bitBtn1_ = c.Get<QPushButton>(QStringLiteral("BitBtn1"));
    bitBtn2_ = c.Get<QPushButton>(QStringLiteral("BitBtn2"));
    bitBtn3_ = c.Get<QPushButton>(QStringLiteral("BitBtn3"));
    bitBtn4_ = c.Get<QPushButton>(QStringLiteral("BitBtn4"));
    bitBtn5_ = c.Get<QPushButton>(QStringLiteral("BitBtn5"));

    const struct {
        QScrollBar* bar;
        int minimum, maximum, position, largeStep;
    } bars[] = {
        {scrollBar1_, -ImpactLimitFm(StartZoomRange), ImpactLimitFm(StartZoomRange), 200, 20},
        {scrollBar2_, 10, 70, 40, 10},
        {scrollBar9_, 40, 99, StartChargeZ, 20},
        {scrollBar3_, 0, 400, 200, 40},
    };
    for (const auto& b : bars) {
        b.bar->setRange(b.minimum, b.maximum);
        b.bar->setSingleStep(1);
        b.bar->setPageStep(b.largeStep);
        b.bar->setValue(b.position);
    }

    const struct {
        QPushButton* button;
        KestavoGlyph glyph;
        int sizePx;
    } glyphs[] = {
        {bitBtn3_, KestavoGlyph::SingleParticle, 48}, {bitBtn4_, KestavoGlyph::Family, 48},
        {bitBtn1_, KestavoGlyph::ZoomIn, 24},         {bitBtn2_, KestavoGlyph::ZoomOut, 24},
        {bitBtn5_, KestavoGlyph::Erase, 32},
    };
    for (const auto& g : glyphs) {
        g.button->setIcon(GlyphIcon(g.glyph));
        g.button->setIconSize(QSize(g.sizePx, g.sizePx));
    }
    // The hover hints are off until the first run has ended.
    SetTrajectoryHints(false);
    speedPanelDefault_ = new platform::DefaultButton(this, bitBtn3_);
    speedPanelBar_ = platform::AddPanelBar(this, Qt::TopToolBarArea,
                                           QStringLiteral("SpeedPanelBar"), speedPanel_);
    addToolBarBreak(Qt::TopToolBarArea);
}

void TKestavoForm::BuildPanel3() {
    panel3_ = MakePanel(QStringLiteral("Panel3"), Panel3Height);
    const platform::Controls c = platform::BuildControls(panel3_, Panel3Rows);
    edit4_ = c.Get<QLineEdit>(QStringLiteral("Edit4"));
    spinButton1_ = c.Get<platform::SpinButton>(QStringLiteral("SpinButton1"));
    spinButton1_->SetSubject(QStringLiteral("activity of the source"));
    // Up and Down in the field step the activity as the arrows do.
    spinButton1_->AttachField(edit4_);
    disappear_ = c.Get<QRadioButton>(QStringLiteral("RadioGroup1Item0"));
    remain_ = c.Get<QRadioButton>(QStringLiteral("RadioGroup1Item1"));
    radioGroup1_ = new QButtonGroup(this);
    radioGroup1_->setObjectName(QStringLiteral("RadioGroup1Buttons"));
    radioGroup1_->addButton(disappear_, 0);
    radioGroup1_->addButton(remain_, 1);
    remain_->setChecked(true);
    bitBtn6_ = c.Get<QPushButton>(QStringLiteral("BitBtn6"));
    bitBtn6_->setIconSize(QSize(24, 24));
    SetAnimationButton(Q(StartCaption));
    auto* label2 = c.Get<QLabel>(QStringLiteral("Label2"));
    QPalette red = label2->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    label2->setPalette(red);
    // Within the room the window keeps above its pictures for the tallest panel.
    panelWarning_ = new TPanelWarning(panel3_, label2, SpeedPanelHeight);
    panel3Bar_ =
        platform::AddPanelBar(this, Qt::TopToolBarArea, QStringLiteral("Panel3Bar"), panel3_);
    connect(&platform::Presentation::Instance(), &platform::Presentation::Changed, panelWarning_,
            &TPanelWarning::FollowGrowth);
    panelWarning_->FollowGrowth();
    addToolBarBreak(Qt::TopToolBarArea);
}

void TKestavoForm::BuildPanel1() {
    panel1_ = MakePanel(QStringLiteral("Panel1"), Panel1Height);
    const platform::Controls c = platform::BuildControls(panel1_, Panel1Rows);
    edit6_ = c.Get<QLineEdit>(QStringLiteral("Edit6"));
    scrollBar6_ = c.Get<QScrollBar>(QStringLiteral("ScrollBar6"));
    scrollBar6_->setRange(ChargePositionMin, ChargePositionMax);
    scrollBar6_->setSingleStep(1);
    scrollBar6_->setPageStep(20);
    scrollBar6_->setValue(StartChargeZ);
    checkBox1_ = c.Get<QCheckBox>(QStringLiteral("CheckBox1"));
    simulStartStop_ = c.Get<QPushButton>(QStringLiteral("SimulStartStop"));
    neu_ = c.Get<QPushButton>(QStringLiteral("Neu"));
    simulStartStop_->setIcon(GlyphIcon(KestavoGlyph::Start));
    simulStartStop_->setIconSize(QSize(24, 24));
    neu_->setIcon(GlyphIcon(KestavoGlyph::Erase));
    neu_->setIconSize(QSize(24, 24));
    panel1Default_ = new platform::DefaultButton(this, simulStartStop_);
    panel1Bar_ =
        platform::AddPanelBar(this, Qt::TopToolBarArea, QStringLiteral("Panel1Bar"), panel1_);
}

void TKestavoForm::BuildStatusBar() {
    statusBar_ = MakePanel(QStringLiteral("StatusBar"), StatusBarHeight);
    statusBar_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusBar_->setLineWidth(1);
    const platform::Controls c = platform::BuildControls(statusBar_, StatusBarRows);
    label1_ = c.Get<QLabel>(QStringLiteral("Label1"));
    platform::AddPanelBar(this, Qt::BottomToolBarArea, QStringLiteral("StatusBarBar"), statusBar_);
}

void TKestavoForm::ConnectHandlers() {
    // valueChanged: moving the position, the minimum or the maximum runs the handler exactly
    // when the position changed.
    connect(scrollBar1_, &QScrollBar::valueChanged, this, &TKestavoForm::ScrollBar1Change);
    connect(scrollBar2_, &QScrollBar::valueChanged, this, &TKestavoForm::ScrollBar2Change);
    connect(scrollBar3_, &QScrollBar::valueChanged, this, &TKestavoForm::ScrollBar3Change);
    connect(scrollBar9_, &QScrollBar::valueChanged, this, &TKestavoForm::ScrollBar9Change);
    connect(scrollBar6_, &QScrollBar::valueChanged, this, &TKestavoForm::ScrollBar6Change);
    connect(bitBtn1_, &QPushButton::clicked, this, &TKestavoForm::BitBtn1Click);
    connect(bitBtn2_, &QPushButton::clicked, this, &TKestavoForm::BitBtn2Click);
    connect(bitBtn3_, &QPushButton::clicked, this, &TKestavoForm::BitBtn3Click);
    connect(bitBtn4_, &QPushButton::clicked, this, &TKestavoForm::BitBtn4Click);
    connect(bitBtn5_, &QPushButton::clicked, this, &TKestavoForm::BitBtn5Click);
    connect(bitBtn6_, &QPushButton::clicked, this, &TKestavoForm::BitBtn6Click);
    connect(spinButton1_, &platform::SpinButton::UpClick, this, &TKestavoForm::SpinButton1UpClick);
    connect(spinButton1_, &platform::SpinButton::DownClick, this,
            &TKestavoForm::SpinButton1DownClick);
    connect(radioGroup1_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        // One choice toggles two buttons, the old one off and the new one on; the test lets the
        // handler run once and not twice.
        if (checked) RadioGroup1Click();
    });
    // toggled: setting the state from code runs the handler too, as the load relies on.
    connect(checkBox1_, &QCheckBox::toggled, this, &TKestavoForm::CheckBox1Click);
    connect(simulStartStop_, &QPushButton::clicked, this, &TKestavoForm::SimulStartStopClick);
    connect(neu_, &QPushButton::clicked, this, &TKestavoForm::NeuClick);
}

// ---- Start-up ----

void TKestavoForm::FormCreate() {
    random_.SeedFromClock();
    sim_ = CountingSimulation{};
    view_ = TrajectoryView{};
    view_.ZoomRange = StartZoomRange;
    view_.Trajectory.ChargeZ = StartChargeZ;
    view_.Trajectory.EnergyMeV = 4.0;
    penColor_ = Black;
    farben1_->setEnabled(false);
    ShowMenu(farben1_, false);
    mode_ = Mode::Animation;
    ShowPanels(Mode::Animation);
    platform::ShowMainWindowMaximized(this);
    // The size the window system gives the maximized window, and the layout in it.
    QCoreApplication::processEvents();
    if (QLayout* frameLayout = layout()) frameLayout->activate();
    const QRect client = platform::ClientAreaBelowMenu(this);
    mainClientWidth_ = client.width();
    mainClientHeight_ = PictureAreaHeight(client.height());
    normalClientHeight_ = client.height() + platform::MenuBarGrowth(this);
    platform::ForgetMenuBarOverflow(menuBar());
    timer1_->start();
}

void TKestavoForm::CreateWindows() {
    aboutBox_ = new TAboutBox(this);
    trickFilm_ = new TtrickFilmwindow(mdiArea_, animation_, mainClientWidth_, mainClientHeight_);
    szintillation_ = new Tszintillation(mdiArea_, animation_, mainClientWidth_, mainClientHeight_);
    if (szintillation_->LabelGrowth() > 0) FitAnimationWindows();
    // A switch keeps what was drawn through each new size it brings, whichever window answers
    // the switch first.
    connect(&platform::Presentation::Instance(), &platform::Presentation::Changed, this, [this] {
        keepTrajectories_ = true;
        QTimer::singleShot(0, this, [this] { keepTrajectories_ = false; });
    });
    FollowPresentationAfterWindows();
    btnBottomDlg_ = new TBtnBottomDlg(this);
    ergebnisdialog_ = new Tergebnisdialog(comparison_, bank1_, bank2_, this);
}

void TKestavoForm::FollowPresentationAfterWindows() {
    // Connected anew after each new window's own handler, so the windows have followed the mode
    // (grown their title bars) before they are laid out.
    disconnect(presentationFollow_);
    presentationFollow_ = connect(&platform::Presentation::Instance(),
                                  &platform::Presentation::Changed, this,
                                  &TKestavoForm::FollowPresentation);
}

void TKestavoForm::FollowPresentation() {
    // The panels and the menu bar have grown or shrunk: the pictures take what is left.
    // Off, the area is the one of the start again: a maximized window's buttons make the
    // menu bar of another mode a row higher.
    if (QLayout* frameLayout = layout()) frameLayout->activate();
    mainClientHeight_ = PictureAreaHeight(platform::Presentation::On()
                                              ? platform::ClientAreaBelowMenu(this).height()
                                              : normalClientHeight_);
    if (mode_ == Mode::Animation) FitAnimationWindows();
    if (mode_ == Mode::Simulation && form1_ && graph_) {
        const int graphWidth = TGraph::OuterWidth(devicePixelRatioF(), mainClientWidth_);
        const int w = mainClientWidth_;
        // As high as the area the grown panels leave, or the axis would hide below it.
        const int h = std::max(0, mainClientHeight_ - 15);
        form1_->SetOuterGeometry(0, 0, std::max(0, w - 20 - graphWidth), h);
        graph_->SetOuterGeometry(std::max(0, w - 10 - graphWidth), 0, graphWidth, h);
    }
    if (mode_ == Mode::Trajectory) {
        // Laid out as if opened in the new area; a class expects the picture to stay: what was
        // drawn is drawn again at the new size.
        if (berechnung_) berechnung_->PlaceInArea(mainClientWidth_, mainClientHeight_);
        koordinatensystem();
    }
}

// Completes the construction and has to be called once after it. The order is fixed: FormCreate
// measures the window, CreateWindows uses the sizes, and the focus needs the panel of the starting
// mode.
void TKestavoForm::ShowAtStart() {
    FormCreate();
    CreateWindows();
    FocusFirstControl();
}

TKestavoForm::Mode TKestavoForm::CurrentMode() const {
    return mode_;
}

// ---- Modes ----

void TKestavoForm::CloseModeWindows(Mode mode) {
    switch (mode) {
    case Mode::Animation:
        MinimizeAndClose(trickFilm_);
        MinimizeAndClose(szintillation_);
        break;
    case Mode::Trajectory:
        // The window and its source go; a drag or a click on it ends with them.
        view_.Dragging = false;
        view_.RightClickStart = false;
        MinimizeAndClose(berechnung_);
        break;
    case Mode::Simulation:
        MinimizeAndClose(form1_);
        MinimizeAndClose(graph_);
        break;
    }
}

// Farben1 is a submenu, so its neighbours are the two entries of the Options menu; the other menus
// stand on the menu bar among topMenus_.
void TKestavoForm::ShowMenu(QMenu* menu, bool shown) {
    if (menu == farben1_)
        platform::ShowMenuEntry(optionen2_, {farben1_->menuAction(), strichdicke1_->menuAction()},
                                menu->menuAction(), shown);
    else
        platform::ShowMenuEntry(menuBar(), topMenus_, menu->menuAction(), shown);
}

void TKestavoForm::ShowPanels(Mode mode) {
    speedPanelBar_->setVisible(mode == Mode::Trajectory);
    panel3Bar_->setVisible(mode == Mode::Animation);
    panel1Bar_->setVisible(mode == Mode::Simulation);
    // The grown panels differ in height: the new mode's pictures take what its panel leaves.
    if (platform::Presentation::On() && mainClientHeight_ > 0)
        mainClientHeight_ = PictureAreaHeight(platform::ClientAreaBelowMenu(this).height());
}

bool TKestavoForm::EnterMode(Mode mode) {
    const bool changed = mode != mode_;
    if (changed) CloseModeWindows(mode_);
    mode_ = mode;
    // A switch of mode ends what an erase could bring back; a single run is the view's.
    SetErasedRun(std::nullopt);
    platform::ShowMenuEntry(fileMenu_, fileItems_, exportTrajectoryItem_,
                            mode == Mode::Trajectory);
    // The items toggle their own check when chosen; the mode decides them all.
    trickfil1_->setChecked(mode == Mode::Animation);
    berechnungItem_->setChecked(mode == Mode::Trajectory);
    simulationItem_->setChecked(mode == Mode::Simulation);
    ShowPanels(mode);
    return changed;
}

void TKestavoForm::StopRuns() {
    // Only the flags change; the timer goes on ticking and finds nothing to run.
    animation_.AnimationRunning = false;
    view_.TrajectoryRunning = false;
    // A simulation stopped here offers to continue, as after a click on "Stop".
    if (!sim_.SimulationStopped) simulStartStop_->setText(Q(ContinueCaption));
    // Set after the test above, which must still see whether a simulation was running.
    sim_.SimulationStopped = true;
}

void TKestavoForm::ShowOptions(bool shown) {
    optionen2_->menuAction()->setEnabled(shown);
    ShowMenu(optionen2_, shown);
    farben1_->setEnabled(shown);
    ShowMenu(farben1_, shown);
    PlacePresentationItem(!shown);
}

void TKestavoForm::PlacePresentationItem(bool inWindows) {
    // One item in one menu at a time: it keeps its check and its key in both.
    if (inWindows == fenster1_->actions().contains(presentationItem_)) return;
    if (inWindows) {
        fenster1_->addAction(presentationSeparator_);
        fenster1_->addAction(presentationItem_);
    } else {
        fenster1_->removeAction(presentationSeparator_);
        fenster1_->removeAction(presentationItem_);
    }
}

void TKestavoForm::FocusFirstControl() {
    // Goes by mode_, so a change of mode must be complete before the call. The first tab stop
    // inside the panel of that mode becomes the home control and gets the focus; if the panel has
    // none, the focus stays where it is.
    QWidget* panel = mode_ == Mode::Trajectory   ? speedPanel_
                     : mode_ == Mode::Simulation ? panel1_
                                                 : panel3_;
    for (QWidget* stop : frame_->TabStops()) {
        if (panel->isAncestorOf(stop)) {
            frame_->SetHomeControl(stop);
            frame_->FocusHome();
            return;
        }
    }
}

void TKestavoForm::Trickfil1Click() {
    const bool changed = EnterMode(Mode::Animation);
    ShowMenu(daten1_, false);
    ShowMenu(fenster1_, true);
    ShowMenu(farben1_, false);
    timer1_->setInterval(FastTickMs);
    StopRuns();
    if (changed) {
        trickFilm_ =
            new TtrickFilmwindow(mdiArea_, animation_, mainClientWidth_, mainClientHeight_);
        szintillation_ =
            new Tszintillation(mdiArea_, animation_, mainClientWidth_, mainClientHeight_);
        if (szintillation_->LabelGrowth() > 0) FitAnimationWindows();
        FollowPresentationAfterWindows();
    }
    ResetAnimation(animation_);
    SetAnimationButton(Q(StartCaption));
    edit4_->setText(Q(ActivityWeak));
    SetStatus(Q(ReadyStatus));
    mdiArea_->setBackground(ButtonFace);
    FocusFirstControl();
}

void TKestavoForm::BerechnungClick() {
    const bool changed = EnterMode(Mode::Trajectory);
    ShowMenu(daten1_, false);
    ShowMenu(fenster1_, false);
    ShowOptions(true);
    timer1_->setInterval(FastTickMs);
    StopRuns();
    if (changed) {
        berechnung_ = new TBerechnungwindow(mdiArea_, view_, mainClientWidth_, mainClientHeight_);
        connect(berechnung_, &TBerechnungwindow::ClientResized, this,
                &TKestavoForm::koordinatensystem);
        connect(berechnung_, &TBerechnungwindow::SourceDragged, this, [this](int impactParamFm) {
            scrollBar1_->setValue(impactParamFm);
            ScrollBar1Change();
        });
        connect(berechnung_, &TBerechnungwindow::RunAsked, this, &TKestavoForm::BitBtn3Click);
        berechnung_->showMaximized();
        FollowPresentationAfterWindows();
    }
    koordinatensystem();
    if (!timer1_->isActive()) timer1_->start();
    SetStatus(Q(ReadyStatus));
    FocusFirstControl();
}

void TKestavoForm::SimulationClick() {
    const bool changed = EnterMode(Mode::Simulation);
    ShowMenu(daten1_, true);
    ShowMenu(fenster1_, true);
    ShowOptions(false);
    timer1_->setInterval(SimulationTickMs);
    StopRuns();
    sim_.SimulatedCount = 0;
    bank1_.MarkEmpty();
    bank2_.MarkEmpty();
    if (changed) {
        form1_ = new TForm1(mdiArea_, sim_, mainClientWidth_, mainClientHeight_);
        graph_ = new TGraph(mdiArea_, sim_, mainClientWidth_, mainClientHeight_);
        FollowPresentationAfterWindows();
    }
    mdiArea_->setBackground(ButtonFace);
    BeginSimulationMode(sim_);
    if (!sim_.TimingDone && !calibration_) StartCalibration();
    FocusFirstControl();
}

void TKestavoForm::StartCalibration() {
    BeginCalibration(sim_);
    // The second is measured on a worker, so the window paints and answers meanwhile; the
    // hourglass stays and the counting waits until the batch size is known.
    calibrationHourglass_.emplace();
    calibration_ = std::make_unique<CalibrationRun>(
        sim_, random_, clock_, [this](const CalibrationRun::Result& result) {
            QMetaObject::invokeMethod(
                this, [this, result] { CalibrationDone(result); }, Qt::QueuedConnection);
        });
}

void TKestavoForm::CalibrationDone(const CalibrationRun::Result& result) {
    calibration_.reset();
    calibrationHourglass_.reset();
    // Only the batch size remains of the calibration; what the user did meanwhile stays.
    sim_.ParticlesPerTick = result.ParticlesPerTick;
    sim_.TimingDone = true;
    random_ = result.Random;
}

// ---- Printing, close, help ----

void TKestavoForm::Druckereinrichten1Click() {
    platform::PrinterSetupDialog(this);
}

void TKestavoForm::Drucken1Click() {
    QString description;
    switch (mode_) {
    case Mode::Animation:
        description = QStringLiteral("Animation");
        break;
    case Mode::Trajectory:
        description = QStringLiteral("Trajectory");
        break;
    case Mode::Simulation:
        // The count goes into the description of the print, for example "Simulation n=1500".
        description = QStringLiteral("Simulation n=%1").arg(sim_.SimulatedCount);
        break;
    }
    platform::PrintWindow(this, platform::ClientAreaBelowMenu(this), description);
}

void TKestavoForm::ExitItemClick() {
    // Stopped here already, so no tick draws into windows while the frame is being minimized and
    // closed.
    timer1_->stop();
    showMinimized();
    close();
}

void TKestavoForm::closeEvent(QCloseEvent* event) {
    // Covers the ways of closing that do not pass through ExitItemClick, such as the button in the
    // title bar.
    timer1_->stop();
    QMainWindow::closeEvent(event);
}

void TKestavoForm::About1Click() {
    if (aboutBox_) platform::ExecDialog(aboutBox_);
}

void TKestavoForm::Hilfe1Click() {
    platform::ShowHelpContents(this, QStringLiteral("Kestavo.HLP"));
}

void TKestavoForm::Repetitorium1Click() {
    platform::ShowHelpContents(this, QStringLiteral("Vasmeri.HLP"));
}

// ---- Pen ----

void TKestavoForm::SetPenColorItem(QRgb color, QAction* item) {
    // Nothing is redrawn here: the trajectory steps and the family take the color when they draw,
    // and lines already on screen keep theirs.
    penColor_ = color;
    // Sets all the checks anew. A click on the item already checked has just toggled it off, and
    // this puts the check back.
    for (QAction* other : penColorItems_)
        other->setChecked(other == item);
}

void TKestavoForm::schwarz1Click() {
    SetPenColorItem(Black, penColorItems_[0]);
}
void TKestavoForm::blau1Click() {
    SetPenColorItem(Blue, penColorItems_[1]);
}
void TKestavoForm::rot1Click() {
    SetPenColorItem(Red, penColorItems_[2]);
}
void TKestavoForm::grn1Click() {
    SetPenColorItem(DarkGreen, penColorItems_[3]);
}
void TKestavoForm::gelb1Click() {
    SetPenColorItem(Green, penColorItems_[4]);
}

void TKestavoForm::SetPenWidthItem(int width, QAction* item) {
    if (animation_.AnimationRunning && animation_.AnimFrame != 0) {
        // The path on screen goes with the width it was drawn with, at once.
        animation_.AnimFrame = 7;
        Timer1Timer();
    }
    penWidth_ = width;
    for (QAction* other : penWidthItems_)
        other->setChecked(other == item);
}

void TKestavoForm::N11Click() {
    SetPenWidthItem(1, penWidthItems_[0]);
}
void TKestavoForm::N21Click() {
    SetPenWidthItem(2, penWidthItems_[1]);
}
void TKestavoForm::N31Click() {
    SetPenWidthItem(3, penWidthItems_[2]);
}

int TKestavoForm::PictureAreaHeight(int clientHeight) const {
    // In the presentation mode the panel shown and the status line take as much more as they
    // have grown (on a narrow screen a panel grows by less than the text), so the pictures keep
    // the gap they have without it.
    const auto growth = [](const QWidget* panel, int pixels) {
        return platform::GrownHeight(panel, pixels) - pixels;
    };
    const int shownGrowth = mode_ == Mode::Animation    ? growth(panel3_, panelWarning_->PanelHeight())
                            : mode_ == Mode::Simulation ? growth(panel1_, Panel1Height)
                                                        : growth(speedPanel_, SpeedPanelHeight);
    return clientHeight - SpeedPanelHeight - StatusBarHeight - shownGrowth -
           growth(statusBar_, StatusBarHeight);
}

void TKestavoForm::FitAnimationWindows() {
    if (!trickFilm_ || !szintillation_) return;
    const int grow = szintillation_->LabelGrowth();
    const int w = mainClientWidth_;
    const int h = mainClientHeight_;
    trickFilm_->SetOuterGeometry(0, 0, std::max(0, w - 5), std::max(0, h - 95 - grow));
    szintillation_->SetOuterGeometry(1, h - 93 - grow, std::max(0, w - 5),
                                     Tszintillation::UsualHeight + grow);
}

void TKestavoForm::auffrischen() {
    const auto place = [](platform::ChildWindow* window, int left, int top, int width, int height) {
        if (!window) return;
        window->showNormal();
        window->SetOuterGeometry(left, top, width, height);
    };
    const int w = mainClientWidth_;
    const int h = mainClientHeight_;
    if (mode_ == Mode::Animation) {
        const int grow = szintillation_ ? szintillation_->LabelGrowth() : 0;
        place(trickFilm_, 0, 0, w - 5, h - 95 - grow);
        place(szintillation_, 1, h - 93 - grow, w - 5, Tszintillation::UsualHeight + grow);
    } else if (mode_ == Mode::Simulation) {
        const int graphWidth = TGraph::OuterWidth(devicePixelRatioF(), mainClientWidth_);
        place(form1_, 0, 0, w - 20 - graphWidth, h - 15);
        place(graph_, w - 10 - graphWidth, 0, graphWidth, h - 15);
    }
}

// ---- The tick ----

void TKestavoForm::Timer1Timer() {
    const platform::FrameTiming timing("kestavo tick");
    if (view_.TrajectoryRunning) RunTrajectoryTick();
    if (animation_.AnimationRunning) RunAnimationTick();
    if (berechnung_) berechnung_->ReportSource();
    // Started during the calibration, the counting begins at the first tick after it.
    if (!sim_.SimulationStopped && !calibration_) RunSimulationBatch();
}

void TKestavoForm::RunTrajectoryTick() {
    if (!berechnung_) {
        view_.TrajectoryRunning = false;
        return;
    }
    if (berechnung_->RunTick({penColor_, penWidth_})) {
        SetStatus(Q(ReadyStatus));
        SetTrajectoryHints(true);
    }
}

void TKestavoForm::RunAnimationTick() {
    // A window put away as an icon gets no drawing; the animation waits where it is.
    if (!trickFilm_ || !szintillation_ || trickFilm_->isMinimized() ||
        szintillation_->isMinimized())
        return;
    const AnimationState before = animation_;
    AnimationStep(animation_, trickFilm_->Picture(), szintillation_->Picture(), random_, penWidth_,
                  remain_->isChecked());
    // The pictures show only what the tick changed: the path drawn or erased, and its flash.
    const bool pathChanged = (before.AnimFrame == 0) != (animation_.AnimFrame == 0);
    const double setupRatio = trickFilm_->Picture().DevicePixelRatio();
    const double screenRatio = szintillation_->Picture().DevicePixelRatio();
    if (pathChanged) trickFilm_->ShowPicture(PathArea(animation_, setupRatio));
    // In the presentation mode the flash fades at every tick of its path.
    if (pathChanged || before.FlashShown != animation_.FlashShown ||
        (platform::Presentation::On() && animation_.FlashShown))
        szintillation_->ShowPicture(QRegion(FlashArea(before, screenRatio)) +
                                    FlashArea(animation_, screenRatio));
}

void TKestavoForm::RunSimulationBatch() {
    const BatchOutcome outcome = RunBatch(sim_, random_);
    SetStatus(Q(outcome.Status));
    // Stopped at the count limit: the button no longer says it would stop.
    if (outcome.MaximumReached) simulStartStop_->setText(Q(ContinueCaption));
    // Each batch ends with both plots redrawn, including the one that reaches the limit.
    RedrawPlots();
}

void TKestavoForm::RedrawPlots() {
    // Either plot can be missing, since the user may close one while the simulation goes on.
    if (graph_) graph_->Zeichne();
    if (form1_) form1_->Formresize();
}

// ---- Status and hints ----

void TKestavoForm::SetStatus(const QString& text, QRgb color) {
    label1_->setText(text);
    // The color is set with each text, so the red of a "calculating" message does not stay on the
    // next one.
    QPalette palette = label1_->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(color));
    label1_->setPalette(palette);
    // Long computations do not return to the event loop, so the label is painted now.
    label1_->repaint();
}

void TKestavoForm::SetTrajectoryHints(bool on) {
    for (const TrajectoryHint& h : TrajectoryHints) {
        // Found by object name on the speed panel. An empty text is what switches a hint off.
        QWidget* control = speedPanel_->findChild<QWidget*>(QString::fromLatin1(h.control));
        platform::SetHint(control, on ? QString::fromUtf8(h.hint) : QString(), true);
    }
}

// ---- Trajectory mode ----

void TKestavoForm::koordinatensystem() {
    if (mode_ != Mode::Trajectory || !berechnung_) return;
    // A switch of the presentation mode keeps what was drawn, through each new size it brings.
    if (keepTrajectories_ || berechnung_->DrawnInPresentation() != platform::Presentation::On())
        berechnung_->DrawCoordinatesKeepingDrawing(scrollBar1_->value(), scrollBar3_->value(), penWidth_);
    else
        berechnung_->DrawCoordinates(scrollBar1_->value(), scrollBar3_->value(), penWidth_);
}

void TKestavoForm::BitBtn3Click() {
    if (!berechnung_) return;
    SetTrajectoryHints(false);
    lastRun_ = SingleRun{scrollBar1_->value(), EnergyMeVOf(scrollBar2_->value()),
                         scrollBar9_->value(), view_.ZoomRange};
    BeginSingleRun(view_, scrollBar1_->value(), EnergyMeVOf(scrollBar2_->value()),
                   scrollBar9_->value());
    SetStatus(Q(CalculatingTrajectoryStatus), Red);
}

void TKestavoForm::BitBtn4Click() {
    if (!berechnung_) return;
    // The family takes over the trajectory: the run ends here.
    if (berechnung_->EndRun()) SetTrajectoryHints(true);
    platform::HourglassCursor hourglass;
    berechnung_->DrawFamily(EnergyMeVOf(scrollBar2_->value()), scrollBar9_->value(),
                            {penColor_, penWidth_}, [this](int impactParamFm) {
                                scrollBar1_->setValue(impactParamFm);
                                edit1_->repaint();
                                berechnung_->PlaceSource(scrollBar1_->value());
                                berechnung_->RadioProbe()->repaint();
                                SetStatus(Q(CalculatingTrajectoriesStatus), Red);
                            });
    SetStatus(Q(ReadyStatus));
}

void TKestavoForm::Zoom(double zoomRange) {
    // Set first, because the state of the buttons, the limits of the bar, the place of the source
    // and the coordinates below all follow from it.
    view_.ZoomRange = zoomRange;
    bitBtn1_->setEnabled(ZoomInEnabled(view_.ZoomRange));
    bitBtn2_->setEnabled(ZoomOutEnabled(view_.ZoomRange));
    scrollBar1_->setRange(-ImpactLimitFm(view_.ZoomRange), ImpactLimitFm(view_.ZoomRange));
    // A narrower range may push the position inward and run this handler by itself. If the
    // position stays, no signal comes, yet the source still has to be placed for the new scale.
    ScrollBar1Change();
    // Redraws the coordinates for the new scale, so trajectories drawn with the old one do not
    // stay in the picture.
    koordinatensystem();
}

void TKestavoForm::BitBtn1Click() {
    Zoom(ZoomedIn(view_.ZoomRange));
}

void TKestavoForm::BitBtn2Click() {
    Zoom(ZoomedOut(view_.ZoomRange));
}

void TKestavoForm::BitBtn5Click() {
    koordinatensystem();
}

void TKestavoForm::ScrollBar1Change() {
    // The caption follows the bar in any mode, while the source can be placed only when the
    // trajectory window exists.
    edit1_->setText(Q(ImpactCaption(scrollBar1_->value())));
    if (berechnung_) berechnung_->PlaceSource(scrollBar1_->value());
}

void TKestavoForm::ScrollBar2Change() {
    edit2_->setText(Q(EnergyCaption(scrollBar2_->value())));
}

void TKestavoForm::ScrollBar3Change() {
    const int radiusFm = scrollBar3_->value();
    if (mode_ != Mode::Trajectory || !berechnung_ || !berechnung_->ChangeCircleRadius(radiusFm))
        view_.CircleRadiusFm = radiusFm;
    edit3_->setText(Q(CircleCaption(radiusFm)));
}

void TKestavoForm::ScrollBar9Change() {
    // The charge goes into the state as soon as the bar moves, unlike the energy, which is read
    // from its bar when a run or a family begins.
    view_.Trajectory.ChargeZ = scrollBar9_->value();
    edit8_->setText(Q(ChargeNumberCaption(scrollBar9_->value())));
}

// ---- Animation mode ----

void TKestavoForm::SetAnimationButton(const QString& caption) {
    bitBtn6_->setText(caption);
    // The picture follows from the caption: StartCaption gets the start glyph, and whatever else
    // is shown gets the stop glyph.
    bitBtn6_->setIcon(
        GlyphIcon(caption == Q(StartCaption) ? KestavoGlyph::Start : KestavoGlyph::Stop));
}

void TKestavoForm::BitBtn6Click() {
    // The caption on the button tells ToggleAnimation which way to switch, and the caption it
    // returns goes back on the button. Text and run state therefore have to change together, as
    // they do in Trickfil1Click.
    SetAnimationButton(Q(ToggleAnimation(animation_, bitBtn6_->text().toStdString())));
    if (animation_.AnimationRunning && trickFilm_) {
        // Each start sets the pen of the setup picture again, so the path is red and solid
        // whatever was drawn there before.
        trickFilm_->Picture().SetPenColor(Red);
        trickFilm_->Picture().SetPenStyle(platform::PenStyle::Solid);
    }
}

void TKestavoForm::StepActivity(bool up) {
    // The next level is found from the text in the field. An empty result means no change, and
    // then both text and level stay; otherwise they change together, since the text is the
    // starting point of the next step.
    if (const auto change = SpinActivity(edit4_->text().toStdString(), up)) {
        edit4_->setText(Q(change->Text));
        animation_.ActivityLevel = change->Level;
    }
}

void TKestavoForm::SpinButton1UpClick() {
    StepActivity(true);
}

void TKestavoForm::SpinButton1DownClick() {
    StepActivity(false);
}

void TKestavoForm::RadioGroup1Click() {
    if (trickFilm_) {
        // Set before FormResize, so that what it draws replaces the pixels below and is not
        // combined with them.
        trickFilm_->Picture().SetPenMode(platform::PenMode::Copy);
        trickFilm_->FormResize();
    }
    if (szintillation_) {
        szintillation_->Picture().SetPenMode(platform::PenMode::Copy);
        szintillation_->FormResize();
    }
}

// ---- Simulation mode ----

void TKestavoForm::SimulStartStopClick() {
    const StartStopOutcome outcome = SimulStartStop(sim_, scrollBar6_->value());
    // The next count starts: what an erase took can no longer come back.
    if (!sim_.SimulationStopped) SetErasedRun(std::nullopt);
    simulStartStop_->setText(Q(outcome.Caption));
    simulStartStop_->setIcon(
        GlyphIcon(outcome.Caption == StopCaption ? KestavoGlyph::Stop : KestavoGlyph::Start));
    if (outcome.Status) SetStatus(Q(*outcome.Status));
}

void TKestavoForm::StopRunningSimulation() {
    // Goes through the same handler as a click, so flag, caption, glyph and status stay in step.
    // The commands of the Data menu call it first because their dialogs run an event loop, in
    // which the timer would go on counting while the user decides.
    if (!sim_.SimulationStopped) SimulStartStopClick();
}

void TKestavoForm::NeuClick() {
    // Taken before the erase, while SimChargeZ still holds the charge of the counts; erasing an
    // empty table keeps what an earlier erase can bring back.
    if (HoldsData(sim_)) SetErasedRun(CaptureErasedRun(sim_));
    EraseSimulation(sim_);
    simulStartStop_->setText(Q(StartCaption));
    simulStartStop_->setIcon(GlyphIcon(KestavoGlyph::Start));
    RedrawPlots();
    // The plots raised it to their first angle; after an erase it is 0 until a pair sum beats
    // the largest one seen.
    sim_.MaxHitAngle = 0;
    SetStatus(Q(erasedRun_ ? ErasedUndoStatus(*erasedRun_) : ErasedStatus));
}

void TKestavoForm::ScrollBar6Change() {
    if (ChargeChangeAsks(sim_, scrollBar6_->value())) {
        if (platform::YesNoBox(this, windowTitle(), BoxText(ChargeChangeQuestion)))
            NeuClick();
        else
            // Runs this handler again for the old position, which asks nothing.
            scrollBar6_->setValue(sim_.SimChargeZ);
    }
    // While hits are counted the caption stays with the charge they belong to; it follows the bar
    // only at a count of zero, which is also the case after the question was answered with Yes.
    if (sim_.SimulatedCount == 0) edit6_->setText(Q(ChargeCaption(scrollBar6_->value())));
    // The position as it stands now: a refused change is already undone.
    sim_.SimChargeZ = scrollBar6_->value();
}

void TKestavoForm::CheckBox1Click() {
    // Laden1Click sets the check box itself and looks after the bar and the caption; without this
    // return a load could ask a question or draw a new charge.
    if (sim_.LoadingFile) return;
    if (checkBox1_->isChecked()) {
        if (sim_.SimulatedCount != 0) {
            if (platform::YesNoBox(this, windowTitle(), BoxText(HiddenChargeQuestion))) {
                NeuClick();
            } else {
                // Unchecking runs this handler again. That inner call takes the else branch, shows
                // the bar and the charge and redraws the plots, so the outer one has nothing left
                // to do.
                checkBox1_->setChecked(false);
                return;
            }
        }
        if (sim_.SimulatedCount == 0) {
            // Drawn twice, the second value stands; each setting runs ScrollBar6Change, so
            // SimChargeZ holds the hidden charge.
            scrollBar6_->setValue(DrawHiddenCharge(random_));
            scrollBar6_->setValue(DrawHiddenCharge(random_));
            // The position of the bar would give the charge away.
            scrollBar6_->hide();
            // Has to follow the two settings above: at a count of zero, ScrollBar6Change writes
            // the charge drawn into this very field.
            edit6_->setText(Q(HiddenChargeCaption));
            sim_.ChargeKnown = 0;
        }
    } else {
        // Unchecking reveals the charge, which the hidden bar has kept as its position. The
        // counted hits stay.
        scrollBar6_->show();
        edit6_->setText(Q(ChargeCaption(scrollBar6_->value())));
        sim_.ChargeKnown = 1;
    }
    RedrawPlots();
}

// ---- Data menu ----

void TKestavoForm::ShowInformation(const std::string& text) {
    platform::InformationBox(this, windowTitle(), BoxText(text));
}

void TKestavoForm::StoreIntoBank(int bankNumber) {
    StopRunningSimulation();
    QAction* item = bankNumber == 1 ? spektrum1Leer1_ : spektrum2leer1_;
    const BankTexts& texts = TextsOfBank(bankNumber);
    if (StoreAsks(bankNumber, item->text().toStdString())) {
        btnBottomDlg_->SetBank(Q(texts.QuestionBank), Q(texts.QuestionWarning));
        if (platform::ExecDialog(btnBottomDlg_) != QDialog::Accepted) return;
    }
    MemoryBank& bank = bankNumber == 1 ? bank1_ : bank2_;
    const StoreOutcome outcome = StoreBank(bankNumber, bank, sim_, scrollBar6_->value());
    item->setText(WithBankMnemonic(outcome.MenuCaption));
    ShowInformation(outcome.Message);
}

void TKestavoForm::Spektrum1Leer1Click() {
    StoreIntoBank(1);
}

void TKestavoForm::Spektrum2leer1Click() {
    StoreIntoBank(2);
}

void TKestavoForm::Spektrenteilen1Click() {
    StopRunningSimulation();
    const ComparisonOutcome outcome = CompareBanks(bank1_, bank2_, comparison_);
    if (!outcome.ShowDialog) {
        ShowInformation(EmptyBanksMessage);
        return;
    }
    ergebnisdialog_->ShowOutcome(outcome);
    platform::ExecDialog(ergebnisdialog_);
}

void TKestavoForm::Speichern1Click() {
    StopRunningSimulation();
    const QString path = platform::SaveFileName(this, DataFileFilter(), Q(DataFileExtension));
    if (path.isEmpty()) return;
    const std::string text = FormatDataFile(CaptureSimulationData(sim_, scrollBar6_->value()));
    QString error;
    if (!platform::WriteFileAtomically(path, QByteArray::fromStdString(text), &error)) {
        platform::ErrorBox(this, QStringLiteral("The data could not be saved to \"%1\": %2")
                                     .arg(QDir::toNativeSeparators(path), error));
        return;
    }
    platform::RememberFileFolder(path);
    ShowInformation(DataFileSavedMessage);
}

void TKestavoForm::Laden1Click() {
    StopRunningSimulation();
    const QString path = platform::OpenFileName(this, DataFileFilter(), Q(DataFileExtension));
    if (path.isEmpty()) return;
    const auto refuse = [this, &path](const QString& why) {
        platform::ErrorBox(this, QStringLiteral("The file \"%1\" was not loaded, nothing was "
                                                "changed: %2.")
                                     .arg(QDir::toNativeSeparators(path), why));
    };
    // One byte more than a proper file may have: a larger file is refused unread.
    QByteArray bytes;
    QString error;
    if (!platform::ReadRegularFile(path, static_cast<qint64>(DataFileMaxBytes) + 1, &bytes,
                                   &error)) {
        refuse(error);
        return;
    }
    const DataFileReading reading =
        ParseDataFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!reading.Ok()) {
        refuse(Q(reading.Error.Text));
        return;
    }
    platform::RememberFileFolder(path);
    // The charge controls ask nothing and erase nothing while the file's values go in.
    sim_.LoadingFile = true;
    SetErasedRun(std::nullopt);
    const int position = ApplySimulationData(sim_, *reading.Data);
    scrollBar6_->setValue(position);
    sim_.SimChargeZ = scrollBar6_->value();
    ShowChargeControls();
    SetStatus(Q(CountStatusText(sim_)));
    RedrawPlots();
    sim_.LoadingFile = false;
    ShowInformation(DataFileLoadedMessage);
}

// ---- Tables, pictures and the undo of an erase ----

void TKestavoForm::ShowChargeControls() {
    if (sim_.ChargeKnown == 0) {
        edit6_->setText(Q(HiddenChargeCaption));
        scrollBar6_->hide();
        checkBox1_->setChecked(true);
    } else {
        scrollBar6_->show();
        edit6_->setText(Q(ChargeCaption(scrollBar6_->value())));
        checkBox1_->setChecked(false);
    }
}

void TKestavoForm::SetErasedRun(std::optional<ErasedRun> run) {
    erasedRun_ = std::move(run);
    undoItem_->setEnabled(erasedRun_.has_value());
}

void TKestavoForm::UndoEraseClick() {
    if (!erasedRun_ || mode_ != Mode::Simulation) return;
    const ErasedRun run = *erasedRun_;
    SetErasedRun(std::nullopt);
    // The charge controls go back as a load sets them: nothing asks, nothing erases.
    sim_.LoadingFile = true;
    RestoreErasedRun(sim_, run);
    scrollBar6_->setValue(run.SimChargeZ);
    sim_.SimChargeZ = run.SimChargeZ;
    ShowChargeControls();
    simulStartStop_->setText(Q(sim_.SimulatedCount > 0 ? ContinueCaption : StartCaption));
    simulStartStop_->setIcon(GlyphIcon(KestavoGlyph::Start));
    SetStatus(Q(CountStatusText(sim_)));
    RedrawPlots();
    sim_.LoadingFile = false;
}

QString TKestavoForm::OfferedCountsName() const {
    return Q(platform::ExportFileName("Kestavo", "counts", CountsStateText(sim_), "csv"));
}

void TKestavoForm::ExportCountsClick() {
    StopRunningSimulation();
    platform::SaveTextAs(this, QStringLiteral("Comma-separated table|*.csv"), QStringLiteral("csv"),
                         OfferedCountsName(),
                         QByteArray::fromStdString(FormatCountsCsv(sim_, scrollBar6_->value())));
}

void TKestavoForm::ExportBank(int bankNumber) {
    StopRunningSimulation();
    const MemoryBank& bank = bankNumber == 1 ? bank1_ : bank2_;
    if (bank.Empty()) {
        platform::InformationBox(
            this, windowTitle(),
            QStringLiteral("Memory bank %1 does not contain any data yet.").arg(bankNumber));
        return;
    }
    const std::string charge = bank.ChargeKnown ? "Z=" + std::to_string(bank.Values[180])
                                                : std::string("Z hidden");
    platform::SaveTextAs(
        this, QStringLiteral("Comma-separated table|*.csv"), QStringLiteral("csv"),
        Q(platform::ExportFileName("Kestavo", "memory " + std::to_string(bankNumber),
                                   charge + " n=" + std::to_string(bank.Values[0]), "csv")),
        QByteArray::fromStdString(FormatBankCsv(bank, bankNumber)));
}

void TKestavoForm::ExportBank1Click() {
    ExportBank(1);
}

void TKestavoForm::ExportBank2Click() {
    ExportBank(2);
}

void TKestavoForm::ExportTrajectoryClick() {
    if (!lastRun_) {
        platform::InformationBox(this, windowTitle(),
                                 QStringLiteral("No single trajectory has been run yet."));
        return;
    }
    const SingleRun& run = *lastRun_;
    const std::string state = "b=" + std::to_string(run.ImpactParamFm) + "fm E=" +
                              platform::FormatFixed(run.EnergyMeV, 0, 1) + "MeV Z=" +
                              std::to_string(run.ChargeZ);
    platform::SaveTextAs(this, QStringLiteral("Comma-separated table|*.csv"), QStringLiteral("csv"),
                         Q(platform::ExportFileName("Kestavo", "trajectory", state, "csv")),
                         QByteArray::fromStdString(FormatTrajectoryCsv(
                             run.ImpactParamFm, run.EnergyMeV, run.ChargeZ, run.ZoomRange)));
}

void TKestavoForm::SavePictureClick() {
    platform::SavePictureAs(platform::ActivePictureWindow(mdiArea_));
}

void TKestavoForm::CopyPictureClick() {
    platform::CopyPicture(platform::ActivePictureWindow(mdiArea_));
}

} // namespace kestavo

// MainForm: Tamrin's main window with the state panel, orbit view, term scheme and spectrum.
#include "tamrin/ui/MainForm.h"
#include "tamrin/ui/MainFormTables.h"

#include "ControlTable.h"
#include "DrawnIcon.h"
#include "EditField.h"
#include "FrameTiming.h"
#include "ExportText.h"
#include "FigureOverlay.h"
#include "Fonts.h"
#include "HelpViewer.h"
#include "Hints.h"
#include "MainWindowKit.h"
#include "Presentation.h"
#include "PresentationGrowth.h"
#include "Numbers.h"
#include "PictureBox.h"
#include "PictureExport.h"
#include "Printing.h"
#include "Services.h"
#include "ShapeControl.h"
#include "SpinButton.h"
#include "tamrin/core/LinesExport.h"
#include "tamrin/core/MainTexts.h"
#include "tamrin/paint/Glyphs.h"
#include "tamrin/paint/OrbitPicture.h"
#include "tamrin/paint/TermAndLinePictures.h"
#include "tamrin/ui/About.h"
#include "tamrin/ui/Uhr.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace tamrin {

namespace {

constexpr int kTitlePanelHeight = 17;
constexpr int kScrollBarHeight = 17;
constexpr int kSpeedButtonSide = 25;
const QColor kButtonFace(192, 192, 192);
const QColor kTitleBlue(0, 0, 255);

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QFont FieldFontOf(FieldFont font) {
    switch (font) {
    case FieldFont::Arial10:
        // The handlers set name and size; the field stays bold.
        return platform::MakeFont(QStringLiteral("Arial"), 10, true);
    case FieldFont::Symbol13:
        return platform::MakeFont(QStringLiteral("Symbol"), 13, true);
    case FieldFont::Design:
        break;
    }
    // Reached by Design, which leaves the switch: the face and pixel size the fields are built
    // with.
    return platform::MakePixelFont(QStringLiteral("Arial"), 13, true);
}

// Writes a field from code without running its change handler, at the font of its kind grown
// as its panel grew in the presentation mode (less than the text on a narrow screen).
void WriteField(platform::EditField* field, const std::string& text, FieldFont font,
                double growth) {
    const QSignalBlocker blocker(field);
    QFont wanted = FieldFontOf(font);
    if (growth > 1.0) wanted = platform::GrownFont(wanted, growth);
    if (field->font() != wanted) field->setFont(wanted);
    const QString value = Text(text);
    // The same text is not written again, so the cursor of a field being typed into stays.
    if (field->text() != value) field->setText(value);
}

QRect RectOf(const Box& box) {
    return {box.left, box.top, box.width, box.height};
}

// White with a black frame: the picture of an image before anything is drawn into it.
void ClearPicture(platform::Canvas& picture, int width, int height) {
    // The size comes first because the frame is drawn from the picture's own width and height. Pen
    // and brush are set in full, since an earlier drawing may have left other values in the
    // canvas.
    picture.SetSize(width, height);
    picture.SetPenMode(platform::PenMode::Copy);
    picture.SetPenStyle(platform::PenStyle::Solid);
    picture.SetPenWidth(1);
    picture.SetBrushStyle(platform::BrushStyle::Solid);
    picture.SetBrushColor(0xffffffffu);
    picture.SetPenColor(0xff000000u);
    picture.Rectangle(0, 0, picture.Width(), picture.Height());
}

// The views' captions: white on blue (8.6:1), with the pictures' large text in the
// presentation mode and a bar high enough for it.
QFont TitleFont() {
    QFont font = platform::MakePixelFont(QStringLiteral("Arial"), 13, true);
    if (platform::Presentation::On())
        font.setPixelSize(
            std::max(font.pixelSize(), platform::Presentation::TextPixelSize(font.family(), true)));
    return font;
}

int TitleHeight(const QFont& font) {
    if (!platform::Presentation::On()) return kTitlePanelHeight;
    return std::max(kTitlePanelHeight, QFontMetrics(font).height() + 4);
}

} // namespace

TTamrin::TTamrin(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Tamrin"));
    setWindowTitle(Text(WindowCaption(OrbitModel::Elliptic)));
    setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 8));
    setContextMenuPolicy(Qt::PreventContextMenu);
    resize(800, 600);

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("Client"));
    // The button face for the surface only: fields keep their white base.
    QPalette face = client_->palette();
    face.setColor(QPalette::Window, kButtonFace);
    client_->setPalette(face);
    client_->setAutoFillBackground(true);
    client_->installEventFilter(this);
    setCentralWidget(client_);

    BuildMenus();
    BuildControls();
    BuildLowerArea();
    SetTabOrder();

    uhr_ = new TStopuhr(this);
    // The stopwatch stands over the pictures: the mode's key works there too.
    uhr_->addAction(presentation_);
    aboutBox_ = new TAboutBox(this);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(100);
    timer2_ = new QTimer(this);
    timer2_->setObjectName(QStringLiteral("Timer2"));
    timer2_->setInterval(500);

    FormCreate();
    ConnectHandlers();
}

TTamrin::~TTamrin() = default;

void TTamrin::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    const platform::MenuItems m = platform::BuildMenus(bar, this, MenuRows);
    tamrin1_ = m.Item(QStringLiteral("Tamrin1"));
    sommerfeld1_ = m.Item(QStringLiteral("Sommerfeld1"));
    const char* const series[] = {"Lyman1", "Balmer1", "Paschen1", "Brackett1", "Pfund1"};
    for (int i = 0; i < 5; ++i) seriesItems_[i] = m.Item(QString::fromLatin1(series[i]));
    optionsMenu_ = m.Menu(QStringLiteral("Optionen1"));
    mitbewegungdesKerns1_ = m.Item(QStringLiteral("MitbewegungdesKerns1"));
    auswahlregeln1_ = m.Item(QStringLiteral("Auswahlregeln1"));
    n1_ = m.Item(QStringLiteral("N1"));
    presentation_ = platform::AddPresentationItem(optionsMenu_);
}

void TTamrin::BuildControls() {
    // Places of the top panel as designed; the lower area is placed at start.
    const platform::Controls c = platform::BuildControls(client_, MainFormRows);
    speedPanel_ = c.Widget(QStringLiteral("SpeedPanel"));
    statusBar_ = c.Widget(QStringLiteral("StatusBar"));
    for (auto* panel : {speedPanel_, statusBar_}) {
        auto* frame = static_cast<QFrame*>(panel);
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame->setLineWidth(1);
    }
    statuslabel_ = c.Get<QLabel>(QStringLiteral("statuslabel"));
    aktquantenzahl_ = c.Get<platform::EditField>(QStringLiteral("Aktquantenzahl"));
    edit1_ = c.Get<platform::EditField>(QStringLiteral("Edit1"));
    edit2_ = c.Get<platform::EditField>(QStringLiteral("Edit2"));
    edit4_ = c.Get<platform::EditField>(QStringLiteral("Edit4"));
    edit5_ = c.Get<platform::EditField>(QStringLiteral("Edit5"));
    label5_ = c.Get<QLabel>(QStringLiteral("Label5"));
    label6_ = c.Get<QLabel>(QStringLiteral("Label6"));
    label7_ = c.Get<QLabel>(QStringLiteral("Label7"));
    label8_ = c.Get<QLabel>(QStringLiteral("Label8"));
    spinButton1_ = c.Get<platform::SpinButton>(QStringLiteral("SpinButton1"));
    spinButton2_ = c.Get<platform::SpinButton>(QStringLiteral("SpinButton2"));
    checkBox1_ = c.Get<QCheckBox>(QStringLiteral("CheckBox1"));
    massStabBar_ = c.Get<QScrollBar>(QStringLiteral("MassStabBar"));

    // The arrows cover the right end of their fields; the text keeps clear of them.
    for (auto* field : {edit4_, edit5_})
        field->setTextMargins(0, 0, 11, 0);
    spinButton1_->SetSubject(QStringLiteral("n'"));
    spinButton2_->SetSubject(QStringLiteral("l'"));
    spinButton1_->AttachField(edit4_);
    spinButton2_->AttachField(edit5_);
    spinButton1_->raise();
    spinButton2_->raise();
    for (auto* field : {aktquantenzahl_, edit1_, edit2_, edit4_, edit5_}) {
        QPalette palette = field->palette();
        palette.setColor(QPalette::Text, Qt::black);
        field->setPalette(palette);
    }

    massStabBar_->setRange(MassStabMin, MassStabMax);
    massStabBar_->setPageStep(10);
    massStabBar_->setSingleStep(1);
    massStabBar_->setValue(30);
    for (const char* name : {"Edit3", "Edit2", "MassStabBar"})
        c.Widget(QString::fromLatin1(name))->raise();

    photon_ = new QToolButton(speedPanel_);
    photon_->setObjectName(QStringLiteral("Photon"));
    photon_->setText(QStringLiteral("Photon"));
    photon_->setGeometry(256, 10, 61, 51);
    photon_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    photon_->setIcon(platform::DrawnIcon(PaintPhotonGlyph));
    photon_->setIconSize(QSize(44, 26));
    // A click takes the focus like a push button, so the field being typed into is left (and
    // limited) before the launch.
    photon_->setFocusPolicy(Qt::StrongFocus);
    photon_->setAccessibleName(QStringLiteral("Photon"));
    photon_->setAccessibleDescription(
        QStringLiteral("Carries out the transition to the new state"));
    photon_->setEnabled(false);
    // Both panels, complete now, grow with the presentation mode's text.
    platform::GrowWithPresentation(speedPanel_);
    platform::GrowWithPresentation(statusBar_);
}

void TTamrin::BuildLowerArea() {
    const QFont titleFont = TitleFont();
    auto title = [&](const char* name, const char* caption) {
        auto* panel = new QLabel(QString::fromLatin1(caption), client_);
        panel->setObjectName(QString::fromLatin1(name));
        panel->setAlignment(Qt::AlignCenter);
        panel->setFont(titleFont);
        panel->setAutoFillBackground(true);
        QPalette blue = panel->palette();
        blue.setColor(QPalette::Window, kTitleBlue);
        blue.setColor(QPalette::WindowText, Qt::white);
        panel->setPalette(blue);
        panel->resize(0, TitleHeight(titleFont));
        return panel;
    };
    auto image = [&](const char* name, platform::Canvas* picture, const char* spoken,
                     const char* description) {
        auto* box = new platform::PictureBox(picture, client_);
        box->setObjectName(QString::fromLatin1(name));
        box->setAccessibleName(QString::fromLatin1(spoken));
        box->setAccessibleDescription(QString::fromLatin1(description));
        platform::AddPictureMenu(box, [this, box] { return OfferedPictureFileName(box); });
        // A click makes it the picture Save and Copy act on.
        connect(box, &platform::PictureBox::Click, this, [this, box] { activePicture_ = box; });
        return box;
    };
    auto scrollBar = [&](const char* name, const char* spoken) {
        auto* bar = new QScrollBar(Qt::Horizontal, client_);
        bar->setObjectName(QString::fromLatin1(name));
        bar->setAccessibleName(QString::fromLatin1(spoken));
        // Reachable with Tab; a click leaves the focus where it was.
        bar->setFocusPolicy(Qt::TabFocus);
        bar->resize(0, kScrollBarHeight);
        // Thick, with large arrows, as the panel's own scroll bar in the presentation mode.
        platform::GrowLikePanel(bar, speedPanel_);
        return bar;
    };
    auto zoomButton = [&](const char* name, MagnifierSign sign, const char* spoken) {
        auto* button = new QToolButton(client_);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoRaise(true);
        button->setIcon(platform::DrawnIcon([sign](QPainter& painter, const QRectF& box) {
            PaintMagnifierGlyph(painter, box, sign);
        }));
        button->setIconSize(QSize(kSpeedButtonSide - 4, kSpeedButtonSide - 4));
        button->setAccessibleName(QString::fromLatin1(spoken));
        button->setToolTip(QString::fromLatin1(spoken));
        button->setFocusPolicy(Qt::TabFocus);
        button->resize(kSpeedButtonSide, kSpeedButtonSide);
        return button;
    };

    panel3_ = title("Panel3", "Animation");
    image1_ = image("Image1", &image1Picture_, "Orbit animation",
                    "The orbits of the shells around the nucleus and the moving electron");
    panel4_ = title("Panel4", "Term Scheme");
    image2_ = image("Image2", &image2Picture_, "Term scheme",
                    "The energy levels of hydrogen and the lines of the spectral series");
    scrollBar1_ = scrollBar("ScrollBar1", "Scroll the term scheme");
    scrollBar1_->setPageStep(70);
    scrollBar1_->setSingleStep(5);
    panel6_ = title("Panel6", "Lines Spectrum");
    image3_ = image("Image3", &image3Picture_, "Line spectrum",
                    "The lines of the five series; the hint tells the wavelength under the mouse");
    image3_->setCursor(Qt::CrossCursor);
    ConnectScreenRatios();
    speedButton1_ = zoomButton("SpeedButton1", MagnifierSign::Plus, "Zoom in the spectrum");
    speedButton2_ = zoomButton("SpeedButton2", MagnifierSign::Minus, "Zoom out the spectrum");
    scrollBar2_ = scrollBar("ScrollBar2", "Scroll the line spectrum");
    scrollBar2_->setPageStep(50);
    scrollBar2_->setRange(0, 7500);
    scrollBar2_->setValue(7400);

    const auto disc = [](const QColor& color) {
        return platform::ShapeControl::Look{platform::ShapeControl::Figure::Ellipse, color, 1,
                                            color};
    };
    atomkern_ = new platform::ShapeControl(QStringLiteral("Atomkern"), disc(Qt::red), client_);
    atomkern_->resize(12, 12);
    platform::SetHint(atomkern_, QStringLiteral("nucleus, charge 1e"), true);
    elektron_ = new platform::ShapeControl(QStringLiteral("Elektron"), disc(Qt::blue), client_);
    elektron_->resize(6, 6);
    platform::SetHint(elektron_, QStringLiteral("elektron"), true);

    // Hidden until the layout at start has placed them.
    for (QWidget* w :
         std::initializer_list<QWidget*>{panel3_, image1_, panel4_, image2_, scrollBar1_, panel6_,
                                         image3_, scrollBar2_, atomkern_, elektron_})
        w->hide();

    // Last, so that it lies over every control.
    overlay_ = new platform::FigureOverlay(client_);
}

void TTamrin::SetTabOrder() {
    // Left to right along the panel, then the lower area; the focus starts in n'.
    const QList<QWidget*> order = {aktquantenzahl_,
                                   edit1_,
                                   edit4_,
                                   spinButton1_->UpButton(),
                                   spinButton1_->DownButton(),
                                   checkBox1_,
                                   edit5_,
                                   spinButton2_->UpButton(),
                                   spinButton2_->DownButton(),
                                   photon_,
                                   edit2_,
                                   massStabBar_,
                                   scrollBar1_,
                                   speedButton1_,
                                   speedButton2_,
                                   scrollBar2_};
    // Each call puts the second widget behind the first, so the pairs are linked from front to
    // back. The last pair is (n - 2, n - 1), hence the bound i + 1.
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void TTamrin::ConnectHandlers() {
    using platform::EditField;
    connect(edit4_, &EditField::Change, this, &TTamrin::Edit4Change);
    connect(edit4_, &EditField::Exit, this, &TTamrin::Edit4exit);
    connect(edit5_, &EditField::Change, this, &TTamrin::Edit5Change);
    connect(edit5_, &EditField::Exit, this, &TTamrin::Edit5Exit);
    connect(spinButton1_, &platform::SpinButton::UpClick, this, &TTamrin::SpinEdit2Change1);
    connect(spinButton1_, &platform::SpinButton::DownClick, this, &TTamrin::SpinEdit2Change2);
    connect(spinButton2_, &platform::SpinButton::UpClick, this, &TTamrin::SpinButton2UpClick);
    connect(spinButton2_, &platform::SpinButton::DownClick, this, &TTamrin::SpinButton2DownClick);
    // The panel machine runs the box's cascades itself; code writes it with signals blocked.
    connect(checkBox1_, &QCheckBox::toggled, this, &TTamrin::CheckBox1Click);
    connect(photon_, &QToolButton::clicked, this, &TTamrin::PhotonClick);
    // valueChanged: moving the position, the minimum or the maximum runs the handler exactly
    // when the position changed.
    connect(massStabBar_, &QScrollBar::valueChanged, this, &TTamrin::MassStabBarChange);
    // Another text size and line width: the pictures are drawn again at them. The spectrum's
    // height and the term scheme's margins follow the text: laid out again, queued, once the
    // controls the layout reads (the zoom buttons) have their new sizes.
    connect(&platform::Presentation::Instance(), &platform::Presentation::Changed, this, [this] {
        if (laidOut_) LayOutAgain();
        // The fields' fonts of their present kind, grown or not.
        WriteView();
        FormResize();
        RepaintAll();
    }, Qt::QueuedConnection);
    connect(scrollBar1_, &QScrollBar::valueChanged, this, &TTamrin::ScrollBar1Change);
    connect(scrollBar2_, &QScrollBar::valueChanged, this, &TTamrin::ScrollBar2Change);
    connect(speedButton1_, &QToolButton::clicked, this, &TTamrin::SpeedButton1Click);
    connect(speedButton2_, &QToolButton::clicked, this, &TTamrin::SpeedButton2Click);
    connect(timer1_, &QTimer::timeout, this, &TTamrin::Timer1Timer);
    connect(timer2_, &QTimer::timeout, this, &TTamrin::Timer2Timer);
}

// ---- Start-up ----

void TTamrin::FormCreate() {
    // Fresh values for flight, motion, panel and zoom, assigned while no handler is connected yet.
    flight_ = PhotonFlight{};
    motion_ = OrbitMotion{};
    entry_ = StateEntry{};
    seriesLevel_ = 1;
    zoom_ = SpectrumZoom{};
    // The clock gives each start another seed, so the random choices in a launch differ from run
    // to run. The conversion to the unsigned seed type is well defined even if the count does not
    // fit.
    const auto seed = std::chrono::system_clock::now().time_since_epoch().count();
    random_.seed(static_cast<std::mt19937::result_type>(seed));
}

// Brings the window up in a fixed order: size, layout, bitmaps, model, timers. Later steps read
// what earlier ones set, above all layout_ and laidOut_.
void TTamrin::ShowAtStart() {
    platform::ShowMainWindowMaximized(this);
    // Makes the main window's layout give client_ its size now instead of at a later event;
    // LayOutLowerArea reads that size next.
    layout()->activate();
    // Differs from the 30 set in BuildControls, so valueChanged fires and MassStabBarChange fills
    // the half-width field. Its call of Bahnen returns at once, as laidOut_ is still false.
    massStabBar_->setValue(40);
    LayOutLowerArea();
    FormResize();
    StatusLabeluber();
    // Must follow LayOutLowerArea: it returns without drawing while laidOut_ is false.
    BitMapsKonstruieren();
    // The program starts with the circular model although menu and caption were built for the
    // elliptic one. This call also fills the panel for the first time through WriteView.
    Tamrin1Click();
    timer1_->start();
    timer2_->start();
    edit4_->setFocus(Qt::OtherFocusReason);
}

void TTamrin::PlaceEdges() {
    // In the presentation mode the panels are as much higher as they have grown.
    const int top = platform::GrownHeight(speedPanel_, kSpeedPanelHeight);
    const int bottom = platform::GrownHeight(statusBar_, kStatusBarHeight);
    speedPanel_->setGeometry(0, 0, client_->width(), top);
    statusBar_->setGeometry(0, client_->height() - bottom, client_->width(), bottom);
    statuslabel_->resize(std::max(client_->width() - 8, 0), statuslabel_->height());
}

void TTamrin::LayOutLowerArea() {
    PlaceEdges();
    // Captions and zoom buttons grow with the presentation mode's text, the buttons only as far
    // as the spectrum's height holds both: the term scheme keeps its rows. The scroll bars grow
    // as the panel's did.
    const QFont titleFont = TitleFont();
    for (QLabel* title : {panel3_, panel4_, panel6_}) {
        if (title->font() != titleFont) title->setFont(titleFont);
        title->resize(title->width(), TitleHeight(titleFont));
    }
    const int textSide = static_cast<int>(
        std::lround(kSpeedButtonSide * platform::Presentation::TextScale()));
    const int buttonSide =
        std::max(kSpeedButtonSide, std::min(textSide, SpectrumMinHeight() / 2));
    for (QToolButton* button : {speedButton1_, speedButton2_}) {
        button->resize(buttonSide, buttonSide);
        button->setIconSize(QSize(buttonSide - 4, buttonSide - 4));
    }
    const int barHeight = platform::GrownHeight(speedPanel_, kScrollBarHeight);
    for (QScrollBar* bar : {scrollBar1_, scrollBar2_})
        bar->resize(bar->width(), barHeight);
    LayoutInput in;
    in.clientWidth = client_->width();
    in.clientHeight = client_->height();
    in.speedPanelHeight = platform::GrownHeight(speedPanel_, kSpeedPanelHeight);
    in.statusBarHeight = platform::GrownHeight(statusBar_, kStatusBarHeight);
    in.panel3Height = panel3_->height();
    in.panel4Height = panel4_->height();
    in.panel6Height = panel6_->height();
    in.scrollBar1Height = scrollBar1_->height();
    in.scrollBar2Height = scrollBar2_->height();
    in.speedButtonWidth = speedButton1_->width();
    in.speedButtonHeight = speedButton2_->height();
    in.image3MinHeight = SpectrumMinHeight();
    layout_ = ComputeLowerLayout(in);

    panel3_->setGeometry(RectOf(layout_.panel3));
    image1_->setGeometry(RectOf(layout_.image1));
    panel4_->setGeometry(RectOf(layout_.panel4));
    image2_->setGeometry(RectOf(layout_.image2));
    scrollBar1_->setGeometry(RectOf(layout_.scrollBar1));
    panel6_->setGeometry(RectOf(layout_.panel6));
    image3_->setGeometry(RectOf(layout_.image3));
    speedButton1_->setGeometry(RectOf(layout_.speedButton1));
    speedButton2_->setGeometry(RectOf(layout_.speedButton2));
    scrollBar2_->setGeometry(RectOf(layout_.scrollBar2));

    FitPicturesToScreen();
    scrollBar1_->setMaximum(
        TermScrollMax(TermPictureWidth(layout_.image2.width), layout_.image2.width));
    scrollBar2_->setMaximum(SpectrumScrollMax(zoom_.width, layout_.image3.width));
    for (QWidget* w :
         std::initializer_list<QWidget*>{panel3_, image1_, panel4_, image2_, scrollBar1_, panel6_,
                                         image3_, scrollBar2_, atomkern_, elektron_})
        w->show();
    laidOut_ = true;
    laidOutClientSize_ = client_->size();
    Bahnen();
}

void TTamrin::FitPicturesToScreen() {
    // A bitmap gets the pixel ratio of the view it is shown in, so the columns cut out of it fit
    // that view. The bitmaps' sizes are left to PaintTermScheme and PaintSpectrum.
    image1Picture_.SetDevicePixelRatio(image1_->ScreenRatio());
    for (platform::Canvas* picture : {&image2Picture_, &termBitmap_})
        picture->SetDevicePixelRatio(image2_->ScreenRatio());
    for (platform::Canvas* picture : {&image3Picture_, &spectrumBitmap_})
        picture->SetDevicePixelRatio(image3_->ScreenRatio());
    // The orbit picture is the square view; the two others only need what their views show.
    ClearPicture(image1Picture_, layout_.image1.width, layout_.image1.width);
    ClearPicture(image2Picture_, layout_.image2.width, layout_.image2.height);
    ClearPicture(image3Picture_, layout_.image3.width, layout_.image3.height);
}

// There are two ways to a sharp picture. The signals repaint the window's own canvases when the
// screen's ratio changes; the SetRedrawAt functions draw the same content into a foreign canvas,
// such as that of a print.
void TTamrin::ConnectScreenRatios() {
    connect(image1_, &platform::PictureBox::DevicePixelRatioChanged, this,
            &TTamrin::Image1RatioChanged);
    connect(image2_, &platform::PictureBox::DevicePixelRatioChanged, this,
            &TTamrin::Image2RatioChanged);
    connect(image3_, &platform::PictureBox::DevicePixelRatioChanged, this,
            &TTamrin::Image3RatioChanged);
    // Uses the values Bahnen last drew with and not the live state, so the redraw repeats what the
    // screen shows.
    image1_->SetRedrawAt([this](platform::Canvas& target) {
        PaintOrbitPicture(target, layout_.image1, drawnScalePosition_, drawnN_, drawnModel_);
    });
    // termViewPosition_ and not the bar's value: after a change of series the bar may stand at 300
    // while the view still shows the picture from 0.
    image2_->SetRedrawAt([this](platform::Canvas& target) {
        PaintTermView(target, layout_.image2.width, layout_.image2.height, seriesLevel_,
                      termViewPosition_);
    });
    // Drawn straight into the print: the whole spectrum at a printer's ratio would be a bitmap
    // of tens of thousands of columns.
    image3_->SetRedrawAt([this](platform::Canvas& target) {
        PaintSpectrumView(target, zoom_.width, layout_.image3.width, layout_.image3.height,
                          zoom_.scale, scrollBar2_->value());
    });
}

void TTamrin::Image1RatioChanged() {
    // The ratio may change before the layout at start, when layout_ holds no sizes to draw with.
    if (!laidOut_) return;
    image1Picture_.SetDevicePixelRatio(image1_->ScreenRatio());
    // Not through Bahnen, which would take the current state. The sizes in the window stay the
    // same, so view_, nucleus and electron need no update.
    PaintOrbitPicture(image1Picture_, layout_.image1, drawnScalePosition_, drawnN_, drawnModel_);
    image1_->update();
}

void TTamrin::Image2RatioChanged() {
    if (!laidOut_) return;
    for (platform::Canvas* picture : {&image2Picture_, &termBitmap_})
        picture->SetDevicePixelRatio(image2_->ScreenRatio());
    PaintTermScheme(termBitmap_, layout_.image2.width, layout_.image2.height, seriesLevel_);
    ShowTermPicture();
    image2_->update();
}

void TTamrin::Image3RatioChanged() {
    if (!laidOut_) return;
    for (platform::Canvas* picture : {&image3Picture_, &spectrumBitmap_})
        picture->SetDevicePixelRatio(image3_->ScreenRatio());
    // Repaints the spectrum bitmap and, through ScrollBar2Change, the view as well.
    Bild3();
}

void TTamrin::LayOutAgainIfMaximized() {
    if (!laidOut_ || !isMaximized() || client_->size() == laidOutClientSize_) return;
    LayOutAgain();
}

void TTamrin::LayOutAgain() {
    FinishFlightNow();
    // A view scrolled to its end stays at its end; a shorter range would otherwise keep it
    // short of the end when the old size comes back.
    const bool termAtEnd = scrollBar1_->value() == scrollBar1_->maximum();
    const bool spectrumAtEnd = scrollBar2_->value() == scrollBar2_->maximum();
    LayOutLowerArea();
    BitMapsKonstruieren();
    if (spectrumAtEnd) scrollBar2_->setValue(scrollBar2_->maximum());
    if (termAtEnd) scrollBar1_->setValue(scrollBar1_->maximum());
    ScrollBar1Change();
    MassStabBarChange();
}

bool TTamrin::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_) {
        if (event->type() == QEvent::Resize) {
            PlaceEdges();
            // The client changes without the window too: a menu bar in a larger font.
            LayOutAgainIfMaximized();
        } else if (event->type() == QEvent::MouseButtonRelease &&
                   static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            FormClick();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TTamrin::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    LayOutAgainIfMaximized();
    FormResize();
}

void TTamrin::closeEvent(QCloseEvent* event) {
    // Stopped first, so that no tick draws for a closed window. The stopwatch is a window of its
    // own and has to be hidden separately.
    timer1_->stop();
    timer2_->stop();
    uhr_->hide();
    QMainWindow::closeEvent(event);
}

void TTamrin::FormResize() {
    Bahnen();
}

void TTamrin::FormClick() {
    // A repaint keeps the figures of a running flight: they are toggled on every tick.
    if (!flight_.InFlight) overlay_->Clear();
    client_->update();
}

// Unlike FormClick, this clears the figures without asking whether a flight is running;
// Timer1Timer calls it at the end of one.
void TTamrin::RepaintAll() {
    overlay_->Clear();
    client_->update();
}

// ---- Menu commands ----

void TTamrin::Druckereinrichten1Click() {
    platform::PrinterSetupDialog(this);
}

void TTamrin::Drucken1Click() {
    // The client area: the state panel and the three pictures, without the menu bar.
    const OrbitState& state = State();
    platform::PrintWindow(this, platform::ClientAreaBelowMenu(this),
                          QStringLiteral("n=%1 k=%2").arg(state.CurrentN).arg(state.CurrentK));
}

platform::PictureBox* TTamrin::ActivePicture() const {
    // The focus first (a picture reached with Tab), then the one clicked last.
    for (platform::PictureBox* box : {image1_, image2_, image3_})
        if (box && box->hasFocus()) return box;
    return activePicture_ ? activePicture_ : image1_;
}

QString TTamrin::OfferedPictureFileName(const platform::PictureBox* box) const {
    const char* picture = box == image2_ ? "term scheme" : box == image3_ ? "spectrum" : "orbit";
    const OrbitState& state = State();
    const std::string model = state.Model == OrbitModel::Elliptic ? "Sommerfeld" : "circular";
    return QString::fromStdString(platform::ExportFileName(
        "Tamrin", picture,
        model + " n=" + std::to_string(state.CurrentN) + " k=" + std::to_string(state.CurrentK),
        "png"));
}

void TTamrin::SavePictureClick() {
    platform::PictureBox* box = ActivePicture();
    platform::SavePictureAs(this, box, OfferedPictureFileName(box));
}

void TTamrin::CopyPictureClick() {
    platform::CopyPicture(ActivePicture());
}

void TTamrin::ExportLinesClick() {
    std::string series = SeriesName(seriesLevel_);
    series = series.substr(series.find(' ') + 1);
    platform::SaveTextAs(this, QStringLiteral("Comma-separated table|*.csv"), QStringLiteral("csv"),
                         QString::fromStdString(
                             platform::ExportFileName("Tamrin", "lines", series, "csv")),
                         QByteArray::fromStdString(FormatSeriesLinesCsv(seriesLevel_)));
}

void TTamrin::ExitItemClick() {
    // Empty canvases release the two large bitmaps. The views have canvases of their own and can
    // still be painted until the window is gone.
    termBitmap_ = platform::Canvas();
    spectrumBitmap_ = platform::Canvas();
    close();
}

void TTamrin::About1Click() {
    platform::ExecDialog(aboutBox_);
}

void TTamrin::Hilfe1Click() {
    platform::ShowHelpContents(this, QStringLiteral("Tamrin.HLP"));
}

void TTamrin::Repetitorium1Click() {
    platform::ShowHelpContents(this, QStringLiteral("Vasmeri.HLP"));
}

void TTamrin::Stopuhr1Click() {
    platform::ShowAtFront(uhr_);
}

void TTamrin::ShowSelectionRuleItem(bool shown) {
    // Out of the menu while hidden, so that no screen reader lists it.
    platform::ShowMenuEntry(optionsMenu_, {auswahlregeln1_, n1_}, auswahlregeln1_, shown);
}

void TTamrin::Tamrin1Click() {
    // entry_ changes first, because WriteView, MassStabBarChange and the status line all read the
    // state it leaves.
    entry_.Tamrin1Click();
    setWindowTitle(Text(WindowCaption(OrbitModel::Circular)));
    tamrin1_->setChecked(true);
    sommerfeld1_->setChecked(false);
    auswahlregeln1_->setChecked(false);
    ShowSelectionRuleItem(false);
    WriteView();
    MassStabBarChange();
    // After MassStabBarChange, since the text depends on motion_.AngleStep and the orbit has just
    // been set anew.
    StatusLabeluber();
}

void TTamrin::Sommerfeld1Click() {
    entry_.Sommerfeld1Click();
    setWindowTitle(Text(WindowCaption(OrbitModel::Elliptic)));
    sommerfeld1_->setChecked(true);
    tamrin1_->setChecked(false);
    // The rule's mark is not touched here, so choosing this model a second time keeps it as it is.
    ShowSelectionRuleItem(true);
    WriteView();
    MassStabBarChange();
    StatusLabeluber();
}

void TTamrin::Auswahlregeln1Click() {
    entry_.Auswahlregeln1Click();
    // Qt has already flipped the mark; it is set again from the state, so that the menu shows what
    // entry_ holds.
    auswahlregeln1_->setChecked(State().SelectionRule);
    StatusLabeluber();
}

void TTamrin::MitbewegungdesKerns1Click() {
    entry_.MitbewegungdesKerns1Click();
    mitbewegungdesKerns1_->setChecked(State().NucleusCoMotion);
    StatusLabeluber();
    WriteView();
}

void TTamrin::StatusLabeluber() {
    // Joins the two option flags with the test whether the electron's angle step distorts the
    // picture. The line object brings its colour along, so text and red warning come from one
    // decision.
    const StatusLine line = StatusText(State().SelectionRule, State().NucleusCoMotion,
                                       PictureDistorted(motion_.AngleStep));
    statuslabel_->setText(Text(line.text));
    QPalette palette = statuslabel_->palette();
    palette.setColor(QPalette::WindowText, line.red ? Qt::red : Qt::black);
    statuslabel_->setPalette(palette);
}

// ---- The new state ----

void TTamrin::WriteView() {
    const PanelView& v = entry_.View();
    const double growth = platform::GrowthFactor(speedPanel_);
    WriteField(aktquantenzahl_, v.aktquantenzahlText, v.aktquantenzahlFont, growth);
    WriteField(edit1_, v.edit1Text, FieldFont::Design, growth);
    WriteField(edit4_, v.edit4Text, v.edit4Font, growth);
    WriteField(edit5_, v.edit5Text, v.edit5Font, growth);
    {
        const QSignalBlocker blocker(checkBox1_);
        checkBox1_->setChecked(v.ionChecked);
    }
    checkBox1_->setVisible(v.ionVisible);
    spinButton2_->setEnabled(v.spinButton2Enabled);
    for (QWidget* w :
         std::initializer_list<QWidget*>{edit1_, label7_, edit5_, label8_, spinButton2_})
        w->setVisible(v.lFieldsVisible);
    label6_->setText(Text(v.label6Text));
    label5_->setText(Text(v.label5Text));
    // A screen reader hears each number with what it is, not the group's short caption.
    label6_->setAccessibleName(Text(SpokenPhotonValue("Photon energy", v.label6Text)));
    label5_->setAccessibleName(Text(SpokenPhotonValue("Photon wavelength", v.label5Text)));
    DescribeOrbit();
    // A launch disables the button under the keyboard's focus: the focus goes back to n' for
    // the next choice instead of on to the next control.
    if (!v.photonEnabled && photon_->hasFocus()) edit4_->setFocus(Qt::OtherFocusReason);
    photon_->setEnabled(v.photonEnabled);
}

void TTamrin::Edit4Change() {
    // Runs during typing. WriteView writes the view's text back, and the cursor stays where it is
    // as long as that equals the typed text.
    entry_.Edit4Change(edit4_->text().toStdString());
    WriteView();
}

void TTamrin::Edit4exit() {
    entry_.Edit4exit(edit4_->text().toStdString());
    WriteView();
}

void TTamrin::Edit5Change() {
    entry_.Edit5Change(edit5_->text().toStdString());
    WriteView();
}

void TTamrin::Edit5Exit() {
    entry_.Edit5Exit(edit5_->text().toStdString());
    WriteView();
}

void TTamrin::SpinEdit2Change1() {
    entry_.SpinEdit2Change1();
    WriteView();
}

void TTamrin::SpinEdit2Change2() {
    entry_.SpinEdit2Change2();
    WriteView();
}

void TTamrin::SpinButton2UpClick() {
    entry_.SpinButton2UpClick();
    WriteView();
}

void TTamrin::SpinButton2DownClick() {
    entry_.SpinButton2DownClick();
    WriteView();
}

void TTamrin::CheckBox1Click() {
    entry_.CheckBox1Click(checkBox1_->isChecked());
    WriteView();
}

void TTamrin::EnergieundWellenlaenge() {
    entry_.EnergieundWellenlaenge();
    WriteView();
}

void TTamrin::PhotonClick() {
    // The zoom step first: its change handler moves the electron to the new scale.
    if (const std::optional<int> position = entry_.LaunchScalePosition(massStabBar_->value()))
        massStabBar_->setValue(*position);
    LaunchFrame frame;
    frame.electron = {elektron_->x(), elektron_->y()};
    frame.speedPanelHeight = platform::GrownHeight(speedPanel_, kSpeedPanelHeight);
    frame.windowHeight = frameGeometry().height();
    frame.image2 = TermLevelsBox(layout_.image2);
    frame.image3Width = layout_.image3.width;
    frame.seriesLevel = seriesLevel_;
    frame.spectrumWidth = zoom_.width;
    frame.spectrumScale = zoom_.scale;
    const LaunchResult launch = entry_.PhotonClick(flight_, frame, [this](int bound) {
        return std::uniform_int_distribution<int>(0, bound - 1)(random_);
    });
    if (launch.scrollBar2Position) scrollBar2_->setValue(*launch.scrollBar2Position);
    if (launch.scrollBar1Position) scrollBar1_->setValue(*launch.scrollBar1Position);
    if (launch.orbitChanged) SetOrbit(motion_, launch.orbitN, launch.orbitK, view_.pixelsPerA0);
    Bahnen();
    WriteView();
}

// ---- Orbit view and animation ----

void TTamrin::MassStabBarChange() {
    // Bahnen has to run before SetOrbit, as it renews the pixelsPerA0 that SetOrbit takes. The
    // direct call of Timer1Timer places the electron at once instead of up to 100 milliseconds
    // later.
    edit2_->setText(Text(HalfWidthText(massStabBar_->value())));
    Bahnen();
    SetOrbit(motion_, State().CurrentN, State().CurrentK, view_.pixelsPerA0);
    Timer1Timer();
}

void TTamrin::Bahnen() {
    // Before the layout at start the view has no size yet.
    if (!laidOut_) return;
    drawnScalePosition_ = massStabBar_->value();
    drawnN_ = State().CurrentN;
    drawnModel_ = State().Model;
    const OrbitPictureShapes shapes = PaintOrbitPicture(image1Picture_, layout_.image1,
                                                        drawnScalePosition_, drawnN_, drawnModel_);
    view_ = shapes.view;
    atomkern_->setGeometry(RectOf(shapes.nucleus));
    elektron_->resize(shapes.electronSizePx, shapes.electronSizePx);
    image1_->update();
    DescribeOrbit();
}

void TTamrin::DescribeOrbit() {
    if (!image1_) return;
    const PanelView& v = entry_.View();
    image1_->setAccessibleDescription(Text(OrbitDescription(
        State(), edit2_->text().trimmed().toStdString(), v.label6Text, v.label5Text)));
}

// In NotXor mode a line drawn a second time cancels itself, so a flight can remove its old figure
// by drawing it again. Clearing the overlay in mid-flight would turn that removal into a fresh
// drawing.
void TTamrin::DrawFlightSegment(const Segment& segment) {
    overlay_->DrawPenLine(QPoint(segment.from.x, segment.from.y),
                          QPoint(segment.to.x, segment.to.y), segment.color, segment.widthPx,
                          platform::FigureOverlay::Mode::NotXor);
}

void TTamrin::Timer1Timer() {
    if (flight_.InFlight) {
        const platform::FrameTiming timing("tamrin flight tick");
        const FlightTickResult tick =
            FlightTick(flight_, FlightFrameFor(layout_.image2, layout_.image3), seriesLevel_);
        for (const Segment& segment : tick.segments)
            DrawFlightSegment(segment);
        if (tick.finished) {
            entry_.FlightEnded(flight_);
            SetOrbit(motion_, State().CurrentN, State().CurrentK, view_.pixelsPerA0);
            // The pictures below are as they were; only the photon's figures go, so only their
            // areas are shown again (a whole client is some 8 Mpx at 4K).
            overlay_->Clear();
            WriteView();
        }
        return;
    }
    const ElectronPlacement placement = StepElectron(
        motion_, view_, State().CurrentN, State().CurrentK, layout_.image1, elektron_->width());
    elektron_->move(placement.topLeft.x, placement.topLeft.y);
    elektron_->setVisible(placement.visible && laidOut_);
}

// Runs the remaining ticks at once, so the flight ends through the same branch as a timed one and
// its new state is taken over. The count limits the loop to FlightSteps + 1 ticks even if a flight
// did not finish.
void TTamrin::FinishFlightNow() {
    for (int tick = 0; flight_.InFlight && tick <= FlightSteps; ++tick)
        Timer1Timer();
    overlay_->Clear();
}

// ---- Term scheme and spectrum ----

void TTamrin::SeriesClick(int seriesLevel, QAction* item) {
    // Set before the drawing, because BitMapsKonstruieren paints the series from this member on.
    seriesLevel_ = seriesLevel;
    BitMapsKonstruieren();
    // After the drawing, which puts the view at 0. If the new minimum moves the bar,
    // ScrollBar1Change lets the view follow: Pfund lifts a bar at 0 to 280 and shows 280. With
    // Paschen's minimum of 140 a bar at 300 stays, and the view remains at 0 until the bar moves.
    scrollBar1_->setMinimum(TermScrollMin(seriesLevel));
    // The items form no exclusive group, so the marks are set by hand. This also restores the mark
    // of an item clicked twice.
    for (QAction* each : seriesItems_)
        each->setChecked(each == item);
}

void TTamrin::Lyman1Click() {
    // The level is one more than the index into seriesItems_, here and in the four handlers below.
    SeriesClick(1, seriesItems_[0]);
}

void TTamrin::Balmer1Click() {
    SeriesClick(2, seriesItems_[1]);
}

void TTamrin::Paschen1Click() {
    SeriesClick(3, seriesItems_[2]);
}

void TTamrin::Brackett1Click() {
    SeriesClick(4, seriesItems_[3]);
}

void TTamrin::Pfund1Click() {
    SeriesClick(5, seriesItems_[4]);
}

void TTamrin::BitMapsKonstruieren() {
    if (!laidOut_) return;
    PaintTermScheme(termBitmap_, layout_.image2.width, layout_.image2.height, seriesLevel_);
    // The new picture shows from its left edge until the scroll bar moves.
    termViewPosition_ = 0;
    ShowTermPicture();
    image2_->update();
    Bild3();
}

void TTamrin::ShowTermPicture() {
    // Large labels are chosen for what the view shows: drawn straight.
    if (platform::Presentation::On())
        PaintTermView(image2Picture_, layout_.image2.width, layout_.image2.height, seriesLevel_,
                      termViewPosition_, &termBitmap_);
    else
        ShowTermView(image2Picture_, termBitmap_, termViewPosition_, layout_.image2.width,
                     layout_.image2.height);
}

void TTamrin::Bild3() {
    if (!laidOut_) return;
    PaintSpectrum(spectrumBitmap_, zoom_.width, layout_.image3.width, layout_.image3.height,
                  zoom_.scale);
    scrollBar2_->setMaximum(SpectrumScrollMax(zoom_.width, layout_.image3.width));
    // setMaximum runs the handler only if it cuts the position. The direct call shows the new
    // bitmap also when the position stays.
    ScrollBar2Change();
}

void TTamrin::ScrollBar1Change() {
    if (!laidOut_) return;
    // Drawn straight: the view's pixels as cut out of the bitmap, without copying millions of
    // them on every step at a fine ratio.
    termViewPosition_ = scrollBar1_->value();
    PaintTermView(image2Picture_, layout_.image2.width, layout_.image2.height, seriesLevel_,
                  termViewPosition_, &termBitmap_);
    image2_->update();
}

void TTamrin::ScrollBar2Change() {
    if (!laidOut_) return;
    // Large labels are chosen for what the view shows: drawn straight.
    if (platform::Presentation::On())
        PaintSpectrumView(image3Picture_, zoom_.width, layout_.image3.width,
                          layout_.image3.height, zoom_.scale, scrollBar2_->value());
    else
        ShowSpectrumView(image3Picture_, spectrumBitmap_, scrollBar2_->value(),
                         layout_.image3.width, layout_.image3.height);
    image3_->update();
}

void TTamrin::SpeedButton1Click() {
    // Takes the old zoom and position, from which the new position follows that keeps the middle
    // of the view; so it runs before zoom_ is replaced.
    const ZoomStep step = ZoomIn(zoom_, scrollBar2_->value(), layout_.image3.width);
    zoom_ = step.zoom;
    // Both buttons are set after a step, as leaving one end of the range enables the other button
    // again: at 0.25 zooming in is off, at 0.5 both are on.
    speedButton1_->setEnabled(zoom_.zoomInEnabled);
    speedButton2_->setEnabled(zoom_.zoomOutEnabled);
    // Before setValue, because Bild3 raises the maximum, for a view 950 wide from 7050 to 15050
    // when the width goes from 8000 to 16000. Set earlier, a position above 7050 would be cut.
    Bild3();
    scrollBar2_->setValue(step.scrollPosition);
}

void TTamrin::SpeedButton2Click() {
    const ZoomStep step = ZoomOut(zoom_, scrollBar2_->value(), layout_.image3.width);
    zoom_ = step.zoom;
    speedButton1_->setEnabled(zoom_.zoomInEnabled);
    speedButton2_->setEnabled(zoom_.zoomOutEnabled);
    // The smaller maximum may cut the bar's position here. That does no harm to the result, since
    // step holds the position computed from the uncut one.
    Bild3();
    scrollBar2_->setValue(step.scrollPosition);
}

void TTamrin::Timer2Timer() {
    if (!laidOut_) return;
    // The pointer is polled each half second, so the view needs no mouse events; client
    // coordinates match those of layout_.
    const QPoint global = QCursor::pos();
    const QPoint mouse = client_->mapFromGlobal(global);
    // Gives a reading when the mouse stands over the spectrum, left of the zoom buttons, and its x
    // differs from hoverX_. At scale 1 a step of one pixel to the left adds 10 Å.
    const std::optional<HoverReading> reading =
        HoverAt({mouse.x(), mouse.y()}, hoverX_, layout_.image3, speedButton1_->width(),
                zoom_.width, scrollBar2_->value(), zoom_.scale);
    // Without a reading the last hint and wavelength stay, also after the mouse has left the
    // spectrum.
    if (!reading) return;
    hoverX_ = reading->x;
    hoverY_ = reading->y;
    hoverWavelength_ = reading->wavelengthA;
    const QString hint = Text(reading->hint);
    image3_->setToolTip(hint);
    // The short hint pause: where the mouse rests on the spectrum the new reading shows at once.
    if (isActiveWindow() && image3_->isVisible() &&
        image3_->rect().contains(image3_->mapFromGlobal(global)))
        QToolTip::showText(global, hint, image3_);
}

} // namespace tamrin

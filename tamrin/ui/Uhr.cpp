// Uhr: the stopwatch window, which counts tenths of a second beside the main window.
#include "tamrin/ui/Uhr.h"

#include "ControlTable.h"
#include "DrawnIcon.h"
#include "Fonts.h"
#include "Presentation.h"
#include "tamrin/paint/Glyphs.h"

#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cmath>

namespace tamrin {

namespace {

// Drawn afresh at every size and ratio it is shown at.
QIcon GlyphIcon(StopwatchGlyph glyph) {
    // The glyph is captured by value because the lambda runs at paint time, long after this
    // function has returned.
    return platform::DrawnIcon([glyph](QPainter& painter, const QRectF& box) {
        PaintStopwatchGlyph(painter, box, glyph);
    });
}

} // namespace

// Builds the window in a fixed order: the controls first, then their icons, then the record of the
// design layout, and only then the scaling and the first display. The default clock lambda reads
// the clock_ member through this, so it stays valid as long as the dialog does.
TStopuhr::TStopuhr(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      now_([this] { return clock_.Now(); }) {
    using platform::ControlKind;
    setObjectName(QStringLiteral("Stopuhr"));
    setWindowTitle(QStringLiteral("Stopwatch"));
    setModal(false);
    setFixedSize(185, 140);
    setFont(platform::MakePixelFont(QStringLiteral("MS Sans Serif"), 11, true));

    const platform::FontChoice display{"Arial", 0, true, 19};
    const platform::ControlRow rows[] = {
        {.kind = ControlKind::Bevel,
         .name = "Bevel1",
         .left = 24,
         .top = 8,
         .width = 133,
         .height = 45},
        {.kind = ControlKind::Label,
         .name = "Label2",
         .left = 36,
         .top = 20,
         .width = 93,
         .height = 21,
         .text = "0",
         .font = display},
        {.kind = ControlKind::Label,
         .name = "Label1",
         .left = 132,
         .top = 20,
         .width = 13,
         .height = 19,
         .text = "s",
         .font = display},
        {.kind = ControlKind::Button,
         .name = "OKBtn",
         .left = 4,
         .top = 58,
         .width = 85,
         .height = 40,
         .text = "Start"},
        {.kind = ControlKind::Button,
         .name = "CancelBtn",
         .left = 96,
         .top = 58,
         .width = 85,
         .height = 40,
         .text = "Stop"},
        {.kind = ControlKind::Button,
         .name = "HelpBtn",
         .left = 4,
         .top = 104,
         .width = 85,
         .height = 27,
         .text = "New"},
        {.kind = ControlKind::Button,
         .name = "BitBtn1",
         .left = 96,
         .top = 104,
         .width = 85,
         .height = 27,
         .text = "&Close"},
    };
    const platform::Controls controls = platform::BuildControls(this, rows);
    label2_ = controls.Get<QLabel>(QStringLiteral("Label2"));
    // Right alignment keeps the last digit beside the "s" label: this box ends at 36 + 93 = 129
    // and the unit starts at 132.
    label2_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A label paints its Window colour only when it fills its own background; without this the
    // white set below would not show.
    label2_->setAutoFillBackground(true);
    QPalette white = label2_->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    label2_->setPalette(white);
    label2_->setAccessibleName(QStringLiteral("Seconds"));

    // Ties each button, by its control name, to a glyph, an icon size and a slot. Close goes
    // straight to hide, which touches neither the timer nor state_.
    const struct {
        const char* name;
        StopwatchGlyph glyph;
        int sidePx;
        void (TStopuhr::*handler)();
    } buttons[] = {
        {"OKBtn", StopwatchGlyph::Start, 22, &TStopuhr::OKBtnClick},
        {"CancelBtn", StopwatchGlyph::Stop, 22, &TStopuhr::CancelBtnClick},
        {"HelpBtn", StopwatchGlyph::New, 16, &TStopuhr::HelpBtnClick},
        {"BitBtn1", StopwatchGlyph::Close, 16, &TStopuhr::hide},
    };
    for (const auto& b : buttons) {
        auto* button = controls.Get<QPushButton>(QString::fromLatin1(b.name));
        button->setIcon(GlyphIcon(b.glyph));
        button->setIconSize({b.sidePx, b.sidePx});
        connect(button, &QPushButton::clicked, this, b.handler);
    }
    controls.Get<QPushButton>(QStringLiteral("OKBtn"))->setDefault(true);
    cancelBtn_ = controls.Get<QPushButton>(QStringLiteral("CancelBtn"));

    uhrtimer_ = new QTimer(this);
    uhrtimer_->setObjectName(QStringLiteral("uhrtimer"));
    // The interval only sets how often the reading is refreshed; the time itself comes from now_,
    // which every timeout reads afresh.
    uhrtimer_->setInterval(100);
    connect(uhrtimer_, &QTimer::timeout, this, &TStopuhr::uhrtimerTimer);
    // Records the design layout, icon sizes included, so this must come after the icons are set
    // and before the first FollowPresentation. Later scalings start from these values, so rounding
    // errors don't pile up.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const auto* button = qobject_cast<QAbstractButton*>(child);
        laid_.push_back({child, child->geometry(), child->font(),
                         child->testAttribute(Qt::WA_SetFont),
                         button ? button->iconSize() : QSize()});
    }
    connect(&platform::Presentation::Instance(), &platform::Presentation::Changed, this,
            &TStopuhr::FollowPresentation);
    // At scale 1.0 this returns at once, since drawnScale_ starts there and the design layout
    // already stands.
    FollowPresentation();
    FormCreate();
}

// Lays the window out at the current text scale, from laid_ and not from the present geometry. At
// 1.5 the width 185 becomes 277.5, rounded to 278, the height 140 becomes 210 and a 22-pixel icon
// becomes 33.
void TStopuhr::FollowPresentation() {
    const double scale = platform::Presentation::TextScale();
    if (scale == drawnScale_) return;
    drawnScale_ = scale;
    const auto grown = [scale](int length) { return static_cast<int>(std::lround(length * scale)); };
    setFixedSize(grown(185), grown(140));
    for (const Laid& laid : laid_) {
        const QRect& g = laid.geometry;
        laid.widget->setGeometry(grown(g.left()), grown(g.top()), grown(g.width()),
                                 grown(g.height()));
        QFont font = laid.font;
        // pixelSize() is -1 for a font given in points, so such a font is scaled by its point
        // size.
        if (font.pixelSize() > 0)
            font.setPixelSize(grown(font.pixelSize()));
        else
            font.setPointSizeF(font.pointSizeF() * scale);
        // Back at the design size, an inherited font is inherited again.
        if (scale == 1.0 && !laid.ownFont)
            laid.widget->setFont(QFont());
        else
            laid.widget->setFont(font);
        if (auto* button = qobject_cast<QAbstractButton*>(laid.widget))
            button->setIconSize(QSize(grown(laid.iconSize.width()), grown(laid.iconSize.height())));
    }
    // A hidden window needs no move here, because showEvent centres it the next time it appears.
    if (isVisible()) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->geometry().center() - frameGeometry().center() + pos());
    }
}

// An empty function is ignored, so now_ can always be called. Start and Tick both take their time
// from now_, so a swap during a measurement mixes the readings of two clocks.
void TStopuhr::SetClock(std::function<int()> nowTenths) {
    if (nowTenths) now_ = std::move(nowTenths);
}

void TStopuhr::FormCreate() {
    state_ = StopwatchState{};
    ShowDisplay();
}

void TStopuhr::ShowDisplay() {
    label2_->setText(QString::fromStdString(state_.Display()));
}

// Pressed again while running, this also restarts the timer's current 100 ms interval.
void TStopuhr::OKBtnClick() {
    state_.Start(now_());
    uhrtimer_->start();
}

// The display is not refreshed here, so the reading that stays is the one from the last timeout.
void TStopuhr::CancelBtnClick() {
    uhrtimer_->stop();
    state_.Stop();
}

// Leaves the timer as it is; only the state and the display are reset.
void TStopuhr::HelpBtnClick() {
    state_.New();
    ShowDisplay();
}

void TStopuhr::uhrtimerTimer() {
    state_.Tick(now_());
    ShowDisplay();
}

void TStopuhr::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The frame's offset from the screen centre is added to pos(), so the title bar counts too.
    // With the screen centre at (959, 539), the frame centre at (500, 400) and pos() at (400,
    // 300), the window moves to (859, 439).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - frameGeometry().center() + pos());
}

void TStopuhr::keyPressEvent(QKeyEvent* event) {
    // Stop is the cancel button: Escape presses it, and the window stays with its reading (a
    // dialog would hide itself instead).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancelBtn_->click();
        return;
    }
    // Other keys keep the dialog's handling, which is how Enter reaches the default button, Start.
    QDialog::keyPressEvent(event);
}

} // namespace tamrin

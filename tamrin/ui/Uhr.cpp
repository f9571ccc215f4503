// Uhr: the stopwatch window, which counts tenths of a second beside the main window.
#include "tamrin/ui/Uhr.h"

#include "ControlTable.h"
#include "DrawnIcon.h"
#include "Fonts.h"
#include "tamrin/paint/Glyphs.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace tamrin {

namespace {

// Drawn afresh at every size and ratio it is shown at.
QIcon GlyphIcon(StopwatchGlyph glyph) {
    return platform::DrawnIcon([glyph](QPainter& painter, const QRectF& box) {
        PaintStopwatchGlyph(painter, box, glyph);
    });
}

} // namespace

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
    const platform::Controls controls = platform::BuildControls(
        this, {
                  {ControlKind::Bevel, "Bevel1", nullptr, 24, 8, 133, 45},
                  {ControlKind::Label, "Label2", nullptr, 36, 20, 93, 21, "0", display},
                  {ControlKind::Label, "Label1", nullptr, 132, 20, 13, 19, "s", display},
                  {ControlKind::Button, "OKBtn", nullptr, 4, 58, 85, 40, "Start"},
                  {ControlKind::Button, "CancelBtn", nullptr, 96, 58, 85, 40, "Stop"},
                  {ControlKind::Button, "HelpBtn", nullptr, 4, 104, 85, 27, "New"},
                  {ControlKind::Button, "BitBtn1", nullptr, 96, 104, 85, 27, "&Close"},
              });
    label2_ = controls.Get<QLabel>(QStringLiteral("Label2"));
    label2_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label2_->setAutoFillBackground(true);
    QPalette white = label2_->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    label2_->setPalette(white);
    label2_->setAccessibleName(QStringLiteral("Seconds"));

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

    uhrtimer_ = new QTimer(this);
    uhrtimer_->setObjectName(QStringLiteral("uhrtimer"));
    uhrtimer_->setInterval(100);
    connect(uhrtimer_, &QTimer::timeout, this, &TStopuhr::uhrtimerTimer);
    FormCreate();
}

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

void TStopuhr::OKBtnClick() {
    state_.Start(now_());
    uhrtimer_->start();
}

void TStopuhr::CancelBtnClick() {
    uhrtimer_->stop();
    state_.Stop();
}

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
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - frameGeometry().center() + pos());
}

} // namespace tamrin

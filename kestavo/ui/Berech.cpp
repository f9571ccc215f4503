// Berech: the trajectory window, in which single alpha particles fly tick by tick and the family
// of 21 trajectories is drawn, with the source the user drags to set the impact parameter.
#include "kestavo/ui/Berech.h"

#include "kestavo/core/ScatteringPhysics.h"
#include "kestavo/core/TrajectoryRules.h"
#include "DeviceRatio.h"
#include "MainWindowKit.h"
#include "PictureBox.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace kestavo {

namespace {

// The source stands at the left edge of the view, over the labels of the vertical axis.
constexpr int SourceLeftPx = 3;

} // namespace

TSourceShape::TSourceShape(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RadioProbe"));
    resize(WidthPx, SourceShapeHeight);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("Source of the alpha particles"));
}

void TSourceShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::red, 1));
    painter.setBrush(Qt::red);
    painter.drawRoundedRect(QRectF(0.5, 0.5, width() - 1.0, height() - 1.0), 3, 3);
}

void TSourceShape::mousePressEvent(QMouseEvent* event) {
    emit MouseDown(event->buttons(), event->modifiers());
}

void TSourceShape::mouseMoveEvent(QMouseEvent* event) {
    emit MouseMove(static_cast<int>(event->position().y()));
}

void TSourceShape::mouseReleaseEvent(QMouseEvent*) {
    emit MouseUp();
}

TBerechnungwindow::TBerechnungwindow(QMdiArea* area, TrajectoryView& view, int mainClientWidth,
                                     int mainClientHeight)
    : platform::ChildWindow(area, QStringLiteral("Berechnungwindow"), CloseAction::Free),
      view_(view) {
    setWindowTitle(QStringLiteral("Trajectory"));
    SetTitleButtons(true, true, false);
    platform::SetBackground(Client(), Qt::white);

    image1_ = new platform::PictureBox(&canvas_, Client());
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setAccessibleName(QStringLiteral("Trajectory view"));
    platform::SetBackground(image1_, Qt::white);
    // On a screen of another ratio the coordinate system is drawn again at it, as after a
    // resize.
    connect(image1_, &platform::PictureBox::DevicePixelRatioChanged, this,
            [this] { emit ClientResized(); });
    // A print draws the coordinate system and what was drawn on it since again at its own
    // pixels.
    image1_->SetRedrawAt([this](platform::Canvas& target) { DrawAgain(target); });

    radioProbe_ = new TSourceShape(Client());
    radioProbe_->move(SourceLeftPx, 0);
    connect(radioProbe_, &TSourceShape::MouseDown, this, &TBerechnungwindow::Mausrunter);
    connect(radioProbe_, &TSourceShape::MouseMove, this, &TBerechnungwindow::Mausbewegen);
    connect(radioProbe_, &TSourceShape::MouseUp, this, &TBerechnungwindow::Maushoch);

    Client()->installEventFilter(this);
    SetOuterGeometry(0, 0, mainClientWidth / 2 - 10, mainClientHeight / 2 - 5);
    show();
}

void TBerechnungwindow::DrawCoordinates(int impactParamFm, int circleRadiusFm, int penWidth) {
    // Taken away before the canvas changes, so no particle image is left in the new picture.
    RemoveSprite(canvas_, view_);
    const QSize client = ClientSize();
    canvas_.SetDevicePixelRatio(image1_->ScreenRatio());
    canvas_.SetSize(std::max(0, client.width()), std::max(0, client.height()));
    drawnWith_ = {view_.ZoomRange, impactParamFm, circleRadiusFm, penWidth};
    drawn_.clear();
    const int sourceTop =
        DrawCoordinateSystem(canvas_, view_, impactParamFm, circleRadiusFm, penWidth);
    radioProbe_->move(SourceLeftPx, sourceTop);
    radioProbe_->show();
    radioProbe_->raise();
    if (view_.TrajectoryRunning) {
        // The next line of the run starts where the particle is on the new scale.
        PlaceParticle(view_);
    }
    show();
    ShowView();
}

void TBerechnungwindow::RecordFamily(double energyMeV, int chargeZ, TrajectoryPen pen) {
    DrawnStep step;
    step.kind = DrawnStep::Kind::Family;
    step.pen = pen;
    step.energyMeV = energyMeV;
    step.chargeZ = chargeZ;
    drawn_.push_back(step);
}

void TBerechnungwindow::RecordRunTick(const TrajectoryView& before, TrajectoryPen pen) {
    if (!drawn_.empty() && drawn_.back().kind == DrawnStep::Kind::Run &&
        drawn_.back().pen.Color == pen.Color && drawn_.back().pen.Width == pen.Width) {
        ++drawn_.back().ticks;
        return;
    }
    DrawnStep step;
    step.kind = DrawnStep::Kind::Run;
    step.pen = pen;
    step.start = before.Trajectory;
    step.stepsPerTick = before.StepsPerTick;
    step.ticks = 1;
    drawn_.push_back(step);
}

void TBerechnungwindow::RecordCircle(int circleRadiusFm) {
    DrawnStep step;
    step.kind = DrawnStep::Kind::Circle;
    step.circleRadiusFm = circleRadiusFm;
    drawn_.push_back(step);
}

// The view's drawing again on `target`, each step as the main window did it on the screen.
void TBerechnungwindow::DrawAgain(platform::Canvas& target) const {
    TrajectoryView v;
    v.ZoomRange = drawnWith_.zoomRange;
    DrawCoordinateSystem(target, v, drawnWith_.impactParamFm, drawnWith_.circleRadiusFm,
                         drawnWith_.penWidth);
    for (const DrawnStep& step : drawn_) {
        switch (step.kind) {
        case DrawnStep::Kind::Family:
            if (v.TrajectoryRunning) {
                RemoveSprite(target, v);
                v.TrajectoryRunning = false;
            }
            DrawAutomaticFamily(target, v, step.energyMeV, step.chargeZ, step.pen);
            break;
        case DrawnStep::Kind::Circle:
            RemoveSprite(target, v);
            ChangeCircle(target, v, step.circleRadiusFm);
            break;
        case DrawnStep::Kind::Run:
            v.Trajectory = step.start;
            v.StepsPerTick = step.stepsPerTick;
            v.TrajectoryRunning = true;
            PlaceParticle(v);
            for (int tick = 0; tick < step.ticks; ++tick)
                if (RunStep(target, v, step.pen)) break;
            break;
        }
    }
}

void TBerechnungwindow::PlaceSource(int impactParamFm) {
    radioProbe_->move(SourceLeftPx, SourceTopPx(LogicalOriginYPx(view_), impactParamFm,
                                                LogicalPixelsPerFm(view_)));
}

void TBerechnungwindow::ShowView() {
    image1_->Refresh();
}

void TBerechnungwindow::ShowView(const QRegion& area) {
    image1_->repaint(platform::LogicalAreaOf(area, canvas_.DevicePixelRatio()));
}

void TBerechnungwindow::Mausrunter(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    if (modifiers != Qt::NoModifier) return;
    if (buttons == Qt::LeftButton) {
        view_.Dragging = true;
        view_.DragY = radioProbe_->y();
        radioProbe_->setCursor(Qt::ClosedHandCursor);
    } else if (buttons == Qt::RightButton) {
        view_.RightClickStart = true;
    }
}

void TBerechnungwindow::Mausbewegen(int mouseY) {
    if (view_.Dragging) view_.DragY = radioProbe_->y() + mouseY;
}

void TBerechnungwindow::Maushoch() {
    view_.Dragging = false;
    radioProbe_->unsetCursor();
}

bool TBerechnungwindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Client() && event->type() == QEvent::Resize) {
        image1_->setGeometry(Client()->rect());
        const QSize size = Client()->size();
        if (!size.isEmpty() && size != QSize(canvas_.LogicalWidth(), canvas_.LogicalHeight()))
            emit ClientResized();
    }
    return platform::ChildWindow::eventFilter(watched, event);
}

} // namespace kestavo

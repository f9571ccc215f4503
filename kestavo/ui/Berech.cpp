// Berech: the trajectory window, in which single alpha particles fly tick by tick and the family
// of 21 trajectories is drawn, with the source the user drags to set the impact parameter.
#include "kestavo/ui/Berech.h"
#include "Presentation.h"

#include "kestavo/core/ScatteringPhysics.h"
#include "kestavo/core/TrajectoryRules.h"
#include "MainWindowKit.h"
#include "PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace kestavo {

TSourceShape::TSourceShape(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RadioProbe"));
    resize(SourceShapeWidth, SourceShapeHeight);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("Source of the alpha particles"));
}

void TSourceShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::red, 1));
    painter.setBrush(Qt::red);
    // The half-pixel inset keeps the 1 px pen inside the widget: at a width of 25 the outline runs
    // from 0.5 to 24.5 and covers 0 to 25.
    painter.drawRoundedRect(QRectF(0.5, 0.5, width() - 1.0, height() - 1.0), 3, 3);
}

void TSourceShape::mousePressEvent(QMouseEvent* event) {
    // buttons() reports all buttons held, not just the one pressed, so Mausrunter can tell a
    // single button from two together.
    emit MouseDown(event->buttons(), event->modifiers());
}

void TSourceShape::mouseMoveEvent(QMouseEvent* event) {
    // While a button is held Qt keeps sending moves to this widget, so the row can be negative or
    // beyond the shape's height.
    emit MouseMove(static_cast<int>(event->position().y()));
}

void TSourceShape::mouseReleaseEvent(QMouseEvent*) {
    emit MouseUp();
}

namespace {

// A click draws nothing, a resize only announces a new size, and under the icon the view stays
// as it is (a run in flight goes on drawing into it).
constexpr platform::PictureRules TrajectoryRules{
    .close = platform::ChildWindow::CloseAction::Free,
    .click = platform::ClickRedraw::Never,
    .resize = platform::ResizeRedraw::NewSizeOnly,
    .minimized = platform::MinimizedPicture::Untouched,
};

} // namespace

TBerechnungwindow::TBerechnungwindow(QMdiArea* area, TrajectoryView& view, int mainClientWidth,
                                     int mainClientHeight)
    : platform::CanvasChildWindow(area, QStringLiteral("Berechnungwindow"),
                                  QStringLiteral("Image1"), TrajectoryRules),
      view_(view) {
    setWindowTitle(QStringLiteral("Trajectory"));
    // The right button starts a run here, so the picture has no context menu.
    Client()->setContextMenuPolicy(Qt::PreventContextMenu);
    SetShortPictureName(QStringLiteral("trajectories"));
    SetTitleButtons(true, true, false);
    platform::SetBackground(Client(), Qt::white);

    Image1()->setAccessibleName(QStringLiteral("Trajectory view"));
    platform::SetBackground(Image1(), Qt::white);
    // The view is drawn at its screen's pixels; a print draws the coordinate system and what
    // was drawn on it since again at its own.
    EnableScreenRatio([this](platform::Canvas& target) { DrawAgain(target); });

    radioProbe_ = new TSourceShape(Client());
    radioProbe_->move(SourceLeftPx, 0);
    connect(radioProbe_, &TSourceShape::MouseDown, this, &TBerechnungwindow::Mausrunter);
    connect(radioProbe_, &TSourceShape::MouseMove, this, &TBerechnungwindow::Mausbewegen);
    connect(radioProbe_, &TSourceShape::MouseUp, this, &TBerechnungwindow::Maushoch);

    EnableDrawing();
    PlaceInArea(mainClientWidth, mainClientHeight);
    show();
}

void TBerechnungwindow::PlaceInArea(int mainClientWidth, int mainClientHeight) {
    // A maximized window keeps the place it had before; only shown normal it takes a new one.
    const bool maximized = isMaximized();
    if (maximized) showNormal();
    SetOuterGeometry(0, 0, mainClientWidth / 2 - 10, mainClientHeight / 2 - 5);
    if (maximized) showMaximized();
}

void TBerechnungwindow::DrawCoordinates(int impactParamFm, int circleRadiusFm, int penWidth) {
    // Taken away before the canvas changes, so no particle image is left in the new picture.
    RemoveSprite(Picture(), view_);
    const QSize client = ClientSize();
    FitCanvas(std::max(0, client.width()), std::max(0, client.height()));
    drawnWith_ = {view_.ZoomRange, impactParamFm, circleRadiusFm, penWidth};
    drawn_.clear();
    drawnInPresentation_ = platform::Presentation::On();
    const int sourceTop =
        DrawCoordinateSystem(Picture(), view_, impactParamFm, circleRadiusFm, penWidth);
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

void TBerechnungwindow::DrawCoordinatesKeepingDrawing(int impactParamFm, int circleRadiusFm,
                                                       int penWidth) {
    std::vector<DrawnStep> steps = drawn_;
    DrawCoordinates(impactParamFm, circleRadiusFm, penWidth);
    drawn_ = std::move(steps);
    if (drawn_.empty()) return;
    // On the new scale, without the live run's particle.
    TrajectoryView v = view_;
    v.TrajectoryRunning = false;
    v.SpriteShown = false;
    v.LastAngleText.clear();
    DrawSteps(Picture(), v);
    // The particle image the steps leave is the one a running run takes away next.
    view_.SpriteShown = v.SpriteShown;
    view_.SpriteRect = v.SpriteRect;
    ShowView();
}

bool TBerechnungwindow::RunTick(TrajectoryPen pen) {
    const TrajectoryView before = view_;
    RecordRunTick(view_, pen);
    const bool ended = RunStep(Picture(), view_, pen);
    // Only what the step changed: a whole 4K view repainted every tick would cost more than
    // the step itself.
    ShowView(RunStepArea(Picture(), before, view_, pen.Width));
    return ended;
}

bool TBerechnungwindow::EndRun() {
    if (!view_.TrajectoryRunning) return false;
    RemoveSprite(Picture(), view_);
    view_.TrajectoryRunning = false;
    return true;
}

void TBerechnungwindow::DrawFamily(double energyMeV, int chargeZ, TrajectoryPen pen,
                                   const std::function<void(int impactParamFm)>& beforeTrajectory) {
    RecordFamily(energyMeV, chargeZ, pen);
    DrawAutomaticFamily(Picture(), view_, energyMeV, chargeZ, pen, beforeTrajectory);
    ShowView();
}

bool TBerechnungwindow::ChangeCircleRadius(int circleRadiusFm) {
    if (View().Width() <= 0 || View().Height() <= 0) return false;
    // The particle image goes first: a circle erased in white under it would leave its inverse
    // behind when the next tick takes it away.
    RemoveSprite(Picture(), view_);
    RecordCircle(circleRadiusFm);
    ChangeCircle(Picture(), view_, circleRadiusFm);
    ShowView();
    return true;
}

void TBerechnungwindow::ReportSource() {
    if (view_.Dragging)
        emit SourceDragged(DragImpactParamFm(view_.DragY, LogicalOriginYPx(view_),
                                             LogicalPixelsPerFm(view_)));
    if (view_.RightClickStart) {
        view_.RightClickStart = false;
        emit RunAsked();
    }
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
    // A new part starts from the state before its first tick. After a circle change or a change of
    // pen, the rest of the run is thus replayed from where the particle stood at that moment.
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
    DrawSteps(target, v);
}

void TBerechnungwindow::DrawSteps(platform::Canvas& target, TrajectoryView& v) const {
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
    // Moves the source alone; the canvas is not drawn again.
    radioProbe_->move(SourceLeftPx, SourceTopPx(LogicalOriginYPx(view_), impactParamFm,
                                                LogicalPixelsPerFm(view_)));
}

void TBerechnungwindow::ShowView() {
    ShowPictureNow();
}

void TBerechnungwindow::ShowView(const QRegion& area) {
    ShowPictureNow(area);
}

void TBerechnungwindow::Mausrunter(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    if (modifiers != Qt::NoModifier) return;
    // The comparison is for equality, so left and right held together match neither branch.
    if (buttons == Qt::LeftButton) {
        view_.Dragging = true;
        // Starts from the shape's present top, so a press without a move does not leave the row of
        // an earlier drag in DragY.
        view_.DragY = radioProbe_->y();
        radioProbe_->setCursor(Qt::ClosedHandCursor);
    } else if (buttons == Qt::RightButton) {
        view_.RightClickStart = true;
    }
}

void TBerechnungwindow::Mausbewegen(int mouseY) {
    // The mouse row is relative to the shape, so its top is added to get a row of the client area:
    // top 333 and row -20 give 313. The shape itself is not moved here.
    if (view_.Dragging) view_.DragY = radioProbe_->y() + mouseY;
}

void TBerechnungwindow::Maushoch() {
    // The release of any button ends the drag, and DragY keeps its last value.
    view_.Dragging = false;
    radioProbe_->unsetCursor();
}

QString TBerechnungwindow::PictureDescription() const {
    const QString view = QStringLiteral("Trajectories in a view %1 fm high, nucleus in the middle")
                             .arg(view_.ZoomRange, 0, 'f', 0);
    const QString run = view_.LastAngleText.trimmed();
    return view + (run.isEmpty() ? QStringLiteral(", no run finished yet")
                                 : QStringLiteral(", last run: ") + run);
}

} // namespace kestavo

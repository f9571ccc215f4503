// Berech: the trajectory window, in which single alpha particles fly tick by tick and the family
// of 21 trajectories is drawn, with the source the user drags to set the impact parameter.
#pragma once

#include "kestavo/paint/TrajectoryPicture.h"
#include "CanvasChildWindow.h"

#include <QWidget>

#include <functional>
#include <vector>

class QMdiArea;

namespace kestavo {

// RadioProbe: the red source, a rounded rectangle of 25 x 9 pixels over the view. It only
// reports the mouse; the window turns that into a drag or a right-click start.
class TSourceShape : public QWidget {
    Q_OBJECT
public:
    explicit TSourceShape(QWidget* parent = nullptr);

signals:
    void MouseDown(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    // The mouse row relative to the shape's top.
    void MouseMove(int mouseY);
    void MouseUp();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// TBerechnungwindow, "Trajectory": white, minimize and maximize buttons, no close box, freed
// when closed. The view the run and the family draw on is one canvas that Image1 shows, so an
// uncovered window shows the trajectories as they are, a run in flight included, and a new
// client size is announced (ClientResized) for the coordinate system to be drawn anew, and so is
// a move to a screen of another ratio: the view is drawn at its screen's pixels.
// The view state (TrajectoryView) is the main window's.
class TBerechnungwindow : public platform::CanvasChildWindow {
    Q_OBJECT
public:
    // Left 0, top 0, width mainClientWidth div 2 - 10, height mainClientHeight div 2 - 5.
    TBerechnungwindow(QMdiArea* area, TrajectoryView& view, int mainClientWidth,
                      int mainClientHeight);

    // The place it is created at in an area of that size: also the place a maximized window
    // comes back to.
    void PlaceInArea(int mainClientWidth, int mainClientHeight);

    platform::Canvas& View() { return Picture(); }
    const platform::Canvas& View() const { return Picture(); }
    platform::PictureBox* Image1() const { return PictureControl(); }
    TSourceShape* RadioProbe() const { return radioProbe_; }
    // The view's height in fm and the last run's angles, or that there was none yet.
    QString PictureDescription() const override;

    // koordinatensystem on the client area: the particle image is taken away first, the canvas
    // gets the client size and the empty coordinate system; the source stands at its new top
    // and is shown. A run in flight goes on from where its particle is on the new scale.
    void DrawCoordinates(int impactParamFm, int circleRadiusFm, int penWidth);
    // The coordinate system at the window's new size, and what was drawn on it drawn again.
    void DrawCoordinatesKeepingDrawing(int impactParamFm, int circleRadiusFm, int penWidth);
    // Whether the coordinate system was drawn in the presentation mode.
    bool DrawnInPresentation() const { return drawnInPresentation_; }
    // RadioProbe's top for the impact parameter on the current scale.
    void PlaceSource(int impactParamFm);
    // Image1 shows the canvas again, at once: all of it, or only `area` (what a tick changed, in
    // the canvas's device pixels).
    void ShowView();
    void ShowView(const QRegion& area);

    // The operations on the view, each recording what it draws (so that a print draws it again
    // at the page's pixels, see DrawPictureAt), drawing it and showing it.
    // One tick of the run in flight: its step, then only what the step changed is shown. True
    // when the run ended.
    bool RunTick(TrajectoryPen pen);
    // Ends a run in flight (its particle image goes first, so no line of a family is drawn over
    // it); true when there was one.
    bool EndRun();
    // The family of 21 trajectories; `beforeTrajectory(b)` runs before each one.
    void DrawFamily(double energyMeV, int chargeZ, TrajectoryPen pen,
                    const std::function<void(int impactParamFm)>& beforeTrajectory);
    // The dashed circle gets a new radius; false, with nothing drawn, while the view has no
    // picture yet.
    bool ChangeCircleRadius(int circleRadiusFm);

    // At the tick (after the run step and the animation): the source's mouse reports become
    // signals, so the main window's controls follow a drag and a right click starts a run on
    // the tick after the mouse.
    void ReportSource();

signals:
    // The client area got a size other than the canvas's (a resize, a maximize); an empty
    // client area (sized to nothing) is not announced: the picture waits for a real size.
    void ClientResized();
    // The source is dragged: it stands for this impact parameter now.
    void SourceDragged(int impactParamFm);
    // The right button alone was pressed on the source: a single run is asked for.
    void RunAsked();

public slots:
    // Mouse down on the source: the left button alone starts a drag, the right button alone
    // asks for a run on the next tick.
    void Mausrunter(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void Mausbewegen(int mouseY);
    void Maushoch();

protected:
    // A new client size or screen ratio is announced: the coordinate system is the main
    // window's to draw.
    void Redraw() override { emit ClientResized(); }

private:
    // What is drawn on the coordinate system after it, in its order, so that a print draws it
    // again at the page's pixels: the family, each tick of a run (before it, with the state the
    // tick starts from) and each change of the circle. Forgotten with the coordinate system.
    void RecordFamily(double energyMeV, int chargeZ, TrajectoryPen pen);
    void RecordRunTick(const TrajectoryView& before, TrajectoryPen pen);
    void RecordCircle(int circleRadiusFm);

    TrajectoryView& view_;
    // What the coordinate system was drawn from last, for a print to draw it again.
    struct DrawnWith {
        double zoomRange = 1600;
        int impactParamFm = 0;
        int circleRadiusFm = 200;
        int penWidth = 1;
    } drawnWith_;
    struct DrawnStep {
        enum class Kind { Family, Run, Circle } kind = Kind::Family;
        TrajectoryPen pen;
        double energyMeV = 0;
        int chargeZ = 0;
        TrajectoryState start; // a run: the particle where this part of it begins
        int stepsPerTick = 1;
        int ticks = 0;
        int circleRadiusFm = 0;
    };
    std::vector<DrawnStep> drawn_;
    bool drawnInPresentation_ = false;
    void DrawAgain(platform::Canvas& target) const;
    void DrawSteps(platform::Canvas& target, TrajectoryView& v) const;
    TSourceShape* radioProbe_;
};

} // namespace kestavo

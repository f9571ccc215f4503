// MainForm: Tamrin's main window with the state panel, orbit view, term scheme and spectrum.
#pragma once

#include "Canvas.h"
#include "tamrin/core/LevelsAndLines.h"
#include "tamrin/core/LowerLayout.h"
#include "tamrin/core/OrbitAnimation.h"
#include "tamrin/core/StateEntry.h"

#include <QMainWindow>
#include <QSize>

#include <random>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QScrollBar;
class QTimer;
class QToolButton;

namespace platform {
class EditField;
class FigureOverlay;
class ShapeControl;
class PictureBox;
class SpinButton;
} // namespace platform

namespace tamrin {

class TAboutBox;
class TStopuhr;

// TTamrin: the one main window. Its central widget is the client area: the 67-pixel SpeedPanel
// at the top, the 23-pixel StatusBar at the bottom and between them the lower area (orbit view,
// term scheme, spectrum), laid out once at start from the client size. "Client coordinates" are
// coordinates of Client(); the photon's flight is drawn there, over the controls, on a not-XOR
// overlay. The window owns the state panel's machine (StateEntry), the orbit motion, the flight
// record, the series level, the spectrum zoom and the pictures.
class TTamrin : public QMainWindow {
    Q_OBJECT
public:
    explicit TTamrin(QWidget* parent = nullptr);
    ~TTamrin() override;

    // The start-up from "the window is shown" on: maximized, the scale 40, the lower area laid
    // out, the pictures drawn, the circular model, the timers running and the focus in n'.
    void ShowAtStart();

    const OrbitState& State() const { return entry_.State(); }
    const PhotonFlight& Flight() const { return flight_; }
    const OrbitMotion& Motion() const { return motion_; }
    const OrbitView& View() const { return view_; }
    const LowerLayout& Layout() const { return layout_; }
    int SeriesLevel() const { return seriesLevel_; }
    const SpectrumZoom& Zoom() const { return zoom_; }
    double HoverWavelength() const { return hoverWavelength_; }
    QWidget* Client() const { return client_; }
    platform::FigureOverlay* Overlay() const { return overlay_; }
    TStopuhr* Stopuhr() const { return uhr_; }
    TAboutBox* AboutBox() const { return aboutBox_; }
    const platform::Canvas& TermBitmap() const { return termBitmap_; }
    const platform::Canvas& SpectrumBitmap() const { return spectrumBitmap_; }
    const platform::Canvas& Image1Picture() const { return image1Picture_; }
    const platform::Canvas& Image2Picture() const { return image2Picture_; }
    const platform::Canvas& Image3Picture() const { return image3Picture_; }
    // The picture Save and Copy act on, and the name it is offered under.
    platform::PictureBox* ActivePicture() const;
    QString OfferedPictureFileName(const platform::PictureBox* box) const;

public slots:
    void FormCreate();
    void FormResize();
    void FormClick();
    void ExitItemClick();
    // File: printing as the other programs print, and what a lesson takes away: the active
    // picture (the one that has the focus or was clicked last, else the orbit animation) and
    // the lines of the series the term scheme shows.
    void Druckereinrichten1Click();
    void Drucken1Click();
    void SavePictureClick();
    void CopyPictureClick();
    void ExportLinesClick();
    void About1Click();
    void Hilfe1Click();
    void Repetitorium1Click();
    void Stopuhr1Click();

    // Model and options.
    void Tamrin1Click();
    void Sommerfeld1Click();
    void Auswahlregeln1Click();
    void MitbewegungdesKerns1Click();

    // The new state and the transition.
    void Edit4Change();
    void Edit4exit();
    void Edit5Change();
    void Edit5Exit();
    void SpinEdit2Change1();
    void SpinEdit2Change2();
    void SpinButton2UpClick();
    void SpinButton2DownClick();
    void CheckBox1Click();
    void PhotonClick();
    void EnergieundWellenlaenge();
    void StatusLabeluber();

    // Orbit view and animation.
    void MassStabBarChange();
    void Bahnen();
    // Image1's description: the orbit drawn and the photon's numbers.
    void DescribeOrbit();
    void Timer1Timer();

    // Term scheme and spectrum.
    void Lyman1Click();
    void Balmer1Click();
    void Paschen1Click();
    void Brackett1Click();
    void Pfund1Click();
    void BitMapsKonstruieren();
    // The term view out of its bitmap, or drawn straight where its labels are large.
    void ShowTermPicture();
    void Bild3();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void Timer2Timer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void BuildControls();
    void BuildLowerArea();
    void SetTabOrder();
    void ConnectHandlers();
    // Start-up steps 3 to 5: the lower area's places, its pictures and scroll ranges.
    void LayOutLowerArea();
    // A maximized window that the window system gives another size is laid out anew.
    void LayOutAgainIfMaximized();
    // The lower area anew for another client size or text size, after ending any flight.
    void LayOutAgain();
    void PlaceEdges();
    // Writes the panel machine's view into the controls, without running their handlers.
    void WriteView();
    void SeriesClick(int seriesLevel, QAction* item);
    void ShowSelectionRuleItem(bool shown);
    // The full repaint that ends a flight: every figure on the overlay goes.
    void RepaintAll();
    void FinishFlightNow();
    void DrawFlightSegment(const Segment& segment);
    // Each picture at its box's screen ratio: drawn again when that changes, and afresh at a
    // print's ratio from what it was drawn from.
    void ConnectScreenRatios();
    void FitPicturesToScreen();
    void Image1RatioChanged();
    void Image2RatioChanged();
    void Image3RatioChanged();

    StateEntry entry_;
    PhotonFlight flight_;
    OrbitMotion motion_;
    OrbitView view_;
    LowerLayout layout_;
    bool laidOut_ = false;
    QSize laidOutClientSize_;
    int seriesLevel_ = 1;
    // What the orbit picture and the term view were last drawn from: the scale position, the
    // current n and the model; the term bitmap's column at the view's left edge.
    int drawnScalePosition_ = 0;
    int drawnN_ = 1;
    OrbitModel drawnModel_ = OrbitModel::Elliptic;
    int termViewPosition_ = 0;
    SpectrumZoom zoom_;
    int hoverX_ = 0;
    int hoverY_ = 0;
    double hoverWavelength_ = 0;
    std::mt19937 random_;

    platform::Canvas image1Picture_;
    platform::Canvas image2Picture_;
    platform::Canvas image3Picture_;
    platform::Canvas termBitmap_;
    platform::Canvas spectrumBitmap_;

    QWidget* client_ = nullptr;
    QWidget* speedPanel_ = nullptr;
    QWidget* statusBar_ = nullptr;
    QLabel* statuslabel_ = nullptr;
    platform::EditField* aktquantenzahl_ = nullptr;
    platform::EditField* edit1_ = nullptr;
    platform::EditField* edit2_ = nullptr;
    platform::EditField* edit4_ = nullptr;
    platform::EditField* edit5_ = nullptr;
    QLabel* label5_ = nullptr;
    QLabel* label6_ = nullptr;
    QLabel* label7_ = nullptr;
    QLabel* label8_ = nullptr;
    platform::SpinButton* spinButton1_ = nullptr;
    platform::SpinButton* spinButton2_ = nullptr;
    QCheckBox* checkBox1_ = nullptr;
    QToolButton* photon_ = nullptr;
    QScrollBar* massStabBar_ = nullptr;
    QLabel* panel3_ = nullptr;
    QLabel* panel4_ = nullptr;
    QLabel* panel6_ = nullptr;
    platform::PictureBox* image1_ = nullptr;
    platform::PictureBox* image2_ = nullptr;
    platform::PictureBox* image3_ = nullptr;
    platform::PictureBox* activePicture_ = nullptr;
    platform::ShapeControl* elektron_ = nullptr;
    platform::ShapeControl* atomkern_ = nullptr;
    QScrollBar* scrollBar1_ = nullptr;
    QScrollBar* scrollBar2_ = nullptr;
    QToolButton* speedButton1_ = nullptr;
    QToolButton* speedButton2_ = nullptr;
    platform::FigureOverlay* overlay_ = nullptr;
    QTimer* timer1_ = nullptr;
    QTimer* timer2_ = nullptr;

    QMenu* optionsMenu_ = nullptr;
    QAction* tamrin1_ = nullptr;
    QAction* sommerfeld1_ = nullptr;
    QAction* seriesItems_[5] = {};
    QAction* mitbewegungdesKerns1_ = nullptr;
    QAction* auswahlregeln1_ = nullptr;
    QAction* n1_ = nullptr;
    QAction* presentation_ = nullptr;

    TStopuhr* uhr_ = nullptr;
    TAboutBox* aboutBox_ = nullptr;
};

} // namespace tamrin

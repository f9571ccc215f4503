// MainForm: Kestavo's frame window with its three modes, their panels and child windows, the
// menus, the single timer that drives every animation, and the Data menu of the counting runs.
#pragma once

#include "kestavo/core/Animation.h"
#include "kestavo/core/CountingSimulation.h"
#include "kestavo/core/MemoryBank.h"
#include "kestavo/core/UniformRandom.h"
#include "kestavo/paint/TrajectoryPicture.h"
#include "kestavo/ui/CalibrationRun.h"
#include "Services.h"

#include <QMainWindow>
#include <QPointer>
#include <QRgb>

#include <memory>
#include <optional>

class QAction;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;
class QToolBar;

namespace platform {
class DefaultButton;
class EditField;
class MdiFrame;
class SpinButton;
} // namespace platform

namespace kestavo {

class TAboutBox;
class TBerechnungwindow;
class TBtnBottomDlg;
class TForm1;
class TGraph;
class TLoesung;
class Tergebnisdialog;
class TtrickFilmwindow;
class Tszintillation;
class TPanelWarning;

// TKestavoForm ("Kestavo"): a maximized frame whose central widget is the QMdiArea of the child
// windows. Three panels stand above it, one per mode and only that one shown: SpeedPanel (81 px,
// Trajectory), Panel3 (58 px, Animation) and Panel1 (72 px, Simulation); the 22 px StatusBar with
// Label1 is below. The mode is the checked one of the File items Trickfil1, Berechnung and
// Simulation. The window owns every state of the program: the trajectory view, the animation,
// the counting simulation, the two memory banks and the comparison, the pen and the generator.
class TKestavoForm : public QMainWindow {
    Q_OBJECT
public:
    enum class Mode { Animation, Trajectory, Simulation };

    static constexpr int SpeedPanelHeight = 81;
    static constexpr int Panel3Height = 58;
    static constexpr int Panel1Height = 72;
    static constexpr int StatusBarHeight = 22;

    explicit TKestavoForm(QWidget* parent = nullptr);
    ~TKestavoForm() override;

    // The start-up in its order: FormCreate (the window shown maximized, its client size
    // measured, the timer running), then the information box, the animation window and the
    // scintillation screen, the bank-store, comparison and solution dialogs, and the focus in
    // the first control of the Animation panel.
    void ShowAtStart();
    // The windows after FormCreate, in their order (part of ShowAtStart).
    void CreateWindows();
    // The set-up and screen windows at their places, the screen as tall as its labels need.
    void FitAnimationWindows();
    // The mode's windows follow a switch of the presentation mode: the area the grown or shrunk
    // panels leave is shared again (and the trajectories drawn again in it).
    void FollowPresentation();
    // The height the picture windows share below the panels, of a client area `clientHeight`
    // high below the menu bar.
    int PictureAreaHeight(int clientHeight) const;

    Mode CurrentMode() const;

    TrajectoryView& View() { return view_; }
    AnimationState& Animation() { return animation_; }
    CountingSimulation& Simulation() { return sim_; }
    MemoryBank& Bank1() { return bank1_; }
    MemoryBank& Bank2() { return bank2_; }
    ComparisonState& Comparison() { return comparison_; }
    // Tests put a generator with a fixed seed here.
    UniformRandom& Random() { return random_; }
    // The clock of the timing calibration (a steady clock unless a test sets another).
    void SetCalibrationClock(MonotonicClock clock) { clock_ = std::move(clock); }
    // The timing calibration runs (on its worker); the batch size is not known yet.
    bool Calibrating() const { return calibration_ != nullptr; }
    QRgb PenColor() const { return penColor_; }
    int PenWidth() const { return penWidth_; }
    int MainClientWidth() const { return mainClientWidth_; }
    int MainClientHeight() const { return mainClientHeight_; }

    QMdiArea* MdiArea() const { return mdiArea_; }
    platform::MdiFrame* Frame() const { return frame_; }
    QTimer* Timer1() const { return timer1_; }
    // The child windows of the current mode (null outside their mode) and the dialogs.
    TtrickFilmwindow* TrickFilm() const;
    Tszintillation* Szintillation() const;
    TBerechnungwindow* Berechnungwindow() const;
    TForm1* PolarDiagram() const;
    TGraph* Graph() const;
    TBtnBottomDlg* StoreDialog() const { return btnBottomDlg_; }
    Tergebnisdialog* ResultDialog() const { return ergebnisdialog_; }
    // The solution dialog, which the comparison dialog opens.
    TLoesung* SolutionDialog() const;
    TAboutBox* AboutBox() const { return aboutBox_; }

public slots:
    void FormCreate();

    // File menu: the modes, printing, close.
    void Trickfil1Click();
    void BerechnungClick();
    void SimulationClick();
    void Druckereinrichten1Click();
    void Drucken1Click();
    void ExitItemClick();

    // Options: pen colour and width.
    void schwarz1Click();
    void blau1Click();
    void rot1Click();
    void grn1Click();
    void gelb1Click();
    void N11Click();
    void N21Click();
    void N31Click();

    // Windows and help.
    void auffrischen();
    void About1Click();
    void Hilfe1Click();
    void Repetitorium1Click();

    // The tick of every animation.
    void Timer1Timer();

    // Trajectory mode (SpeedPanel).
    void koordinatensystem();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn5Click();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar3Change();
    void ScrollBar9Change();

    // Animation mode (Panel3).
    void BitBtn6Click();
    void SpinButton1UpClick();
    void SpinButton1DownClick();
    void RadioGroup1Click();

    // Simulation mode (Panel1).
    void SimulStartStopClick();
    void NeuClick();
    void ScrollBar6Change();
    void CheckBox1Click();

    // Data menu.
    void Laden1Click();
    void Speichern1Click();
    void Spektrum1Leer1Click();
    void Spektrum2leer1Click();
    void Spektrenteilen1Click();
    void ExportCountsClick();
    void ExportBank1Click();
    void ExportBank2Click();

    // What a lesson takes away: the active picture window's picture, the last single run.
    void SavePictureClick();
    void CopyPictureClick();
    void ExportTrajectoryClick();
    // Edit > Undo: brings back what the last erase took, until the next count starts.
    void UndoEraseClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void StartCalibration();
    void CalibrationDone(const CalibrationRun::Result& result);
    void BuildMenus();
    void BuildSpeedPanel();
    void BuildPanel3();
    void BuildPanel1();
    void BuildStatusBar();
    void ConnectHandlers();

    // The common part of the three mode switches: the previous mode's windows minimized and
    // closed when the mode changes, the panels, the check marks. True when the mode changed.
    bool EnterMode(Mode mode);
    void CloseModeWindows(Mode mode);
    void ShowPanels(Mode mode);
    // A hidden menu is out of its menu bar or menu (see ShowEntry), shown it is back in place.
    void ShowMenu(QMenu* menu, bool shown);
    // A mode switch stops the animation, a single run and the simulation.
    void StopRuns();
    // The Options menu with its Pen Color submenu: enabled and shown, or disabled and hidden.
    void ShowOptions(bool shown);
    void PlacePresentationItem(bool inWindows);
    // The focus on the first control of the shown panel.
    void FocusFirstControl();

    void SetStatus(const QString& text, QRgb color = 0xff000000u);
    void SetTrajectoryHints(bool on);
    void SetPenColorItem(QRgb color, QAction* item);
    void SetPenWidthItem(int width, QAction* item);
    void SetAnimationButton(const QString& caption);
    // The new ZoomRange with the buttons' enabling, the impact range and the empty view.
    void Zoom(double zoomRange);
    // SpinButton1: the next activity up or down, if there is one.
    void StepActivity(bool up);
    void RunTrajectoryTick();
    void RunAnimationTick();
    void RunSimulationBatch();
    // The log graph, then the polar diagram.
    void RedrawPlots();
    void StopRunningSimulation();
    void StoreIntoBank(int bankNumber);
    void ShowInformation(const std::string& text);
    // Edit6, ScrollBar6 and CheckBox1 for the charge in sim_ (shown or hidden), as a load sets
    // them.
    void ShowChargeControls();
    void ExportBank(int bankNumber);
    // The undo of an erase is offered, or no longer (the next count started, a file came in).
    void SetErasedRun(std::optional<ErasedRun> run);

    // The file name offered for the counts.
    QString OfferedCountsName() const;

    Mode mode_ = Mode::Animation;
    TrajectoryView view_;
    AnimationState animation_;
    CountingSimulation sim_;
    MemoryBank bank1_;
    MemoryBank bank2_;
    ComparisonState comparison_;
    std::optional<ErasedRun> erasedRun_;
    // The last single run of the trajectory view, for its export.
    struct SingleRun {
        int ImpactParamFm = 0;
        double EnergyMeV = 0;
        int ChargeZ = 0;
        double ZoomRange = 0;
    };
    std::optional<SingleRun> lastRun_;
    UniformRandom random_;
    MonotonicClock clock_;
    std::unique_ptr<CalibrationRun> calibration_;
    std::optional<platform::HourglassCursor> calibrationHourglass_;
    QRgb penColor_ = 0xff000000u;
    int penWidth_ = 1;
    int mainClientWidth_ = 0;
    int mainClientHeight_ = 0;
    // The client's height below a menu bar of the usual size, as the window started.
    int normalClientHeight_ = 0;

    QMdiArea* mdiArea_ = nullptr;
    platform::MdiFrame* frame_ = nullptr;
    QTimer* timer1_ = nullptr;
    // While the presentation mode switches, the trajectory view's drawing is drawn again.
    bool keepTrajectories_ = false;
    // FollowPresentation's connection, made again after each new window's.
    QMetaObject::Connection presentationFollow_;
    void FollowPresentationAfterWindows();

    // Menus.
    QMenu* daten1_ = nullptr;
    QMenu* optionen2_ = nullptr;
    QMenu* farben1_ = nullptr;
    QMenu* fenster1_ = nullptr;
    QMenu* strichdicke1_ = nullptr;
    // "Presentation": in Options, and in Windows (after a separator) while a mode hides Options.
    QAction* presentationItem_ = nullptr;
    QAction* presentationSeparator_ = nullptr;
    QList<QAction*> topMenus_;
    QAction* trickfil1_ = nullptr;
    QAction* berechnungItem_ = nullptr;
    QAction* simulationItem_ = nullptr;
    QAction* spektrum1Leer1_ = nullptr;
    QAction* spektrum2leer1_ = nullptr;
    QAction* undoItem_ = nullptr;
    QAction* exportTrajectoryItem_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QList<QAction*> fileItems_;
    QAction* penColorItems_[5] = {};
    QAction* penWidthItems_[3] = {};

    // Panels.
    QFrame* speedPanel_ = nullptr;
    QFrame* panel3_ = nullptr;
    QFrame* panel1_ = nullptr;
    QFrame* statusBar_ = nullptr;
    QToolBar* speedPanelBar_ = nullptr;
    QToolBar* panel3Bar_ = nullptr;
    QToolBar* panel1Bar_ = nullptr;
    QLabel* label1_ = nullptr;

    // SpeedPanel.
    QLineEdit* edit1_ = nullptr;
    QLineEdit* edit2_ = nullptr;
    QLineEdit* edit3_ = nullptr;
    QLineEdit* edit8_ = nullptr;
    QScrollBar* scrollBar1_ = nullptr;
    QScrollBar* scrollBar2_ = nullptr;
    QScrollBar* scrollBar3_ = nullptr;
    QScrollBar* scrollBar9_ = nullptr;
    QPushButton* bitBtn1_ = nullptr;
    QPushButton* bitBtn2_ = nullptr;
    QPushButton* bitBtn3_ = nullptr;
    QPushButton* bitBtn4_ = nullptr;
    QPushButton* bitBtn5_ = nullptr;

    // Panel3.
    QLineEdit* edit4_ = nullptr;
    platform::SpinButton* spinButton1_ = nullptr;
    QRadioButton* disappear_ = nullptr;
    QRadioButton* remain_ = nullptr;
    QButtonGroup* radioGroup1_ = nullptr;
    QPushButton* bitBtn6_ = nullptr;
    TPanelWarning* panelWarning_ = nullptr;

    // Panel1.
    QLineEdit* edit6_ = nullptr;
    QScrollBar* scrollBar6_ = nullptr;
    QCheckBox* checkBox1_ = nullptr;
    QPushButton* simulStartStop_ = nullptr;
    QPushButton* neu_ = nullptr;

    platform::DefaultButton* speedPanelDefault_ = nullptr;
    platform::DefaultButton* panel1Default_ = nullptr;

    // Child windows (freed when their mode is left) and dialogs (created at start).
    QPointer<TtrickFilmwindow> trickFilm_;
    QPointer<Tszintillation> szintillation_;
    QPointer<TBerechnungwindow> berechnung_;
    QPointer<TForm1> form1_;
    QPointer<TGraph> graph_;
    TAboutBox* aboutBox_ = nullptr;
    TBtnBottomDlg* btnBottomDlg_ = nullptr;
    Tergebnisdialog* ergebnisdialog_ = nullptr;
};

} // namespace kestavo

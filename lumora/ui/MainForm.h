// MainForm: Lumora's frame window with the state controls, the redraw cycle and the window layout.
#pragma once

#include "lumora/core/AtomRules.h"
#include "lumora/core/AtomState.h"

#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QString>

#include <utility>
#include <vector>

class QAction;
class QButtonGroup;
class QCheckBox;
class QDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPushButton;
class QScrollBar;
class QShortcut;
class QTimer;

namespace platform {
class EditField;
class HintLine;
class SpinButton;
class DefaultButton;
class MdiFrame;
} // namespace platform

namespace lumora {

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TBtnBottomDlg;
class TKernteilchenDlg;
class TAboutBox;

// TMainForm: a frame whose central widget is the QMdiArea of the picture windows, with the
// 89 px control panel Panel1 above it and the 24 px status bar Panel2 below. It owns AtomState.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // The child windows and dialogs, created in the start-up order of the program.
    void CreateWindows();
    // Shows the window maximized on the screen's available area, the focus in the n field.
    void ShowAtStart();

    AtomState& State() { return state_; }
    QMdiArea* MdiArea() const { return mdiArea_; }
    platform::MdiFrame* Frame() const { return frame_; }
    // Selected item of the "Radial" group: 0 R, 1 R^2, 2 r^2 R^2.
    int RadialModeIndex() const;
    void SetRadialModeIndex(int index);

    TForm1* Form1() const { return form1_; }
    TForm2* Form2() const { return form2_; }
    TForm3* Form3() const { return form3_; }
    TForm4* Form4() const { return form4_; }
    TForm5* Form5() const { return form5_; }
    TForm6* Form6() const { return form6_; }
    TBtnBottomDlg* OrbitDialog() const { return orbitDialog_; }
    TKernteilchenDlg* NucleusDialog() const { return nucleusDialog_; }
    TAboutBox* AboutBox() const { return aboutBox_; }

    // Screen height - top panel - status bar - 20, from the primary screen's usable area; in
    // the presentation mode the panels' and the menu bar's grown heights.
    int ComputeUsableScreenHeight() const;
    // After a switch of the presentation mode: the panel's texts fitted and the pictures placed
    // in the area below it.
    void FollowPresentation();

public slots:
    void FormCreate();
    void FormDestroy();
    void UpdateMenuItems();

    // Quantum numbers: the "change" handlers run on every text change, the others on exit.
    void Edit1Change2();
    void Edit1Change();
    void Edit2Change2();
    void Edit2Change();
    void Edit3Change2();
    void Edit3Change();
    void SpinButton1UpClick();
    void SpinButton1DownClick();
    void SpinButton2UpClick();
    void SpinButton2DownClick();
    void SpinButton3UpClick();
    void SpinButton3DownClick();

    // Coordinate size.
    void ScrollBar1Change();
    void Edit4Change();
    void CheckBox1Click();

    // Particles.
    void Elektron1Click();
    void Myon1Click();
    void Benutzerdefiniert1Click();
    void Proton1Click();
    void Benutzerdefiniert2Click();

    // Redraw.
    void Button1Click();
    void Timer1Timer();
    void ZeichneFenster();
    void Leer();
    void RadioGroup1Click();

    // Menu commands.
    void NormalEinstellung1Click();
    void WindowCascadeItemClick();
    void WindowTileItemClick();
    void WindowArrangeItemClick();
    void WindowMinimizeItemClick();
    void Druckereinrichten1Click();
    void Drucken1Click();
    // What a lesson takes away: the active picture window's picture, the radial function.
    void SavePictureClick();
    void CopyPictureClick();
    void ExportRadialClick();
    void FileExitItemClick();
    void Programmbedienung1Click();
    void Quantenmechanik1Click();
    void HelpAboutItemClick();

private:
    // Moves the formula window right of a spherical window that was widened for its caption.
    void KeepFormulaBesideSpherical();
    // Step 3 of a redraw: the formula, and in the presentation mode the bottom row laid out
    // again around it.
    void UpdateFormulaRow();
    void BuildPanel1();
    void BuildPanel2();
    void BuildMenu();
    void ConnectHandlers();

    void SetStatus(const QString& text);
    void SetStatusColor(const QColor& color);
    void SetTermNumber(int n);
    // In the presentation mode: each superscript 2 right after the letter it squares.
    void PlaceExponents();
    // Whether a text fits the energy label's width.
    TextFits EnergyLabelFits() const;
    // The spoken names of the size field and scroll bar, with the length unit.
    void SetCoordSizeNames(const QString& unitName);
    void ApplyAutomaticCoordSize();
    // The l and m handlers from the term letter / the caption on.
    void ApplyL();
    void SpinStep(int& value, int step, long long limit, platform::EditField* field,
                  void (TMainForm::*exitHandler)());
    void ApplyM();
    // The end of every particle handler: derived values, texts, caption, hints, full redraw.
    void FinishParticle(const QString& prefix, const QString& suffix);
    void ApplyParticleChecks();

    AtomState state_;
    QMdiArea* mdiArea_ = nullptr;
    // Where the picture windows were when the presentation mode went on, taken before the mode
    // changes any of them.
    void RememberNormalPlaces();
    std::vector<std::pair<QPointer<QMdiSubWindow>, QRect>> normalPlaces_;
    platform::MdiFrame* frame_ = nullptr;

    QFrame* panel1_ = nullptr;
    QFrame* panel2_ = nullptr;
    platform::EditField* edit1_ = nullptr;
    platform::EditField* edit2_ = nullptr;
    platform::EditField* edit3_ = nullptr;
    platform::EditField* edit4_ = nullptr;
    platform::EditField* edit5_ = nullptr;
    platform::EditField* edit6_ = nullptr;
    platform::SpinButton* spinButton1_ = nullptr;
    platform::SpinButton* spinButton2_ = nullptr;
    platform::SpinButton* spinButton3_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label7_ = nullptr;
    QLabel* label9_ = nullptr;
    QLabel* label13_ = nullptr;
    QLabel* label14_ = nullptr;
    int label14Right_ = 0;
    QGroupBox* radioGroup1_ = nullptr;
    QButtonGroup* radioButtons_ = nullptr;
    QScrollBar* scrollBar1_ = nullptr;
    QCheckBox* checkBox1_ = nullptr;
    QPushButton* button1_ = nullptr;
    QTimer* timer1_ = nullptr;
    platform::HintLine* hintLine_ = nullptr;
    platform::DefaultButton* defaultButton_ = nullptr;

    QMenu* window1_ = nullptr;
    QAction* proton1_ = nullptr;
    QAction* benutzerdefiniert2_ = nullptr;
    QAction* elektron1_ = nullptr;
    QAction* myon1_ = nullptr;
    QAction* benutzerdefiniert1_ = nullptr;
    QAction* windowCascadeItem_ = nullptr;
    QAction* windowTileItem_ = nullptr;
    QAction* windowArrangeItem_ = nullptr;
    QAction* windowMinimizeItem_ = nullptr;
    QMetaObject::Connection activationConnection_;

    // 0 electron, 1 muon, 2 user-defined; 0 proton, 1 user-defined.
    int orbitChoice_ = 0;
    int nucleusChoice_ = 0;

    TForm1* form1_ = nullptr;
    TForm2* form2_ = nullptr;
    TForm3* form3_ = nullptr;
    TForm4* form4_ = nullptr;
    TForm5* form5_ = nullptr;
    TForm6* form6_ = nullptr;
    TBtnBottomDlg* orbitDialog_ = nullptr;
    TKernteilchenDlg* nucleusDialog_ = nullptr;
    TAboutBox* aboutBox_ = nullptr;
};

} // namespace lumora

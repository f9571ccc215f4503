// Psifkt: the formula window, which shows the closed formula of the current psi(n,l,m).
#pragma once

#include "ChildWindow.h"

class QPlainTextEdit;

namespace lumora {

struct AtomState;
class FormulaImage;

// TForm4, caption and hint "Psi: Wave Function". Its Client() holds Image1 (the formula
// picture, a label drawn at the ratio of the window's screen and again at a print's) and Memo1
// (the text for n >= 5).
class TForm4 : public platform::ChildWindow {
    Q_OBJECT
public:
    // Adds itself to the frame's area and places itself (FormCreate).
    TForm4(AtomState& state, QMdiArea* area);

public slots:
    void FormCreate();
    void FormResize();
    // Step 3 of every redraw cycle.
    void UpdateFormula();

public:
    // The window's width with the current formula at its stored size (the text box's for
    // n >= 5 as it is now).
    int StoredWidth() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowMemo(bool shown);
    // 1, or in the presentation mode how much larger the picture is shown so that its capitals
    // have the mode's height, as far as the room right of and below the window allows.
    double PresentationScale(const QString& name) const;

    AtomState& state_;
    FormulaImage* Image1;
    QPlainTextEdit* Memo1;
};

} // namespace lumora

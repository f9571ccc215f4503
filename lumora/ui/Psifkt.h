// Psifkt: the formula window, which shows the closed formula of the current psi(n,l,m).
#pragma once

#include <QMdiSubWindow>

struct AtomState;
class QLabel;
class QPlainTextEdit;

// TForm4, caption and hint "Psi: Wave Function". A child window of the frame; its widget()
// is the client area holding Image1 (the formula picture) and Memo1 (the text for n >= 5).
class TForm4 : public QMdiSubWindow {
    Q_OBJECT
public:
    TForm4(AtomState& state, QWidget* parent = nullptr);
    // Client size (the size of widget()), and setting it.
    QSize ClientSize() const;
    void SetClientSize(int width, int height);

public slots:
    void FormCreate();
    void FormResize();
    // Step 3 of every redraw cycle.
    void UpdateFormula();

private:
    AtomState& state_;
};

// Psifkt: the formula window, which shows the closed formula of the current psi(n,l,m).
#include "lumora/ui/Psifkt.h"

#include "lumora/core/AtomState.h"
#include "lumora/formulas/FormulaPictures.h"
#include "lumora/ui/ScreenArea.h"
#include "DeviceRatio.h"
#include "Fonts.h"
#include "Presentation.h"

#include <QEvent>
#include <QFontInfo>
#include <QLabel>
#include <QMdiArea>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>

#include <algorithm>
#include <cmath>

namespace lumora {

// The picture control: shows the formula at the ratio of its screen (given by the window), and
// when the window is rendered at another ratio (a print) draws the formula again at that one.
class FormulaImage : public QLabel {
public:
    using QLabel::QLabel;
    // The picture's name, or empty for none, and how much larger than stored it is shown.
    void SetFormula(const QString& name, double scale) {
        name_ = name;
        scale_ = scale;
    }
    const QString& Formula() const { return name_; }
    double Scale() const { return scale_; }

protected:
    void paintEvent(QPaintEvent* event) override {
        const double rendering = platform::RenderingRatio();
        const QImage again =
            rendering > 0 && !name_.isEmpty() ? FormulaPictureAt(name_, rendering * scale_) : QImage();
        if (again.isNull()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        painter.drawImage(QRectF(contentsRect()), again);
    }

private:
    QString name_;
    double scale_ = 1.0;
};

namespace {

// The picture drawn `scale` times its stored size at the screen's `ratio`: its logical size
// grows, its pixels stay one per device pixel.
QImage ScaledFormula(const QString& name, double ratio, double scale) {
    if (scale == 1.0) return FormulaPictureAt(name, ratio);
    QImage picture = FormulaPictureAt(name, ratio * scale);
    picture.setDevicePixelRatio(ratio);
    return picture;
}

// Only single-digit quantum numbers can name a stored picture; anything else (unchecked input
// while a field is being typed into) has none, and its name is never built.
QString FormulaNameOf(int n, int l, int m) {
    if (n < 0 || n > 9 || l < 0 || l > 9 || m < -9 || m > 9) return {};
    return FormulaPictureName(n, l, m);
}

} // namespace

TForm4::TForm4(AtomState& state, QMdiArea* area)
    : platform::ChildWindow(area, QStringLiteral("Form4")), state_(state) {
    const QString caption = QStringLiteral("Psi: Wave Function");
    setWindowTitle(caption);
    SetWindowHint(caption);

    QWidget* client = Client();
    QPalette white = client->palette();
    white.setColor(QPalette::Window, Qt::white);
    client->setPalette(white);
    client->setAutoFillBackground(true);

    Image1 = new FormulaImage(client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->setAlignment(Qt::AlignCenter);

    Memo1 = new QPlainTextEdit(client);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(0, 0, 129, 57);
    Memo1->setReadOnly(true);
    // Three short lines in a fixed box, as the classic memo without scroll bars.
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setFont(platform::MakeFont(QStringLiteral("Arial"), 10));
    QPalette face = Memo1->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    face.setColor(QPalette::Text, Qt::black);
    Memo1->setPalette(face);
    Memo1->setPlainText(QStringLiteral("Wavefunktion \nnot stored\nas formula"));
    Memo1->setAccessibleName(QStringLiteral("Wave function"));
    ShowMemo(false);

    // On a screen of another ratio the same picture is shown at that one; the size stays.
    new platform::RatioWatch(Image1, [this] {
        const QString name = Image1->Formula();
        if (!name.isEmpty())
            Image1->setPixmap(QPixmap::fromImage(
                ScaledFormula(name, platform::DevicePixelRatioOf(Image1), Image1->Scale())));
    });

    client->installEventFilter(this);
    SetClientSize(268, 121);
    FormCreate();
    show();
}

void TForm4::FormCreate() {
    const int screenWidth = LayoutArea().width();
    const int usableHeight = state_.UsableScreenHeight;
    move((2 * screenWidth) / 5 + usableHeight / 3 + 30, (usableHeight / 3) * 2);
}

void TForm4::ShowMemo(bool shown) {
    // A hidden text box must not be the window's focus target: activating the window would
    // then leave the focus nowhere, and no key would reach the frame.
    Memo1->setFocusPolicy(shown ? Qt::StrongFocus : Qt::NoFocus);
    Memo1->setVisible(shown);
}

void TForm4::FormResize() {
    const QSize client = ClientSize();
    Image1->setGeometry(0, 0, client.width() - 2, client.height() - 2);
}

void TForm4::UpdateFormula() {
    const int n = state_.QuantumN;
    if (n < 5) {
        const QString name = FormulaNameOf(n, state_.QuantumL, state_.QuantumM);
        const double scale = name.isEmpty() ? 1.0 : PresentationScale(name);
        const QImage picture =
            name.isEmpty() ? QImage()
                           : ScaledFormula(name, platform::DevicePixelRatioOf(Image1), scale);
        Image1->SetFormula(picture.isNull() ? QString() : name, scale);
        // The size in logical pixels: the stored picture's, at every ratio.
        const QSize size = picture.deviceIndependentSize().toSize();
        // While minimized the window keeps its icon; the size waits for the restore.
        if (state_.RedrawFormula) SetClientSize(size.width() + 2, size.height() + 2);
        ShowMemo(false);
        Memo1->repaint();
        Image1->show();
        Image1->setPixmap(QPixmap::fromImage(picture));
        Image1->setAccessibleName(picture.isNull() ? QString()
                                                   : QStringLiteral("Formula of psi(%1,%2,%3)")
                                                         .arg(n)
                                                         .arg(state_.QuantumL)
                                                         .arg(state_.QuantumM));
    } else {
        Image1->hide();
        Image1->repaint();
        // The text takes the mode's size too, in a box grown with it.
        QFont font = platform::MakeFont(QStringLiteral("Arial"), 10);
        double grown = 1.0;
        if (platform::Presentation::On()) {
            const int normal = QFontInfo(font).pixelSize();
            font.setPixelSize(platform::Presentation::TextPixelSize(font.family(), false));
            grown = std::max(1.0, double(QFontInfo(font).pixelSize()) / std::max(1, normal));
        }
        Memo1->setFont(font);
        Memo1->setGeometry(0, 0, static_cast<int>(std::lround(129 * grown)),
                           static_cast<int>(std::lround(57 * grown)));
        ShowMemo(true);
        SetClientSize(Memo1->width(), Memo1->height());
        repaint();
    }
}

int TForm4::StoredWidth() const {
    const QMargins frame = contentsMargins();
    const QString name = state_.QuantumN < 5
                             ? FormulaNameOf(state_.QuantumN, state_.QuantumL, state_.QuantumM)
                             : QString();
    const int client = name.isEmpty() ? ClientSize().width() : FormulaPictureSize(name).width() + 2;
    return client + frame.left() + frame.right();
}

double TForm4::PresentationScale(const QString& name) const {
    if (!platform::Presentation::On()) return 1.0;
    const double capitals = FormulaCapitalHeight(name);
    const QSize stored = FormulaPictureSize(name);
    if (!(capitals > 0) || stored.isEmpty()) return 1.0;
    // Half a pixel more: the letters' outlines are hinted to whole pixels.
    double scale = (platform::Presentation::MinCapitalPixels() + 0.5) / capitals;
    // As large as the room from the window's place to the area's edges allows; never smaller
    // than stored.
    if (const QMdiArea* area = mdiArea()) {
        const QMargins frame = contentsMargins();
        const QSize room = area->viewport()->size() - QSize(x(), y()) -
                           QSize(frame.left() + frame.right() + 2, frame.top() + frame.bottom() + 2);
        scale = std::min({scale, double(room.width()) / stored.width(),
                          double(room.height()) / stored.height()});
    }
    return std::max(1.0, scale);
}

bool TForm4::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Client() && event->type() == QEvent::Resize) FormResize();
    return platform::ChildWindow::eventFilter(watched, event);
}

} // namespace lumora

// AboutBox: the information box layout shared by the three programs.
#include "AboutBox.h"

#include "DeviceRatio.h"
#include "Fonts.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace platform {

namespace {

// Builds a fixed-size modal box from an AboutInfo and puts it in the middle of the primary screen.
// The constructor creates the children at fixed coordinates and does a first centring and icon
// drawing. Each show repeats those two steps, because both depend on the screen. The icon itself
// is kept in icon_, so a fresh pixmap can be made from it whenever one is needed.
constexpr int kClientWidth = 305;
constexpr int kClientHeight = 250;

// Qt's parent ownership frees the label together with `parent`, so a caller keeps the pointer only
// if it needs the label later.
QLabel* MakeLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

AboutBox::AboutBox(const AboutInfo& info, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(info.caption);
    setFixedSize(kClientWidth, kClientHeight);
    setSizeGripEnabled(false);
    setModal(true);
    setFont(MakeFont(QStringLiteral("MS Sans Serif"), 8));

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    // Leaves equal side margins: 8 + 289 + 8 = 305. The labels below are children of the panel, so
    // their coordinates count from its corner, not from the box's.
    panel->setGeometry(8, 8, 289, 196);

    iconLabel_ = MakeLabel(QStringLiteral("ProgramIcon"), QString(), panel);
    iconLabel_->setGeometry(8, 8, 32, 32);
    // ShowIcon() reads the label's size and icon_, so both must be set before its first call.
    icon_ = info.icon;
    ShowIcon();
    new RatioWatch(iconLabel_, [this] { ShowIcon(); });

    auto* name = MakeLabel(QStringLiteral("ProductName"), info.programName, panel);
    name->setFont(MakeFont(QStringLiteral("Arial"), 14, true));
    name->setGeometry(88, 8, 193, 28);

    auto* version = MakeLabel(QStringLiteral("Version"), info.version, panel);
    version->setFont(MakeFont(QStringLiteral("Arial"), 10, true));
    version->setGeometry(88, 40, 193, 20);

    auto* comments = MakeLabel(QStringLiteral("Comments"), info.description, panel);
    comments->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    comments->setWordWrap(true);
    comments->setGeometry(8, 72, 273, 48);

    auto* credits =
        MakeLabel(QStringLiteral("Credits"), info.credits.join(QLatin1Char('\n')), panel);
    credits->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    credits->setGeometry(8, 124, 273, 68);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    // Centred across the client: (305 - 75) / 2 = 115.
    ok->setGeometry(115, 214, 75, 27);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    CentreOnScreen();
}

void AboutBox::showEvent(QShowEvent* event) {
    CentreOnScreen();
    ShowIcon();
    QDialog::showEvent(event);
}

void AboutBox::ShowIcon() {
    // Without an icon the label simply stays empty.
    if (icon_.isNull()) return;
    // At the label's size, which grows with the presentation mode.
    iconLabel_->setPixmap(icon_.pixmap(iconLabel_->size(), DevicePixelRatioOf(iconLabel_)));
}

void AboutBox::CentreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    // move() places the frame, so the frame is centred; before the first show it is the client.
    const QRect area = screen->availableGeometry();
    const QSize outer = frameGeometry().size();
    // For an area of 1920 x 1040 at (0, 0) and an outer size of 311 x 279 this gives x = 804 and y
    // = 380.
    move(area.x() + (area.width() - outer.width()) / 2,
         area.y() + (area.height() - outer.height()) / 2);
}

} // namespace platform

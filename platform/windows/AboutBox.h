// AboutBox: the information box layout shared by the three programs.
#pragma once

#include <QDialog>
#include <QIcon>
#include <QStringList>

class QLabel;

namespace platform {

struct AboutInfo {
    QString caption = QStringLiteral("Informations");
    QString programName; // Arial bold 14 pt
    QString version;     // Arial bold 10 pt, e.g. "Version 1.1"
    QString description; // centred, wrapped
    QStringList credits; // one line each
    QIcon icon;          // 32 x 32 at top left, at the ratio of the box's screen
};

// 305 x 250 client area, centred on the screen, dialog frame; a sunken panel with the icon at
// top left, the name, the version, the description and the credit lines; OK closes it.
// Child objectNames: "Panel1", "ProgramIcon", "ProductName", "Version", "Comments",
// "Credits", "OKButton".
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(const AboutInfo& info, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CentreOnScreen();
    void ShowIcon();

    QIcon icon_;
    QLabel* iconLabel_ = nullptr;
};

} // namespace platform

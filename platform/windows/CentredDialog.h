// CentredDialog: a fixed-size modal dialog that stands in the middle of the screen.
#pragma once

#include <QDialog>

namespace platform {

// A dialog frame with a title and a close box only, its client `width` x `height`, in the
// "MS Sans Serif" 8 point face. Each time it is shown the whole window, frame included, is
// centred on the available area of the screen it opens on. Escape and the close box reject it.
class CentredDialog : public QDialog {
    Q_OBJECT
public:
    CentredDialog(const QString& objectName, const QString& caption, int width, int height,
                  QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace platform

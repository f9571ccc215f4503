// EditField: a line edit with the change and exit events of the classic edit control.
#pragma once

#include <QLineEdit>

namespace platform {

// Change: textChanged, on every change of the text, by typing or by setText from code when the
// new text differs. Exit: focus leaves the field (Enter is not an exit). The field remembers
// whether the user edited it since the last exit, but Exit fires on every focus loss.
class EditField : public QLineEdit {
    Q_OBJECT
public:
    explicit EditField(QWidget* parent = nullptr);
    explicit EditField(const QString& text, QWidget* parent = nullptr);

    // True after a change of the text since the last exit.
    bool EditedSinceExit() const { return editedSinceExit_; }

signals:
    void Change();
    void Exit();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool editedSinceExit_ = false;
};

} // namespace platform

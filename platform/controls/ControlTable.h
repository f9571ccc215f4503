// ControlTable: a window's controls described as a table, and the one builder that turns the
// table into widgets.
#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <span>

namespace platform {

enum class ControlKind {
    Panel,         // a plain frame holding other controls
    GroupBox,      // a captioned frame
    Bevel,         // a sunken frame line, no children
    Label,         // static text; width 0 sizes it to its text
    Field,         // an EditField the user types into
    LabelField,    // a borderless read-only EditField that serves as a label (no focus)
    ReadOnlyField, // a framed read-only EditField that shows a value
    Button,        // a push button
    CheckBox,
    RadioButton,
    ScrollBar,  // horizontal
    SpinButton, // the stand-alone up/down pair
};

// A font by its documented name; `pixels` wins over `points` when set.
struct FontChoice {
    const char* name = nullptr; // nullptr: the window's own font
    int points = 8;
    bool bold = false;
    int pixels = 0;
};

// One control, written with designated initializers so that a row reads as what it is:
// {.kind = ControlKind::Button, .name = "BitBtn1", .left = 890, .top = 5, .width = 46,
//  .height = 34, .hint = "Zoom in"}. Texts are UTF-8. `parent` names an earlier row, or is null
// for the root.
struct ControlRow {
    ControlKind kind = ControlKind::Panel;
    const char* name = nullptr;
    const char* parent = nullptr;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    const char* text = nullptr;
    FontChoice font = {};
    // "short|long"; the long part goes to the hint line, the short part is a tool tip only when
    // `toolTip` is set.
    const char* hint = nullptr;
    bool toolTip = false;
    // What a screen reader says, where the text alone does not tell (a field's meaning).
    const char* accessibleName = nullptr;
};

// The built controls by name.
class Controls {
public:
    QWidget* Widget(const QString& name) const { return widgets_.value(name); }
    template <typename T> T* Get(const QString& name) const {
        return qobject_cast<T*>(widgets_.value(name));
    }
    void Add(const QString& name, QWidget* widget) { widgets_.insert(name, widget); }

private:
    QHash<QString, QWidget*> widgets_;
};

// Creates the controls of `table` in its order (later rows lie on top, and the Tab order
// follows the rows), each with its objectName, place, text, font, hint and accessible name.
// A field's label is the nearest Label row before it on the same parent whose text ends in ":"
// (the field's buddy, which screen readers read as its name) unless it has its own name.
Controls BuildControls(QWidget* root, std::span<const ControlRow> table, Controls controls = {});
Controls BuildControls(QWidget* root, std::initializer_list<ControlRow> table,
                       Controls controls = {});

} // namespace platform

// ControlTable: the builder that turns a table of control descriptions into widgets.
#include "ControlTable.h"

#include "EditField.h"
#include "Fonts.h"
#include "Hints.h"
#include "MainWindowKit.h"
#include "ScrollBarKeys.h"
#include "SpinButton.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace platform {

namespace {

// A null pointer becomes a null string, so rows can leave texts out.
QString Utf8(const char* text) {
    return text ? QString::fromUtf8(text) : QString();
}

// The widget belongs to `parent` through Qt's ownership. Panel, Bevel, ScrollBar and SpinButton
// ignore `text`.
QWidget* Create(ControlKind kind, const QString& text, QWidget* parent) {
    switch (kind) {
    case ControlKind::Panel:
        return new QFrame(parent);
    case ControlKind::GroupBox:
        return new QGroupBox(text, parent);
    case ControlKind::Bevel: {
        auto* bevel = new QFrame(parent);
        bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return bevel;
    }
    case ControlKind::Label:
        return new QLabel(text, parent);
    case ControlKind::Field:
        return new EditField(text, parent);
    case ControlKind::LabelField: {
        auto* field = new EditField(text, parent);
        MakeLabelLike(field, parent->palette().color(QPalette::Window));
        return field;
    }
    case ControlKind::ReadOnlyField: {
        auto* field = new EditField(text, parent);
        field->setReadOnly(true);
        return field;
    }
    case ControlKind::Button:
        return new QPushButton(text, parent);
    case ControlKind::CheckBox:
        return new QCheckBox(text, parent);
    case ControlKind::RadioButton:
        return new QRadioButton(text, parent);
    case ControlKind::ScrollBar: {
        auto* bar = new QScrollBar(Qt::Horizontal, parent);
        // Reachable with Tab; a click leaves the focus where it was.
        bar->setFocusPolicy(Qt::TabFocus);
        ScrollBarKeys::Install(bar);
        return bar;
    }
    case ControlKind::SpinButton:
        return new SpinButton(parent);
    }
    return nullptr;
}

// LabelField is left out: it takes no buddy, so a label before it stays available for the next
// real field.
bool IsField(ControlKind kind) {
    return kind == ControlKind::Field || kind == ControlKind::ReadOnlyField;
}

} // namespace

// The span only views the list's array, which lives until the call has returned.
Controls BuildControls(QWidget* root, std::initializer_list<ControlRow> table, Controls controls) {
    return BuildControls(root, std::span<const ControlRow>(table.begin(), table.size()),
                         std::move(controls));
}

Controls BuildControls(QWidget* root, std::span<const ControlRow> table, Controls controls) {
    // The latest label ending in ":" for each parent, so a label in one panel never names a field
    // in another.
    QHash<QWidget*, QLabel*> lastLabel;
    for (const ControlRow& row : table) {
        // The name is looked up among earlier rows and the controls passed in; an unknown name
        // falls back to the root.
        QWidget* parent = row.parent ? controls.Widget(Utf8(row.parent)) : root;
        if (!parent) parent = root;
        const QString text = Utf8(row.text);
        QWidget* widget = Create(row.kind, text, parent);
        const QString name = Utf8(row.name);
        widget->setObjectName(name);
        // A row that sets only points or bold keeps the inherited font. Pixels without a name use
        // Arial.
        if (row.font.name || row.font.pixels > 0) {
            const QString fontName = row.font.name ? Utf8(row.font.name) : QStringLiteral("Arial");
            widget->setFont(row.font.pixels > 0
                                ? MakePixelFont(fontName, row.font.pixels, row.font.bold)
                                : MakeFont(fontName, row.font.points, row.font.bold));
        }
        widget->move(row.left, row.top);
        // Both sizes must be positive: width 50 with height 0 still goes to adjustSize(), which
        // measures the text and font and so must come after them.
        if (row.width > 0 && row.height > 0)
            widget->resize(row.width, row.height);
        else
            widget->adjustSize();
        if (row.hint) SetHint(widget, Utf8(row.hint), row.toolTip);
        if (row.accessibleName) widget->setAccessibleName(Utf8(row.accessibleName));
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // A label without a colon leaves the remembered one in place; another with a colon
            // replaces it.
            if (text.trimmed().endsWith(QLatin1Char(':'))) lastLabel[parent] = label;
        } else if (IsField(row.kind)) {
            // take() removes the label, so it serves one field at most. A field with its own
            // accessible name uses it up too: in "X:", named field, plain field, the plain field
            // gets no buddy.
            if (QLabel* label = lastLabel.take(parent); label && !row.accessibleName)
                label->setBuddy(widget);
        }
        // Children added to a parent that is already visible stay hidden until shown.
        widget->show();
        // A repeated name replaces the earlier entry, so lookups and later parent references find
        // the newer widget; the older one stays in the window.
        controls.Add(name, widget);
    }
    return controls;
}

} // namespace platform

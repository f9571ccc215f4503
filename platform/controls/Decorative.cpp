// Decorative: controls that only draw part of another control's caption.
#include "Decorative.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace platform {

namespace {

const char* const DecorativeProperty = "atomDecorative";

class DecorativeAccessible : public QAccessibleWidget {
public:
    explicit DecorativeAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::StaticText) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        s.focusable = false;
        return s;
    }
    QString text(QAccessible::Text) const override { return {}; }
};

QAccessibleInterface* DecorativeFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && widget->property(DecorativeProperty).toBool())
        return new DecorativeAccessible(widget);
    return nullptr;
}

} // namespace

void MarkDecorative(QWidget* widget) {
    static const bool installed = [] {
        QAccessible::installFactory(DecorativeFactory);
        return true;
    }();
    (void)installed;
    if (!widget) return;
    widget->setProperty(DecorativeProperty, true);
    // An interface made before (a name set while a reader listened) would keep the field's.
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(widget);
        old && old->role() != QAccessible::StaticText)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
}

} // namespace platform

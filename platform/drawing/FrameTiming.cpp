// FrameTiming: an opt-in trace of how long an input or a timer tick takes to reach the screen.
#include "FrameTiming.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QStringList>
#include <QWidget>

namespace platform {

Q_LOGGING_CATEGORY(lcTiming, "atom.timing", QtWarningMsg)

namespace {

// A mark whose handler has returned stays open no longer than this for a paint that shows a
// picture (a tick that showed nothing must not claim a later, unrelated paint).
constexpr qint64 OpenNanoseconds = 250'000'000;

struct Trace {
    QElapsedTimer clock;
    const char* what = nullptr;
    qint64 markedAt = 0;
    qint64 handlerNs = -1;
    QStringList painted;
    // When the first picture of the paint in progress began to paint.
    qint64 firstPaintNs = 0;
    // A picture was on the screen before the handler returned.
    bool shownInHandler = false;
};

Trace& TheTrace() {
    static Trace trace;
    return trace;
}

// Lets the top-level widget paint and flush its backing store first, then reports.
class FlushWatch : public QObject {
public:
    explicit FlushWatch(QObject* parent) : QObject(parent) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::UpdateRequest || delivering_ > 0) return false;
        Trace& trace = TheTrace();
        if (trace.what == nullptr) return false;
        ++delivering_;
        watched->event(event);
        --delivering_;
        if (!trace.painted.isEmpty()) {
            const qint64 now = trace.clock.nsecsElapsed();
            const QString handler =
                trace.handlerNs < 0
                    ? QString()
                    : QStringLiteral(" (handler %1 ms)").arg(trace.handlerNs / 1e6, 0, 'f', 3);
            qCDebug(lcTiming, "%s: on screen after %.3f ms (paint and flush %.3f ms)%s: %s",
                    trace.what, (now - trace.markedAt) / 1e6, (now - trace.firstPaintNs) / 1e6,
                    qPrintable(handler), qPrintable(trace.painted.join(QStringLiteral(", "))));
            trace.shownInHandler = trace.handlerNs < 0;
            // The first picture shown after the handler returned is the mark's last: later
            // paints belong to something else.
            if (trace.handlerNs >= 0) trace.what = nullptr;
            trace.painted.clear();
        }
        if (trace.what && trace.handlerNs >= 0 &&
            trace.clock.nsecsElapsed() - trace.markedAt - trace.handlerNs > OpenNanoseconds)
            trace.what = nullptr;
        return true;
    }

private:
    int delivering_ = 0;
};

} // namespace

void FrameTiming::Begin(const char* what) {
    Trace& trace = TheTrace();
    if (!trace.clock.isValid()) {
        trace.clock.start();
        if (QCoreApplication* app = QCoreApplication::instance())
            app->installEventFilter(new FlushWatch(app));
    }
    trace.what = what;
    trace.markedAt = trace.clock.nsecsElapsed();
    trace.handlerNs = -1;
    trace.painted.clear();
    trace.shownInHandler = false;
    markedAt_ = trace.markedAt;
    active_ = true;
}

void FrameTiming::EndHandler() {
    Trace& trace = TheTrace();
    // A mark made inside this handler has the trace now.
    if (trace.markedAt != markedAt_) return;
    trace.handlerNs = trace.clock.nsecsElapsed() - markedAt_;
    // Else the handler's time goes with the paint that follows it (a tick that shows nothing
    // writes nothing).
    if (trace.shownInHandler)
        qCDebug(lcTiming, "%s: handler done after %.3f ms", trace.what, trace.handlerNs / 1e6);
}

void FrameTiming::NotePainted(const QWidget* picture) {
    Trace& trace = TheTrace();
    if (trace.what == nullptr) return;
    const QWidget* window = picture->window();
    const QString name = picture->objectName().isEmpty()
                             ? QString::fromLatin1(picture->metaObject()->className())
                             : picture->objectName();
    QString shown = name + QStringLiteral(" %1x%2").arg(picture->width()).arg(picture->height());
    for (const QWidget* w = picture->parentWidget(); w && w != window; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) {
            shown = w->objectName() + QLatin1Char('/') + shown;
            break;
        }
    if (trace.painted.isEmpty()) trace.firstPaintNs = trace.clock.nsecsElapsed();
    if (!trace.painted.contains(shown)) trace.painted << shown;
}

} // namespace platform

// FrameTiming: an opt-in trace of how long an input or a timer tick takes to reach the screen.
#pragma once

#include <QLoggingCategory>

class QWidget;

namespace platform {

// Off unless asked for, e.g. QT_LOGGING_RULES="atom.timing.debug=true". Then every paint of
// the backing store that shows a picture while a FrameTiming mark's handler runs, and the
// first one after it returned, writes one line: the mark, the milliseconds from the mark to
// the end of that paint (the backing store flushed), those from the first picture's paint to
// that end, the handler's own milliseconds once it has returned, and the pictures it showed
// with their sizes. A handler that showed a picture before returning adds a line with its own
// time.
Q_DECLARE_LOGGING_CATEGORY(lcTiming)

class FrameTiming {
public:
    // Placed at the top of the handler of an input or a tick; `what` must outlive the trace (a
    // literal). Does nothing while the trace is off.
    explicit FrameTiming(const char* what) {
        if (lcTiming().isDebugEnabled()) Begin(what);
    }
    ~FrameTiming() {
        if (active_) EndHandler();
    }
    FrameTiming(const FrameTiming&) = delete;
    FrameTiming& operator=(const FrameTiming&) = delete;

    // Called by a widget that shows a picture, from its paint event.
    static void Painted(const QWidget* picture) {
        if (lcTiming().isDebugEnabled()) NotePainted(picture);
    }

private:
    void Begin(const char* what);
    void EndHandler();
    static void NotePainted(const QWidget* picture);
    bool active_ = false;
    long long markedAt_ = 0;
};

} // namespace platform

// DialogRecorders: file dialogs and message boxes answered by a test.
#include "DialogRecorders.h"

namespace dialog_test {

FileDialogAnswers::FileDialogAnswers(const QString& path, int filter) {
    // The hook keeps a pointer to this object, which is why copying is ruled out; path and filter
    // are captured by value to outlive the call.
    platform::SetFileDialogAnswerHook([this, path, filter](const platform::FileDialogRequest& r) {
        offered << r.OfferedName;
        filters << r.Filter;
        return platform::FileDialogAnswer{path, filter};
    });
}

// Otherwise a later dialog would write into lists already destroyed.
FileDialogAnswers::~FileDialogAnswers() { platform::SetFileDialogAnswerHook({}); }

MessageBoxes::MessageBoxes() {
    platform::SetMessageHook([this](platform::MessageKind, const QString&, const QString& text) {
        shown << text;
        return platform::MessageAnswer::Ok;
    });
}

MessageBoxes::~MessageBoxes() { platform::SetMessageHook({}); }

} // namespace dialog_test

// DialogRecorders: file dialogs and message boxes answered by a test, with what they offered and
// said kept for the test to read.
#pragma once

#include "FileDialogs.h"
#include "Services.h"

#include <QString>
#include <QStringList>

namespace dialog_test {

// Every file dialog answers with `path` and the kind of file `filter`; the names and filters it
// offered are kept. The hook is removed again when this goes.
class FileDialogAnswers {
public:
    explicit FileDialogAnswers(const QString& path, int filter = 0);
    ~FileDialogAnswers();
    FileDialogAnswers(const FileDialogAnswers&) = delete;
    FileDialogAnswers& operator=(const FileDialogAnswers&) = delete;

    QStringList offered;
    QStringList filters;
};

// Every message box is answered with OK, its text kept in `shown`.
class MessageBoxes {
public:
    MessageBoxes();
    ~MessageBoxes();
    MessageBoxes(const MessageBoxes&) = delete;
    MessageBoxes& operator=(const MessageBoxes&) = delete;

    QStringList shown;
};

} // namespace dialog_test

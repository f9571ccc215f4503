// HelpViewer: opens the contents page of a named help file from the installed help folder.
#pragma once

#include <QString>

class QWidget;

namespace platform {

// The folder the help files are installed in: $ATOM_HELP_DIR when set, else the first of
// <program folder>/../help, <program folder>/help and <program folder>/../share/atom-models/help
// that exists.
QString HelpFolder();

// Shows the contents page of `fileName` (for example "Lumora.HLP") in the help viewer window.
// When the file is not there, an information box says which file is missing and where it was
// looked for, and false is returned.
bool ShowHelpContents(QWidget* parent, const QString& fileName);

} // namespace platform

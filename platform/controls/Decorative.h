// Decorative: controls that only draw part of another control's caption.
#pragma once

class QWidget;

namespace platform {

// A screen reader passes `widget` by: it draws part of a caption that another control already
// says in words (the superscript 2 beside "R" that makes it read "R squared"). It stays what it
// is for the program; only the accessibility tree shows it as hidden static text, so no reader
// offers it as a field.
void MarkDecorative(QWidget* widget);

} // namespace platform

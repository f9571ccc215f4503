// ExportText: the text of the files a lesson takes away: comma-separated tables that a
// spreadsheet opens as they are, and the file names offered for them. Plain C++ without Qt.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A number as a spreadsheet in any language reads it: a dot as decimal sign, no grouping, the
// shortest digits that give the same double back ("0.1", "1e-05", "194850000"). Integers
// without a fraction; NaN and infinities as an empty field, so a column stays numeric.
std::string CsvNumber(double value);
std::string CsvNumber(long long value);

// A text field: quoted when it holds a comma, a quote, a line break or leading or trailing
// blanks, with its quotes doubled.
std::string CsvField(std::string_view text);

// A comma-separated table: `# ` comment lines first, then the header row and the rows, each
// line ended by "\n". Fields are taken as they are (format them with CsvNumber and CsvField);
// a comment's line breaks start new comment lines.
class CsvTable {
public:
    void Comment(std::string_view text);
    void Header(std::initializer_list<std::string_view> names);
    void Row(const std::vector<std::string>& fields);
    const std::string& Text() const { return text_; }

private:
    void Line(const std::vector<std::string>& fields);
    std::string text_;
};

// The name offered for a saved file: "<program> <picture> <state>.<extension>"
// ("Lumora 3d m=-1 dots.png"), empty parts left out, runs of blanks made one, and the
// characters no file system takes (/ \ : * ? " < > | and control characters) as "-".
std::string ExportFileName(std::string_view program, std::string_view picture,
                           std::string_view state, std::string_view extension);

} // namespace platform

// ExportText: the text of the files a lesson takes away: comma-separated tables that a
// spreadsheet opens as they are, and the file names offered for them.
#include "ExportText.h"

#include <charconv>
#include <cmath>

namespace platform {

// Turns numbers, texts and name parts into the strings of an exported file. CsvTable appends to
// one string, so the order of calls is the order of the lines, and comments lead only if Comment
// is called before Header and Row. Header passes its names through CsvField, while Row takes
// fields already formatted by CsvNumber or CsvField; both end in Line, which joins with commas and
// escapes nothing.
std::string CsvNumber(double value) {
    if (!std::isfinite(value)) return {};
    if (value == 0) return "0"; // no "-0"
    char buffer[64];
    // to_chars ignores the locale, so a German or French system still writes a dot.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string CsvNumber(long long value) {
    return std::to_string(value);
}

std::string CsvField(std::string_view text) {
    // The empty check must come first, because front and back are undefined on an empty view.
    // Empty text therefore stays an empty field without quotes.
    const bool quoted = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                        (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quoted) return std::string(text);
    std::string field = "\"";
    for (const char c : text) {
        if (c == '"') field += '"';
        field += c;
    }
    field += '"';
    return field;
}

void CsvTable::Comment(std::string_view text) {
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find_first_of("\r\n", start);
        text_ += "# ";
        // At the last line end is npos, which substr takes as "up to the end of the text".
        text_ += text.substr(start, end == std::string_view::npos ? end : end - start);
        text_ += '\n';
        if (end == std::string_view::npos) break;
        start = end + 1;
        // "\r\n" counts as one break: in "two\r\nlines" end is 3 and start moves to 4, then to 5,
        // so no empty comment line appears between the two.
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
}

void CsvTable::Header(std::initializer_list<std::string_view> names) {
    std::vector<std::string> fields;
    for (const std::string_view name : names)
        fields.push_back(CsvField(name));
    Line(fields);
}

void CsvTable::Row(const std::vector<std::string>& fields) {
    Line(fields);
}

void CsvTable::Line(const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) text_ += ',';
        text_ += fields[i];
    }
    text_ += '\n';
}

std::string ExportFileName(std::string_view program, std::string_view picture,
                           std::string_view state, std::string_view extension) {
    std::string stem;
    for (const std::string_view part : {program, picture, state}) {
        for (const char c : part) {
            // Bytes of UTF-8 letters are 0x80 and above; as a signed char they could be negative
            // and pass for control characters.
            const auto u = static_cast<unsigned char>(c);
            const bool unsafe = u < 0x20 || u == 0x7f || std::string_view("/\\:*?\"<>|").find(c) !=
                                                              std::string_view::npos;
            const char put = unsafe ? '-' : c;
            // A blank is dropped at the very start and after another blank, across part borders
            // too, since stem already ends in the separator added below.
            if (put == ' ' && (stem.empty() || stem.back() == ' ')) continue;
            stem += put;
        }
        if (!stem.empty() && stem.back() != ' ') stem += ' ';
    }
    while (!stem.empty() && (stem.back() == ' ' || stem.back() == '.')) stem.pop_back();
    // Reached when the parts held nothing but blanks and dots, or were all empty.
    if (stem.empty()) stem = "Export";
    if (!extension.empty()) {
        stem += '.';
        stem += extension;
    }
    return stem;
}

} // namespace platform

// DataFile: the counting simulation's data file, 362 lines of decimal integers, written and
// read back strictly.
#include "kestavo/core/DataFile.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace kestavo {

namespace {

// A short, printable excerpt of a bad line for the message.
std::string Excerpt(std::string_view line) {
    constexpr std::size_t maxChars = 20;
    std::string shown;
    for (const char c : line.substr(0, maxChars)) {
        const auto u = static_cast<unsigned char>(c);
        // Control characters and bytes from 0x7f up each become one question mark, so a letter of
        // two bytes in UTF-8 shows as two.
        shown += u >= 0x20 && u < 0x7f ? c : '?';
    }
    if (line.size() > maxChars) shown += "...";
    return "\"" + shown + "\"";
}

// Reads an optional minus and digits into 32 bits; the error text when that is not the line.
std::optional<std::string> ReadLine(std::string_view line, std::int32_t& value) {
    if (line.empty()) return std::string("is empty");
    std::size_t pos = 0;
    const bool negative = line[0] == '-';
    if (negative) pos = 1;
    // A lone minus has no digits; without this test the loop below would not run and the line
    // would read as 0.
    if (pos == line.size()) return "is not a whole number: " + Excerpt(line);
    long long magnitude = 0;
    constexpr long long limit = 1LL << 31; // |INT32_MIN|
    for (; pos < line.size(); ++pos) {
        const char c = line[pos];
        if (c < '0' || c > '9') return "is not a whole number: " + Excerpt(line);
        magnitude = magnitude * 10 + (c - '0');
        // Checking after each digit keeps magnitude small enough that the next multiplication by
        // ten cannot overflow, however long the line is. Leading zeros leave it at 0 and pass.
        if (magnitude > limit) return "holds a number too large for 32 bits: " + Excerpt(line);
    }
    // 2147483648 fits only with a minus sign, so the loop lets it through and the sign decides
    // here: -2147483648 is accepted, 2147483648 refused.
    if (!negative && magnitude == limit)
        return "holds a number too large for 32 bits: " + Excerpt(line);
    value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return std::nullopt;
}

// Lines 4..362 hold the hit table.
constexpr int FirstTableLine = 4;

// Data stays empty, which is what makes Ok() false for the caller.
DataFileReading Refused(int line, std::string text) {
    DataFileReading reading;
    reading.Error = {line, std::move(text)};
    return reading;
}

} // namespace

SimulationData CaptureSimulationData(const CountingSimulation& sim, int chargePosition) {
    SimulationData data;
    data.SimulatedCount = sim.SimulatedCount;
    data.ChargePosition = chargePosition;
    data.ChargeKnown = sim.ChargeKnown;
    // Subtracting the first angle shifts the index: -179 goes to 0, 0 to 179 and 179 to 358.
    for (int angle = DataFileTableFirst; angle <= DataFileTableLast; ++angle)
        data.Table[angle - DataFileTableFirst] = sim.HitTable[angle];
    return data;
}

std::string FormatDataFile(const SimulationData& data) {
    std::string text;
    text.reserve(DataFileLines * 6);
    const auto line = [&text](std::int32_t value) {
        text += std::to_string(value);
        text += "\r\n";
    };
    // ParseDataFile reads these three values back by position, so their order is part of the file
    // format.
    line(data.SimulatedCount);
    line(data.ChargePosition);
    line(data.ChargeKnown);
    for (const std::int32_t count : data.Table)
        line(count);
    return text;
}

DataFileReading ParseDataFile(std::string_view text) {
    if (text.size() > DataFileMaxBytes)
        return Refused(0, "the file is larger than 64 KiB (" + std::to_string(DataFileMaxBytes) +
                              " bytes)");
    const std::size_t contentEnd = text.find_last_not_of(" \t\r\n\f\v");
    text = text.substr(0, contentEnd == std::string_view::npos ? 0 : contentEnd + 1);
    std::vector<std::int32_t> values;
    values.reserve(DataFileLines);
    std::size_t start = 0;
    int lineNumber = 0;
    while (start < text.size()) {
        ++lineNumber;
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // For the last line this moves start past the end of the text, which ends the loop.
        start = end + 1;
        if (lineNumber > DataFileLines)
            return Refused(lineNumber, "line " + std::to_string(lineNumber) +
                                           " is one too many: the file must have " +
                                           std::to_string(DataFileLines) + " lines");
        std::int32_t value = 0;
        if (const auto fault = ReadLine(line, value))
            return Refused(lineNumber, "line " + std::to_string(lineNumber) + " " + *fault);
        // A count below zero has no meaning, and no scale of the plots can hold it.
        if (lineNumber >= FirstTableLine && value < 0)
            return Refused(lineNumber, "line " + std::to_string(lineNumber) +
                                           " holds a negative hit count: " + Excerpt(line));
        values.push_back(value);
    }
    if (lineNumber < DataFileLines)
        return Refused(lineNumber + 1, "line " + std::to_string(lineNumber + 1) +
                                           " is missing: the file ends after " +
                                           std::to_string(lineNumber) + " of " +
                                           std::to_string(DataFileLines) + " lines");

    SimulationData data;
    data.SimulatedCount = values[0];
    data.ChargePosition = values[1];
    data.ChargeKnown = values[2];
    // The 362 values less the three leading ones are 359, exactly the size of Table; the two line
    // count checks above guarantee this.
    std::copy(values.begin() + 3, values.end(), data.Table.begin());
    DataFileReading reading;
    reading.Data = data;
    return reading;
}

int LoadedChargePosition(std::int32_t line2) {
    // A stored 20 loads as 39 and a stored 250 as 100, so an odd charge does not make the file
    // fail.
    return std::clamp<int>(line2, ChargePositionMin, ChargePositionMax);
}

int ApplySimulationData(CountingSimulation& sim, const SimulationData& data) {
    // The same clamped value goes into SimChargeZ and back to the caller, so the scroll bar and
    // the simulation agree.
    const int position = LoadedChargePosition(data.ChargePosition);
    sim.SimChargeZ = position;
    sim.SimulatedCount = data.SimulatedCount;
    // StoreBank takes only exactly 1 as known, so another nonzero value from a file, such as 7,
    // must become 1 here or the bank would store the charge as hidden.
    sim.ChargeKnown = data.ChargeKnown == 0 ? 0 : 1;
    for (int angle = DataFileTableFirst; angle <= DataFileTableLast; ++angle)
        sim.HitTable.Set(angle, data.TableAt(angle));
    return position;
}

} // namespace kestavo

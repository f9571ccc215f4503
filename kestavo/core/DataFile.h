// DataFile: the counting simulation's data file, 362 lines of decimal integers, written and
// read back strictly.
#pragma once

#include "kestavo/core/CountingSimulation.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestavo {

constexpr int DataFileLines = 362;
// The table lines hold HitTable[-179..179].
constexpr int DataFileTableFirst = -179;
constexpr int DataFileTableLast = 179;
// A file of 362 lines of the widest 32-bit number ("-2147483648\r\n") has 4706 bytes; numbers
// written with leading zeros or blanks at the end make more. A file above 64 KiB is refused
// without being read whole.
constexpr std::size_t DataFileMaxBytes = 64 * 1024;
// The scroll bar range of the charge; line 2 loads as the nearest end of it.
constexpr int ChargePositionMin = 39;
constexpr int ChargePositionMax = 100;

// The file dialogs' filter and the messages after a save and a load.
inline const std::string DataFileFilterName = "Simulationsdaten";
inline const std::string DataFilePattern = "*.dat";
// Added to a name typed without an extension, in both dialogs.
inline const std::string DataFileExtension = "dat";
inline const std::string DataFileSavedMessage = "Daten erfolgreich gespeichert!";
inline const std::string DataFileLoadedMessage = "Data was loaded successfully!";

struct SimulationData {
    std::int32_t SimulatedCount = 0; // line 1
    std::int32_t ChargePosition = 0; // line 2: the ScrollBar6 position
    std::int32_t ChargeKnown = 1;    // line 3: 0 = hidden charge, anything else shown
    std::array<std::int32_t, DataFileTableLast - DataFileTableFirst + 1> Table{}; // lines 4..362

    std::int32_t TableAt(int angle) const { return Table[angle - DataFileTableFirst]; }
};

// The run as the file holds it.
SimulationData CaptureSimulationData(const CountingSimulation& sim, int chargePosition);

// The 362 lines, each number in its shortest decimal form and ended by CR LF.
std::string FormatDataFile(const SimulationData& data);

// The first fault of a file: Line is 1-based (0 for the file as a whole), Text says where and
// what is wrong ("line 200 is not a whole number: \"12x4\"", "the file is larger than 8192
// bytes"), ready to follow a sentence that names the file.
struct DataFileError {
    int Line = 0;
    std::string Text;
};
struct DataFileReading {
    std::optional<SimulationData> Data;
    DataFileError Error; // meaningful when Data is empty
    bool Ok() const { return Data.has_value(); }
};
// Reads and checks the whole text before anything is applied: exactly 362 lines, each an
// optional minus sign and decimal digits that fit 32 bits; the hit counts of lines 4..362 are
// not negative. Lines end in CR LF or LF; the last line may lack its end, and blank lines and
// white space after it (what editors add) are ignored. Anything else (an empty or missing line,
// a blank inside the lines, a letter, a number beyond 32 bits, a negative count, a 363rd line,
// more than DataFileMaxBytes) is refused with the first bad line.
DataFileReading ParseDataFile(std::string_view text);

// Line 2 as the charge scroll bar takes it: clamped to 39..100.
int LoadedChargePosition(std::int32_t line2);

// Applies a checked file to the simulation: count, SimChargeZ (the clamped charge), ChargeKnown
// (0 stays 0, anything else is 1) and HitTable[-179..179]; the entries +-180 and +-181,
// MaxHitAngle, MaxHitSum and the stopped state are left alone. Returns the charge position for
// ScrollBar6. The window sets the charge controls with LoadingFile set, shows CountStatusText
// and redraws the log graph and then the polar diagram.
int ApplySimulationData(CountingSimulation& sim, const SimulationData& data);

} // namespace kestavo

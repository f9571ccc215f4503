// CountsExport: the counting run, a memory bank and the last trajectory run as comma-separated
// tables for a spreadsheet.
#pragma once

#include "kestavo/core/CountingSimulation.h"
#include "kestavo/core/MemoryBank.h"

#include <cstdint>
#include <string>

namespace kestavo {

// The energy of every particle of the counting simulation.
constexpr double SimulationEnergyMeV = 4.0;

// The state of a run in a file name: "Z=79 n=640000", or "Z hidden n=..." while the charge is
// unknown.
std::string CountsStateText(const CountingSimulation& sim);
// The counts in words for a screen reader: "1234 particles counted, most hits at 2 degrees
// (517), nucleus charge 79" ("charge hidden" while it is; "no particle counted yet").
std::string CountsDescription(const CountingSimulation& sim);

// The hit table as a table: `# ` lines with the charge ("hidden" while it is unknown), the
// simulated and the counted particles and the energy; then one row per signed degree
// -179..179 with angle_deg, hits, hits_per_million (per million simulated particles),
// coulomb_curve (the value of the log graph's curve at |angle| on the graph's own scale: through
// the pair count at MaxHitAngle, as drawn; empty below the first plotted angle) and
// geiger_marsden (the reference measurement scaled as the graph draws it, at the whole degrees
// that have one; the two at half degrees are given in the comment lines).
std::string FormatCountsCsv(const CountingSimulation& sim, int chargePosition,
                            int minPlotAngle = 1);

// A stored bank the same way; the bank holds both sides of the beam added, so its rows are the
// angles 1..179 and its curve goes through the largest count (the one the graph would scale
// by). An empty bank gives an empty text.
std::string FormatBankCsv(const MemoryBank& bank, int bankNumber, int minPlotAngle = 1);

// The single run with impact parameter b (fm), energy (MeV) and charge on the view of
// `zoomRange` fm, computed again step by step exactly as the view ran it: one row per
// integration step with step, time_s, x_fm, y_fm (the nucleus at 0, 0) and angle_deg (the
// running angle of the position seen from the nucleus, as the view shows it), from the start to
// the end of the tick (StepsPerTickFor steps) that ends the run. The comment lines give b, E, Z,
// the time step and the formula angle. At most `maxSteps` steps.
std::string FormatTrajectoryCsv(double impactParamFm, double energyMeV, std::int32_t chargeZ,
                                double zoomRange, int maxSteps = 1000000);

} // namespace kestavo

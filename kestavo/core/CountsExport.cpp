// CountsExport: the counting run, a memory bank and the last trajectory run as comma-separated
// tables for a spreadsheet.
#include "kestavo/core/CountsExport.h"

#include "kestavo/core/PlotScales.h"
#include "kestavo/core/ScatteringPhysics.h"
#include "kestavo/core/TrajectoryRules.h"
#include "ExportText.h"
#include "Numbers.h"

#include <cmath>
#include <vector>

namespace kestavo {

using platform::CsvNumber;

namespace {

// The reference measurement at a whole degree, or none.
const double* ReferenceAt(int angleDeg) {
    // The double in GMAngles is compared exactly with a whole degree, so an entry at a half degree
    // never matches here; CommentReferencesBetweenDegrees writes those instead. Both tables share
    // one index, and a null result tells CountRow to leave the reference cell empty.
    for (std::size_t k = 0; k < GMAngles.size(); ++k)
        if (GMAngles[k] == angleDeg) return &GMCounts[k];
    return nullptr;
}

std::string EnergyText(double energyMeV) {
    return platform::FormatFixed(energyMeV, 0, 1) + " MeV";
}

void CommentReferencesBetweenDegrees(platform::CsvTable& table, double referenceScale) {
    // Truncation leaves a whole degree unchanged, so only entries with a fraction are written: an
    // angle of 22.5 truncates to 22 and gets a line, an angle of 30 does not.
    for (std::size_t k = 0; k < GMAngles.size(); ++k)
        if (GMAngles[k] != std::trunc(GMAngles[k]))
            table.Comment("geiger_marsden at " + CsvNumber(GMAngles[k]) +
                          " deg: " + CsvNumber(referenceScale * GMCounts[k]));
}

// These five names stand in the same order as the cells CountRow returns, so a column must be
// added, moved or removed in both places.
void Header(platform::CsvTable& table) {
    table.Header({"angle_deg", "hits", "hits_per_million", "coulomb_curve", "geiger_marsden"});
}

std::vector<std::string> CountRow(int angleDeg, std::int64_t hits, std::int64_t particles,
                                  double amplitude, double referenceScale, int minPlotAngle) {
    // The curve and the reference depend only on the size of the angle, so the rows for -30 and 30
    // repeat both values while each keeps its own hits.
    const int magnitude = std::abs(angleDeg);
    const double* reference = ReferenceAt(magnitude);
    // Hits are scaled in floating point, so the product with 1e6 cannot overflow an integer: 50
    // hits of 200000 particles give 250. A particle count of zero or less gives an empty cell
    // instead of a division, and every missing value stays an empty string so that later cells
    // keep their columns.
    return {CsvNumber(static_cast<long long>(angleDeg)), CsvNumber(static_cast<long long>(hits)),
            particles > 0 ? CsvNumber(static_cast<double>(hits) * 1e6 /
                                      static_cast<double>(particles))
                          : std::string(),
            magnitude >= minPlotAngle ? CsvNumber(CoulombCurveValue(amplitude, magnitude))
                                      : std::string(),
            reference ? CsvNumber(referenceScale * *reference) : std::string()};
}

} // namespace

std::string CountsStateText(const CountingSimulation& sim) {
    return (sim.ChargeKnown ? "Z=" + std::to_string(sim.SimChargeZ) : std::string("Z hidden")) +
           " n=" + std::to_string(sim.SimulatedCount);
}

std::string CountsDescription(const CountingSimulation& sim) {
    const std::string charge =
        sim.ChargeKnown ? "nucleus charge " + std::to_string(sim.SimChargeZ) : "charge hidden";
    // The angle of the most hits, both sides of the beam together; the smallest of equal ones.
    int most = 0;
    // Starting at 0 with a strict comparison means an angle without hits is never chosen, so hits
    // still being 0 after the loop tells that no angle from 1 to 180 has a positive pair sum.
    std::int64_t hits = 0;
    for (int angle = 1; angle <= 180; ++angle) {
        if (sim.HitTable.PairSum(angle) > hits) {
            hits = sim.HitTable.PairSum(angle);
            most = angle;
        }
    }
    // Both tests are needed: a loaded data file can carry hits beside a count of zero or below,
    // and a positive count can stand beside an empty table.
    if (sim.SimulatedCount <= 0 || hits == 0)
        return "no particle counted yet, " + charge;
    return std::to_string(sim.SimulatedCount) + " particles counted, most hits at " +
           std::to_string(most) + " degrees (" + std::to_string(hits) + "), " + charge;
}

std::string FormatCountsCsv(const CountingSimulation& sim, int chargePosition, int minPlotAngle) {
    const HitCounts& hits = sim.HitTable;
    // The graph's scale: MaxHitAngle raised to the first angle, data from two hits on its side.
    const int maxAngle = std::max(sim.MaxHitAngle, minPlotAngle);
    // Only the positive side decides whether there is data, while the amplitude takes both sides.
    // With maxAngle 5, 1 hit at 5 and 9 at -5, the graph counts as empty and EmptyGraphCount sets
    // the curve.
    const bool hasData = hits[maxAngle] >= 2;
    const double amplitude = CoulombCurveAmplitude(
        hasData, hasData ? static_cast<double>(hits.PairSum(maxAngle)) : EmptyGraphCount,
        minPlotAngle);
    const double referenceScale = ReferenceScale(amplitude);
    // The sum takes in angle 0 but not the entries at 180 degrees and beyond, so it can differ
    // from the simulated count. It has 64 bits because 359 counts of up to 32 bits each can exceed
    // 32 bits.
    std::int64_t counted = 0;
    for (int angle = -179; angle <= 179; ++angle)
        counted += hits[angle];

    platform::CsvTable table;
    table.Comment("Kestavo counting simulation");
    table.Comment("charge: " + (sim.ChargeKnown ? std::to_string(chargePosition)
                                                : std::string("hidden")));
    table.Comment("simulated particles: " + std::to_string(sim.SimulatedCount));
    table.Comment("counted particles: " + std::to_string(counted));
    table.Comment("energy: " + EnergyText(SimulationEnergyMeV));
    CommentReferencesBetweenDegrees(table, referenceScale);
    Header(table);
    // The rows cover the same angles as the sum above, so the hits column adds up to the counted
    // particles in the comment line.
    for (int angle = -179; angle <= 179; ++angle)
        table.Row(CountRow(angle, hits[angle], sim.SimulatedCount, amplitude, referenceScale,
                           minPlotAngle));
    return table.Text();
}

std::string FormatBankCsv(const MemoryBank& bank, int bankNumber, int minPlotAngle) {
    // Empty also covers a negative count, so Values[0] is positive from here on and CountRow fills
    // hits_per_million in every row.
    if (bank.Empty()) return {};
    // The search starts at the first plotted angle, so larger counts below it do not set the
    // scale. With minPlotAngle 5 and counts of 900 at 2, 40 at 5 and 60 at 7, maxAngle becomes 7;
    // of equal counts the smallest angle stays.
    int maxAngle = minPlotAngle;
    for (int angle = minPlotAngle; angle <= 179; ++angle)
        if (bank.Values[angle] > bank.Values[maxAngle]) maxAngle = angle;
    // Bank values are already pair sums, so one hit on each side makes 2 and counts as data here,
    // whereas FormatCountsCsv needs two on the positive side. For the same reason nothing is added
    // up again for the amplitude.
    const bool hasData = bank.Values[maxAngle] >= 2;
    const double amplitude = CoulombCurveAmplitude(
        hasData, hasData ? static_cast<double>(bank.Values[maxAngle]) : EmptyGraphCount,
        minPlotAngle);
    const double referenceScale = ReferenceScale(amplitude);
    std::int64_t counted = 0;
    // Values[0] is the particle count and Values[180] the charge, so the sum must keep to 1..179.
    for (int angle = 1; angle <= 179; ++angle)
        counted += bank.Values[angle];

    platform::CsvTable table;
    table.Comment("Kestavo memory bank " + std::to_string(bankNumber) +
                  " (both sides of the beam added)");
    table.Comment("charge: " + (bank.ChargeKnown ? std::to_string(bank.Values[180])
                                                 : std::string("hidden")));
    table.Comment("simulated particles: " + std::to_string(bank.Values[0]));
    table.Comment("counted particles: " + std::to_string(counted));
    table.Comment("energy: " + EnergyText(SimulationEnergyMeV));
    CommentReferencesBetweenDegrees(table, referenceScale);
    Header(table);
    for (int angle = 1; angle <= 179; ++angle)
        table.Row(CountRow(angle, bank.Values[angle], bank.Values[0], amplitude, referenceScale,
                           minPlotAngle));
    return table.Text();
}

std::string FormatTrajectoryCsv(double impactParamFm, double energyMeV, std::int32_t chargeZ,
                                double zoomRange, int maxSteps) {
    TrajectoryState state = StartSingleRun(impactParamFm, energyMeV, chargeZ, zoomRange);
    platform::CsvTable table;
    table.Comment("Kestavo trajectory");
    table.Comment("impact parameter: " + CsvNumber(impactParamFm) + " fm");
    table.Comment("energy: " + EnergyText(energyMeV));
    table.Comment("charge: " + std::to_string(chargeZ));
    table.Comment("time step: " + CsvNumber(state.TimeStep) + " s");
    table.Comment("scattering angle from formula: " +
                  CsvNumber(FormulaAngleDeg(chargeZ, impactParamFm, energyMeV)) + " deg");
    table.Header({"step", "time_s", "x_fm", "y_fm", "angle_deg"});
    // The lambda holds the state by reference, so each call writes the position reached by then.
    // Positions are in metres and 1e15 turns them into fm: 2e-14 becomes 20. The time is a product
    // and not a running sum, so rounding errors do not pile up over many steps.
    const auto row = [&](int step) {
        table.Row({CsvNumber(static_cast<long long>(step)), CsvNumber(step * state.TimeStep),
                   CsvNumber(state.PosX * 1e15), CsvNumber(state.PosY * 1e15),
                   CsvNumber(PositionAngleDeg(state))});
    };
    // The view looks at the end only after each tick's steps, so the rows run to that tick's end.
    const int stepsPerTick = StepsPerTickFor(zoomRange);
    // Row 0 is the starting position before any integration, so the table can hold maxSteps + 1
    // rows.
    row(0);
    for (int step = 1; step <= maxSteps; ++step) {
        StepTrajectory(state);
        row(step);
        // With 10 steps per tick, a run that meets the end condition at step 23 still gets rows up
        // to step 30, provided it still meets it there. Only maxSteps can stop the table inside a
        // tick.
        if (step % stepsPerTick == 0 && TrajectoryFinished(state, zoomRange)) break;
    }
    return table.Text();
}

} // namespace kestavo

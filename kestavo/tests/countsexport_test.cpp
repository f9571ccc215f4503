// Tests of the exported tables, read back the way a spreadsheet or a script reads them: the
// comment lines, the header, the row count and columns, the hits against the particles counted,
// and the curve and the reference points against the log graph's scale.
#include "kestavo/core/CountsExport.h"
#include "kestavo/core/PlotScales.h"
#include "kestavo/core/ScatteringPhysics.h"
#include "kestavo/core/TrajectoryRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

using namespace kestavo;

namespace {

// A table as a reader sees it: the "# key: value" comments, the header and the rows of fields.
struct ParsedCsv {
    std::map<std::string, std::string> comments;
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;

    int Column(const std::string& name) const {
        for (std::size_t i = 0; i < header.size(); ++i)
            if (header[i] == name) return static_cast<int>(i);
        ADD_FAILURE() << "no column " << name;
        return 0;
    }
    double Number(std::size_t row, const std::string& name) const {
        return std::stod(rows.at(row).at(Column(name)));
    }
};

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, ','))
        fields.push_back(field);
    if (!line.empty() && line.back() == ',') fields.emplace_back();
    return fields;
}

ParsedCsv Parse(const std::string& text) {
    ParsedCsv csv;
    std::stringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        EXPECT_EQ(line.find('\r'), std::string::npos);
        if (line.rfind("# ", 0) == 0) {
            EXPECT_TRUE(csv.header.empty()) << "comments come before the header";
            const std::size_t colon = line.find(": ");
            if (colon != std::string::npos)
                csv.comments[line.substr(2, colon - 2)] = line.substr(colon + 2);
        } else if (csv.header.empty()) {
            csv.header = Split(line);
        } else {
            csv.rows.push_back(Split(line));
            EXPECT_EQ(csv.rows.back().size(), csv.header.size()) << line;
        }
    }
    return csv;
}

double SinToTheFourth(double deg) {
    return std::pow(std::sin(deg * std::numbers::pi / 180), 4);
}

// A run of the real counting simulation with a fixed seed.
CountingSimulation CountedRun(int batches) {
    CountingSimulation sim;
    UniformRandom random(2027);
    sim.ParticlesPerTick = 20000;
    sim.SimulationStopped = false;
    for (int k = 0; k < batches; ++k)
        RunBatch(sim, random);
    return sim;
}

TEST(CountsCsv, OneRowPerSignedDegreeWhoseHitsAddUpToTheCountedParticles) {
    const CountingSimulation sim = CountedRun(10);
    const ParsedCsv csv = Parse(FormatCountsCsv(sim, 79));
    EXPECT_EQ(csv.header, (std::vector<std::string>{"angle_deg", "hits", "hits_per_million",
                                                    "coulomb_curve", "geiger_marsden"}));
    ASSERT_EQ(csv.rows.size(), 359u);
    EXPECT_EQ(csv.comments.at("charge"), "79");
    EXPECT_EQ(csv.comments.at("energy"), "4.0 MeV");
    EXPECT_EQ(csv.comments.at("simulated particles"), "200000");

    long long sum = 0;
    for (std::size_t r = 0; r < csv.rows.size(); ++r) {
        const int angle = static_cast<int>(r) - 179;
        EXPECT_EQ(csv.Number(r, "angle_deg"), angle);
        EXPECT_EQ(csv.Number(r, "hits"), sim.HitTable[angle]);
        EXPECT_DOUBLE_EQ(csv.Number(r, "hits_per_million"), sim.HitTable[angle] * 1e6 / 200000);
        sum += std::stoll(csv.rows[r][csv.Column("hits")]);
    }
    EXPECT_GT(sum, 0);
    EXPECT_EQ(std::to_string(sum), csv.comments.at("counted particles"));
}

TEST(CountsCsv, CurveAndReferencePointsOnTheScaleTheGraphDraws) {
    const CountingSimulation sim = CountedRun(5);
    ASSERT_GE(sim.HitTable[sim.MaxHitAngle], 2);
    const ParsedCsv csv = Parse(FormatCountsCsv(sim, 79));
    const auto row = [](int angle) { return static_cast<std::size_t>(angle + 179); };
    const double p = static_cast<double>(sim.HitTable.PairSum(std::max(1, sim.MaxHitAngle)));
    // The curve passes through the pair count at the largest count, taken at the first angle,
    // and falls as 1/sin^4((theta + 0.4) / 2) on both sides of the beam.
    EXPECT_NEAR(csv.Number(row(1), "coulomb_curve"), p, 1e-9 * p);
    EXPECT_NEAR(csv.Number(row(-1), "coulomb_curve"), p, 1e-9 * p);
    EXPECT_NEAR(csv.Number(row(90), "coulomb_curve"),
                p * SinToTheFourth(0.7) / SinToTheFourth(45.2), 1e-9 * p);
    EXPECT_EQ(csv.rows[row(0)][csv.Column("coulomb_curve")], "") << "the curve starts at 1";
    // The 15-degree reference lies on the curve taken at exactly 15 degrees; the others keep the
    // measured proportions, and only whole degrees carry one.
    const double at15 = csv.Number(row(15), "geiger_marsden");
    EXPECT_NEAR(at15, p * SinToTheFourth(0.7) / SinToTheFourth(7.5), 1e-9 * at15);
    EXPECT_NEAR(csv.Number(row(-150), "geiger_marsden") / at15, 33.1 / 132000, 1e-12);
    int references = 0;
    for (const auto& fields : csv.rows)
        references += !fields[csv.Column("geiger_marsden")].empty();
    EXPECT_EQ(references, 2 * 9);
    EXPECT_NEAR(std::stod(csv.comments.at("geiger_marsden at 22.5 deg")) / at15, 27300.0 / 132000,
                1e-12);
}

TEST(CountsCsv, HiddenChargeAndAnEmptyRun) {
    CountingSimulation sim;
    sim.ChargeKnown = 0;
    const ParsedCsv csv = Parse(FormatCountsCsv(sim, 57));
    EXPECT_EQ(csv.comments.at("charge"), "hidden") << "the export must not give the answer away";
    EXPECT_EQ(csv.comments.at("counted particles"), "0");
    ASSERT_EQ(csv.rows.size(), 359u);
    EXPECT_EQ(csv.rows[0][csv.Column("hits_per_million")], "") << "no particles, no rate";
    // The empty graph's scale.
    EXPECT_NEAR(csv.Number(179 + 1, "coulomb_curve"),
                EmptyGraphCount * SinToTheFourth(0.5) / SinToTheFourth(0.7), 1e-3);
}

TEST(BankCsv, BothSidesAddedOverOneTo179AndEmptyBanksGiveNothing) {
    const CountingSimulation sim = CountedRun(4);
    MemoryBank bank;
    StoreBank(2, bank, sim, 64);
    const ParsedCsv csv = Parse(FormatBankCsv(bank, 2));
    ASSERT_EQ(csv.rows.size(), 179u);
    EXPECT_EQ(csv.comments.at("charge"), "64");
    EXPECT_EQ(csv.comments.at("simulated particles"), "80000");
    long long sum = 0;
    for (std::size_t r = 0; r < csv.rows.size(); ++r) {
        EXPECT_EQ(csv.Number(r, "angle_deg"), static_cast<double>(r + 1));
        EXPECT_EQ(csv.Number(r, "hits"), sim.HitTable.PairSum(static_cast<int>(r) + 1));
        sum += std::stoll(csv.rows[r][1]);
    }
    EXPECT_EQ(std::to_string(sum), csv.comments.at("counted particles"));
    EXPECT_NEAR(csv.Number(0, "coulomb_curve"), static_cast<double>(bank.Values[1]), 1e-6);

    bank.ChargeKnown = 0;
    EXPECT_EQ(Parse(FormatBankCsv(bank, 2)).comments.at("charge"), "hidden");
    EXPECT_EQ(FormatBankCsv(MemoryBank{}, 1), "");
}

TEST(TrajectoryCsv, ReplaysTheRunFromItsStartToTheFormulaAngle) {
    struct Case {
        double impactFm;
        double energyMeV;
        int charge;
        double zoomRange;
    };
    const Case cases[] = {{100, 4.0, 79, 1600}, {-40, 6.5, 79, 800}, {300, 2.0, 47, 3200}};
    for (const Case& c : cases) {
        const ParsedCsv csv = Parse(FormatTrajectoryCsv(c.impactFm, c.energyMeV, c.charge, c.zoomRange));
        EXPECT_EQ(csv.header,
                  (std::vector<std::string>{"step", "time_s", "x_fm", "y_fm", "angle_deg"}));
        ASSERT_GT(csv.rows.size(), 100u);
        // The start: ZoomRange / 1600 * 1200 fm before the nucleus, at -b.
        EXPECT_NEAR(csv.Number(0, "x_fm"), -c.zoomRange / 1600 * 1200, 1e-6);
        EXPECT_NEAR(csv.Number(0, "y_fm"), -c.impactFm, 1e-6);
        EXPECT_NEAR(csv.Number(1, "time_s"), 5e-22, 1e-30);
        // Steps run to the end of a tick.
        EXPECT_EQ((csv.rows.size() - 1) % StepsPerTickFor(c.zoomRange), 0u);
        const std::size_t last = csv.rows.size() - 1;
        const double x = csv.Number(last, "x_fm"), y = csv.Number(last, "y_fm");
        EXPECT_GT(std::hypot(x, y), c.zoomRange / 1600 * 3000) << "ends beyond the stop distance";
        // Far from the nucleus the particle flies off at the closed-form angle (the heading of
        // its last step) within the integration's error, and the running angle of its position
        // follows it.
        const double dx = x - csv.Number(last - 1, "x_fm"), dy = y - csv.Number(last - 1, "y_fm");
        const double headingDeg = std::acos(dx / std::hypot(dx, dy)) * 180 / std::numbers::pi;
        const double formulaDeg = FormulaAngleDeg(c.charge, c.impactFm, c.energyMeV);
        EXPECT_NEAR(headingDeg, formulaDeg, 1.5) << c.impactFm;
        EXPECT_NEAR(csv.Number(last, "angle_deg"), formulaDeg, 5) << c.impactFm;
    }
}

} // namespace

// What a screen reader hears of the counting pictures: the count, the angle of the most hits
// (both sides together, the smaller of equal angles) and the charge, or that none was counted.
TEST(CountsDescription, CountMostHitAngleAndCharge) {
    CountingSimulation sim;
    EXPECT_EQ(CountsDescription(sim), "no particle counted yet, nucleus charge 79");
    sim.SimulatedCount = 1234;
    sim.HitTable.Set(2, 300);
    sim.HitTable.Set(-2, 217);
    sim.HitTable.Set(5, 517);
    sim.HitTable.Set(40, 3);
    EXPECT_EQ(CountsDescription(sim),
              "1234 particles counted, most hits at 2 degrees (517), nucleus charge 79");
    sim.ChargeKnown = 0;
    EXPECT_EQ(CountsDescription(sim),
              "1234 particles counted, most hits at 2 degrees (517), charge hidden");
}

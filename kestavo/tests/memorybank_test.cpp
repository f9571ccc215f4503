// Tests of the memory banks: store with and without the question, captions, the comparison's
// ratios, mean and deviation, the estimate block and the solution texts.
#include "kestavo/core/MemoryBank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kestavo;

namespace {

// A bank holding `count` particles with the given pair sums at the angles 2, 3, ...
MemoryBank Bank(std::int64_t count, std::initializer_list<std::int64_t> pairsFromTwo, int charge,
                bool known) {
    MemoryBank bank;
    // Slot layout the tests rely on: 0 holds the particle count, 1 to 179 the hits at +angle and
    // -angle added together, 180 the charge.
    bank.Values[0] = count;
    int j = 2;
    // Angle 1 keeps its default, so a test that wants hits there sets them itself. The list may
    // hold at most 178 pairs, since a longer one would run into the charge slot.
    for (const std::int64_t pair : pairsFromTwo)
        bank.Values[j++] = pair;
    bank.Values[180] = charge;
    bank.ChargeKnown = known ? 1 : 0;
    return bank;
}

TEST(Store, FirstStoreOfARunIsSilentAndTheCaptionShowsChargeAndCount) {
    EXPECT_FALSE(StoreAsks(1, "Data -> Memory &1 (empty)"));
    EXPECT_FALSE(StoreAsks(2, "Data -> Memory &2 (empty)"));
    EXPECT_TRUE(StoreAsks(1, "Memory 1: Z=79; n=100"));
    // The caption has to be the empty one of the same bank number: bank 1's empty caption does not
    // silence the question for bank 2.
    EXPECT_TRUE(StoreAsks(2, "Data -> Memory &1 (empty)"));

    CountingSimulation sim;
    sim.SimulatedCount = 5000;
    // 7 hits at +1 and 3 at -1 must arrive as the single sum 10 in slot 1.
    sim.HitTable.Set(1, 7);
    sim.HitTable.Set(-1, 3);
    // Two full 32-bit counters add up to 4294967294, so the sum has to be formed in 64 bits;
    // 32-bit arithmetic would overflow.
    sim.HitTable.Set(179, std::numeric_limits<std::int32_t>::max());
    sim.HitTable.Set(-179, std::numeric_limits<std::int32_t>::max());
    // Hits at 180 degrees have no slot in a bank. Were they copied, slot 180 would read 99 instead
    // of the charge 64.
    sim.HitTable.Set(180, 99);
    MemoryBank bank;
    StoreOutcome outcome = StoreBank(1, bank, sim, 64);
    EXPECT_EQ(outcome.MenuCaption, "Memory 1: Z=64; n=5000");
    EXPECT_EQ(outcome.Message, "Data was stored in memory bank 1!");
    EXPECT_EQ(bank.Values[0], 5000);
    EXPECT_EQ(bank.Values[1], 10);
    EXPECT_EQ(bank.Values[179], 4294967294LL);
    EXPECT_EQ(bank.Values[180], 64);
    EXPECT_EQ(bank.ChargeKnown, 1);

    // With the charge hidden, the caption shows "?" while the bank still receives the real number,
    // which Solve needs later to judge a guess.
    sim.ChargeKnown = 0;
    outcome = StoreBank(2, bank, sim, 57);
    EXPECT_EQ(outcome.MenuCaption, "Memory 2: Z=?; n=5000");
    EXPECT_EQ(outcome.Message, "Data was stored in memory bank 2!");
    EXPECT_EQ(bank.Values[180], 57); // the hidden charge itself
    EXPECT_EQ(bank.ChargeKnown, 0);
    EXPECT_EQ(TextsOfBank(2).QuestionWarning, "Prior data in memory bank 2 get lost");
    bank.MarkEmpty();
    EXPECT_TRUE(bank.Empty());
}

TEST(Compare, RefusesEmptyBanksAndLeavesTheStateAlone) {
    ComparisonState state;
    state.RatioMean = 1.5;
    state.UnknownBank = 2;
    const MemoryBank full = Bank(10, {2000, 2000}, 79, true);
    // The pair sums are as large as in the full bank, so the refusal can come from the particle
    // count of 0 alone.
    const MemoryBank empty = Bank(0, {2000, 2000}, 79, true);
    EXPECT_FALSE(CompareBanks(full, empty, state).ShowDialog);
    EXPECT_FALSE(CompareBanks(empty, full, state).ShowDialog);
    EXPECT_FALSE(CompareBanks(Bank(-3, {2000, 2000}, 79, true), full, state).ShowDialog);
    EXPECT_EQ(state.RatioMean, 1.5);
    EXPECT_EQ(state.UnknownBank, 2);
}

TEST(Compare, AveragesTheRatiosOfTheAnglesAbove1000InBothBanks) {
    // Angles 2..6: 1000 is not enough, 1001 is; angle 1 is never compared.
    MemoryBank bank1 = Bank(100, {4000, 1000, 3000, 2002, 5000}, 79, true);
    // Angle 3 drops out because of bank 1 (exactly 1000) and angle 4 because of bank 2, so the
    // threshold is tested on each side.
    MemoryBank bank2 = Bank(200, {2000, 9000, 1000, 1001, 2500}, 50, false);
    // Angle 1 would pass the threshold with the ratio 900 / 450 = 2 and pull the mean from 4 down
    // to 3.5.
    bank1.Values[1] = bank2.Values[1] = 90000;
    ComparisonState state;
    const ComparisonOutcome outcome = CompareBanks(bank1, bank2, state);
    ASSERT_TRUE(outcome.ShowDialog);
    // Ratios (a / 100) / (b / 200): 4, 4 and 4 at the angles 2, 5 and 6.
    ASSERT_EQ(state.RatioCount, 3);
    EXPECT_DOUBLE_EQ(state.RatioList[0], 4.0);
    EXPECT_DOUBLE_EQ(state.RatioMean, 4.0);
    EXPECT_NEAR(state.RatioStdDev, 0.0, 1e-12);
    EXPECT_EQ(outcome.ResultText, "=4.000±0.000");
    EXPECT_EQ(outcome.CountText, "The median was calculated of 3 values");
    EXPECT_EQ(outcome.EstimateLine, "targets in memory bank 2 then set");
    EXPECT_TRUE(outcome.EstimateVisible);
    EXPECT_EQ(state.UnknownBank, 2);
}

TEST(Compare, MeanAndDeviationOfDifferentRatios) {
    // Ratios 1.0, 2.0 and 4.5: mean 2.5, sample deviation sqrt((1 + 4 + 20.25 - 18.75) / 2).
    const MemoryBank bank1 = Bank(1000, {2000, 4000, 9000}, 79, false);
    const MemoryBank bank2 = Bank(1000, {2000, 2000, 2000}, 40, true);
    ComparisonState state;
    const ComparisonOutcome outcome = CompareBanks(bank1, bank2, state);
    EXPECT_DOUBLE_EQ(state.RatioMean, 2.5);
    EXPECT_NEAR(state.RatioStdDev, std::sqrt(3.25), 1e-12);
    EXPECT_EQ(outcome.ResultText, "=2.500±1.803");
    EXPECT_EQ(outcome.EstimateLine, "targets in memory bank 1 then set");
    EXPECT_EQ(state.UnknownBank, 1);
}

TEST(Compare, EqualRatiosNeverGiveANegativeVarianceOrNaN) {
    // Counts whose equal ratios make sum of squares - mean^2 n come out negative in doubles.
    const MemoryBank bank2 = Bank(3, {1001, 1001, 1001, 1001, 1001}, 40, true);
    bool negativeSeen = false;
    // Whether rounding pushes the difference below zero depends on the exact ratio, so the loop
    // tries numerators until one does. The state is checked in every round, including that last
    // one.
    for (std::int64_t a = 1001; a < 1400 && !negativeSeen; ++a) {
        const MemoryBank bank1 = Bank(7, {a, a, a, a, a}, 79, true);
        ComparisonState state;
        CompareBanks(bank1, bank2, state);
        double sum = 0, squares = 0;
        for (const double r : state.RatioList) {
            sum += r;
            squares += r * r;
        }
        const double mean = sum / 5;
        // The textbook formula repeated without protection; a square root of this negative value
        // would be NaN.
        negativeSeen = squares - mean * mean * 5 < 0;
        ASSERT_FALSE(std::isnan(state.RatioStdDev));
        ASSERT_GE(state.RatioStdDev, 0.0);
    }
    // Without a negative case among the numerators tried, the checks in the loop would prove
    // nothing.
    EXPECT_TRUE(negativeSeen);
}

TEST(Compare, OneUsableAngleIsTooFewAndBothKnownHidesTheEstimate) {
    // Angle 3 fails with 10 hits in bank 1, which leaves one ratio. A sample deviation divides by
    // n - 1, here 0, so the mean stays 0 and the text is "?".
    const MemoryBank bank1 = Bank(100, {4000, 10}, 79, true);
    const MemoryBank bank2 = Bank(100, {4000, 5000}, 50, true);
    ComparisonState state;
    // Set beforehand to show that a comparison of two known charges does not overwrite it.
    state.UnknownBank = 1;
    const ComparisonOutcome outcome = CompareBanks(bank1, bank2, state);
    EXPECT_EQ(state.RatioCount, 1);
    EXPECT_EQ(state.RatioMean, 0);
    EXPECT_EQ(outcome.ResultText, "?");
    EXPECT_EQ(outcome.CountText, "to few data for reliable comparison!");
    EXPECT_FALSE(outcome.EstimateVisible);
    EXPECT_FALSE(outcome.EstimateLine.has_value());
    EXPECT_EQ(state.UnknownBank, 1); // kept between comparisons
}

TEST(Solution, RightOnlyForTheExactChargeAndHintsForTheMeasuredEstimate) {
    // The banks carry no pair sums: Solve works from the stored charges and the mean placed in the
    // state by hand.
    const MemoryBank known = Bank(100, {}, 50, true);
    const MemoryBank hidden = Bank(100, {}, 79, false);
    ComparisonState state;
    // sqrt(2.6) * 50 = 80.6: the measured ratio points to 81, one off the simulated 79.
    state.RatioMean = 2.6;
    state.UnknownBank = 1;
    struct Case {
        int guess;
        const char* verdict;
        bool hints;
    };
    // The verdict depends on the stored charge, the hints on a wrong guess that equals the rounded
    // estimate. Guess 80 gets no hints because 80.6 rounds up to 81.
    for (const Case c : {Case{79, "Correct!", false}, Case{81, "Wrong!", true},
                         Case{80, "Wrong!", false}, Case{78, "Wrong!", false}}) {
        const SolutionOutcome outcome = Solve(state, hidden, known, c.guess);
        EXPECT_EQ(outcome.Label1, "The charge of the nucleus in memory bank 1");
        EXPECT_EQ(outcome.Label3, "79");
        EXPECT_EQ(outcome.Label4, c.verdict) << c.guess;
        EXPECT_EQ(outcome.HintsVisible, c.hints) << c.guess;
    }
    // Bank 2 hidden: the estimate is Z1 / sqrt(mean) = 50 / sqrt(0.4) = 79.06.
    state.RatioMean = 0.4;
    state.UnknownBank = 2;
    const MemoryBank hidden80 = Bank(100, {}, 80, false);
    // The guess 79 matches the rounded estimate but not the stored 80, so it is wrong and brings
    // up the hints.
    const SolutionOutcome outcome = Solve(state, known, hidden80, 79);
    EXPECT_EQ(outcome.Label1, "The charge of the nucleus in memory bank 2");
    EXPECT_EQ(outcome.Label4, "Wrong!");
    EXPECT_TRUE(outcome.HintsVisible);
}

TEST(Solution, AMeanOfZeroGivesNoEstimate) {
    // With charge 0 and mean 0 the estimate for bank 2 would be 0 / sqrt(0), which is NaN, and for
    // bank 1 it would be 0. Neither may bring up hints for the guess 5.
    const MemoryBank zeroCharge = Bank(100, {}, 0, false);
    ComparisonState state; // too few data: mean 0
    for (const int unknownBank : {1, 2}) {
        state.UnknownBank = unknownBank;
        const SolutionOutcome outcome = Solve(state, zeroCharge, zeroCharge, 5);
        EXPECT_EQ(outcome.Label4, "Wrong!");
        EXPECT_FALSE(outcome.HintsVisible) << "bank " << unknownBank;
    }
    EXPECT_EQ(GuessCaption(42), "Charge of the nucleus:42");
}

} // namespace

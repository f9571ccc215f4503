// MemoryBank: the two memory banks of the counting simulation, their comparison and the solution
// of the hidden-charge estimate, as the texts and visibility the dialogs show.
#include "kestavo/core/MemoryBank.h"

#include "Numbers.h"

#include <algorithm>
#include <cmath>

namespace kestavo {

const BankTexts& TextsOfBank(int bankNumber) {
    // Both sets are static, so the returned reference stays valid after the call and the strings
    // are built only once.
    static const BankTexts first{"Data -> Memory &1 (empty)", "Memory 1",
                                 "Data in memory bank 1 gets lost",
                                 "Memory 1: Z=", "Data was stored in memory bank 1!"};
    static const BankTexts second{"Data -> Memory &2 (empty)", "Memory 2",
                                  "Prior data in memory bank 2 get lost",
                                  "Memory 2: Z=", "Data was stored in memory bank 2!"};
    return bankNumber == 1 ? first : second;
}

bool StoreAsks(int bankNumber, const std::string& currentCaption) {
    // The caption itself is the record of an earlier store: StoreBank returns one that starts with
    // CaptionPrefix, which differs from InitialCaption. Changing either text so that they could
    // match would drop the question.
    return currentCaption != TextsOfBank(bankNumber).InitialCaption;
}

StoreOutcome StoreBank(int bankNumber, MemoryBank& bank, const CountingSimulation& sim,
                       int chargePosition) {
    const BankTexts& texts = TextsOfBank(bankNumber);
    const bool known = sim.ChargeKnown == 1;
    bank.ChargeKnown = known ? 1 : 0;
    const std::string charge = known ? std::to_string(chargePosition) : "?";
    for (int j = 1; j <= 179; ++j)
        bank.Values[j] = sim.HitTable.PairSum(j);
    bank.Values[0] = sim.SimulatedCount;
    // The charge is stored even when it is hidden, because Solve checks the guess against it; only
    // the caption and the flag keep it back.
    bank.Values[180] = chargePosition;
    // A known charge gives "Memory 1: Z=79; n=640000", a hidden one "Memory 1: Z=?; n=640000".
    return {texts.CaptionPrefix + charge + "; n=" + std::to_string(sim.SimulatedCount),
            texts.StoredMessage};
}

ComparisonOutcome CompareBanks(const MemoryBank& bank1, const MemoryBank& bank2,
                               ComparisonState& state) {
    ComparisonOutcome outcome;
    // Past this test both particle counts are positive, so the divisions by them below have no
    // zero divisor.
    if (bank1.Empty() || bank2.Empty()) return outcome;
    outcome.ShowDialog = true;

    state.RatioList.clear();
    const double count1 = static_cast<double>(bank1.Values[0]);
    const double count2 = static_cast<double>(bank2.Values[0]);
    // Dividing by the particle counts makes runs of different length comparable: 2000 of 100000
    // against 1500 of 150000 is 0.02 / 0.01 = 2. An angle with exactly 1000 in either bank is left
    // out.
    for (int j = 2; j <= 179; ++j)
        if (bank1.Values[j] > 1000 && bank2.Values[j] > 1000)
            state.RatioList.push_back((static_cast<double>(bank1.Values[j]) / count1) /
                                      (static_cast<double>(bank2.Values[j]) / count2));
    const auto n = static_cast<std::int32_t>(state.RatioList.size());
    state.RatioCount = n;
    state.RatioMean = 0;
    state.RatioStdDev = 0;
    // The deviation divides by n - 1, so one ratio is not enough. In that case the mean stays 0,
    // which Solve takes as no estimate.
    if (n > 1) {
        double sum = 0, sumOfSquares = 0;
        for (const double ratio : state.RatioList) {
            sum += ratio;
            sumOfSquares += ratio * ratio;
        }
        state.RatioMean = sum / n;
        // Ratios of 1, 2 and 3 have mean 2 and a sum of squares of 14, so the variance is (14 - 4
        // * 3) / 2 = 1. For nearly equal ratios rounding can push the difference just below zero,
        // where the square root would give NaN.
        const double variance = (sumOfSquares - state.RatioMean * state.RatioMean * n) / (n - 1);
        state.RatioStdDev = std::sqrt(std::max(0.0, variance));
        outcome.ResultText.append("=")
            .append(platform::FormatFixed(state.RatioMean, 0, 3))
            .append("±")
            .append(platform::FormatFixed(state.RatioStdDev, 0, 3));
        outcome.CountText = "The median was calculated of " + std::to_string(n) + " values";
    } else {
        outcome.ResultText = NoRatioText;
        outcome.CountText = TooFewRatiosText;
    }

    if (bank1.ChargeKnown == 0) {
        outcome.EstimateLine = "targets in memory bank 1 then set";
        state.UnknownBank = 1;
    }
    if (bank2.ChargeKnown == 0) {
        outcome.EstimateLine = "targets in memory bank 2 then set";
        state.UnknownBank = 2;
    }
    outcome.EstimateVisible = bank1.ChargeKnown == 0 || bank2.ChargeKnown == 0;
    return outcome;
}

std::string GuessCaption(int position) {
    return "Charge of the nucleus:" + std::to_string(position);
}

SolutionOutcome Solve(const ComparisonState& state, const MemoryBank& bank1,
                      const MemoryBank& bank2, int guess) {
    SolutionOutcome outcome;
    // Until a comparison has met a hidden charge there is no bank to solve for, and the outcome
    // stays blank.
    if (state.UnknownBank != 1 && state.UnknownBank != 2) return outcome;
    const bool first = state.UnknownBank == 1;
    const std::int64_t charge = (first ? bank1 : bank2).Values[180];
    outcome.Label1 = std::string("The charge of the nucleus in memory bank ") + (first ? "1" : "2");
    outcome.Label3 = std::to_string(charge);
    if (charge == guess) {
        outcome.Label4 = "Correct!";
        return outcome;
    }
    outcome.Label4 = "Wrong!";
    const double mean = state.RatioMean;
    if (mean > 0 && std::isfinite(mean)) {
        // Rutherford scattering grows with the square of the charge, so the mean is about (Z1 /
        // Z2) squared and its root is Z1 / Z2. A mean of 0.25 with Z2 = 80 gives 0.5 * 80 = 40 for
        // bank 1; with Z1 = 40 it gives 40 / 0.5 = 80 for bank 2.
        const double root = std::sqrt(mean);
        const double estimate = first ? root * static_cast<double>(bank2.Values[180])
                                      : static_cast<double>(bank1.Values[180]) / root;
        // Only a wrong guess gets this far. If the charge is 79 and the estimate 78.2, a guess of
        // 78 shows the hints and a guess of 77 does not.
        outcome.HintsVisible = platform::RoundHalfEven(estimate) == guess;
    }
    return outcome;
}

} // namespace kestavo

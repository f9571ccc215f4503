// MemoryBank: the two memory banks of the counting simulation, their comparison and the solution
// of the hidden-charge estimate, as the texts and visibility the dialogs show.
#pragma once

#include "kestavo/core/CountingSimulation.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kestavo {

// One stored run: [0] the particle count (0: empty), [1..179] both sides of the beam added,
// [180] the nuclear charge. 64 bits, so a pair of full 32-bit counts fits.
struct MemoryBank {
    std::array<std::int64_t, 181> Values{};
    std::int32_t ChargeKnown = 0; // Bank1ChargeKnown / Bank2ChargeKnown
    // A count of 0 marks the bank empty; a negative count (only a hand-made file can give one)
    // holds no usable data either.
    bool Empty() const { return Values[0] <= 0; }
    // Entering Simulation mode empties both banks for the comparison; the captions stay.
    void MarkEmpty() { Values[0] = 0; }
};

// The texts of the store command of bank 1 or 2.
struct BankTexts {
    std::string InitialCaption;  // the menu item before the first store
    std::string QuestionBank;    // Label2 of the store dialog
    std::string QuestionWarning; // Label4 of the store dialog
    std::string CaptionPrefix;   // the menu item after a store: prefix + charge + "; n=" + count
    std::string StoredMessage;   // the information message after a store
};
// bankNumber 1 or 2 (anything else is bank 2).
const BankTexts& TextsOfBank(int bankNumber);
inline const std::string StoreDialogCaption = "Daten -> Spektrum 1";
inline const std::string StoreDialogQuestion = "Are you sure to store the data in ";

// A bank that was stored into before in this run (its item no longer shows the initial
// caption) asks before it is overwritten.
bool StoreAsks(int bankNumber, const std::string& currentCaption);

struct StoreOutcome {
    std::string MenuCaption;
    std::string Message;
};
// Copies the run into the bank: the count, the pair sums 1..179, the charge position and the
// charge-known flag; the caption shows the charge, or "?" for a hidden one.
StoreOutcome StoreBank(int bankNumber, MemoryBank& bank, const CountingSimulation& sim,
                       int chargePosition);

// What the comparison leaves for the solution (owned by the main window).
struct ComparisonState {
    std::vector<double> RatioList;
    std::int32_t RatioCount = 0;
    double RatioMean = 0;
    double RatioStdDev = 0;
    std::int32_t UnknownBank = 0; // 1 or 2 once a comparison saw a hidden charge
};

inline const std::string EmptyBanksMessage =
    "Memory bank 1 or/and bank 2 don't contain any data!\rPlease store data in banks first!";
inline const std::string ComparisonCaption = "Ergebnis des Speichervergleichs";
// Label2 and Label4 with fewer than two usable angles.
inline const std::string NoRatioText = "?";
inline const std::string TooFewRatiosText = "to few data for reliable comparison!";

struct ComparisonOutcome {
    // False when a bank is empty: show EmptyBanksMessage and nothing else (the state is
    // unchanged).
    bool ShowDialog = false;
    std::string ResultText; // Label2: "=" mean "±" deviation, or "?"
    std::string CountText;  // Label4
    // Label15 when a bank holds a hidden charge (bank 2 wins when both do).
    std::optional<std::string> EstimateLine;
    // The estimate block (Label14..17, 27, 28, Edit1, ScrollBar1, "Solution") is shown only
    // when a bank holds a hidden charge.
    bool EstimateVisible = false;
};
// Ratios (Bank1[j] / Bank1[0]) / (Bank2[j] / Bank2[0]) over j = 2..179 where both banks hold
// more than 1000; with at least two, mean and standard deviation
// sqrt((sum of squares - mean^2 n) / (n - 1)), a negative variance from rounding taken as 0.
ComparisonOutcome CompareBanks(const MemoryBank& bank1, const MemoryBank& bank2,
                               ComparisonState& state);

// Edit1 of the comparison dialog: the start text and the text its scroll bar writes.
inline const std::string GuessStartCaption = "Charge of the nucleus: 79";
std::string GuessCaption(int position);

struct SolutionOutcome {
    std::string Label1;        // which bank
    std::string Label3;        // the simulated charge
    std::string Label4;        // "Correct!" or "Wrong!"
    bool HintsVisible = false; // Label5..Label8
};
// The guess is right only when it equals the bank's charge. The hint lines show when a wrong
// guess equals the charge the measured mean ratio implies: Round(sqrt(mean) Z2) for bank 1,
// Round(Z1 / sqrt(mean)) for bank 2. Without a positive mean there is no estimate and no hint.
SolutionOutcome Solve(const ComparisonState& state, const MemoryBank& bank1,
                      const MemoryBank& bank2, int guess);

} // namespace kestavo

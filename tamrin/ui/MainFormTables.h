// MainFormTables: the controls of the main window, as data.
#pragma once

#include "ControlTable.h"

#include <span>

namespace tamrin {

constexpr int kSpeedPanelHeight = 67;
constexpr int kStatusBarHeight = 23;

// The main window: the top panel SpeedPanel, the lower area, the status bar.
extern const std::span<const platform::ControlRow> MainFormRows;

} // namespace tamrin

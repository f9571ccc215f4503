// MainFormTables: the controls of the main window, as data.
#pragma once

#include "ControlTable.h"
#include "MenuTable.h"

#include <span>

namespace tamrin {

class TTamrin;

constexpr int kSpeedPanelHeight = 67;
constexpr int kStatusBarHeight = 23;

// The main window: the top panel SpeedPanel, the lower area, the status bar.
extern const std::span<const platform::ControlRow> MainFormRows;
// MainMenu1: the menus, their entries and the entries only a key reaches.
extern const std::span<const platform::MenuEntry<TTamrin>> MenuRows;

} // namespace tamrin

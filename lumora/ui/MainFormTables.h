// MainFormTables: the controls of the main window's panels, as data.
#pragma once

#include "ControlTable.h"
#include "MenuTable.h"

#include <span>

namespace lumora {

class TMainForm;

constexpr int kTopPanelHeight = 89;
constexpr int kStatusBarHeight = 24;

// Panel1: the quantum numbers with their arrows, the energy, the term symbol, the radial mode,
// the coordinate size and the redraw button, in their order on the panel (later rows lie on
// top; Tab follows the rows).
extern const std::span<const platform::ControlRow> Panel1Rows;
// Panel2: the hint line and the state line.
extern const std::span<const platform::ControlRow> Panel2Rows;
// MainMenu1: the menus, their entries and the entries only a key reaches.
extern const std::span<const platform::MenuEntry<TMainForm>> MenuRows;

} // namespace lumora

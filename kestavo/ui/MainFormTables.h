// MainFormTables: the controls of the main window's panels, as data.
#pragma once

#include "ControlTable.h"
#include "MenuTable.h"

#include <span>

namespace kestavo {

class TKestavoForm;

// SpeedPanel: the controls of Trajectory mode.
extern const std::span<const platform::ControlRow> SpeedPanelRows;
// Panel3: the controls of Animation mode.
extern const std::span<const platform::ControlRow> Panel3Rows;
// Panel1: the controls of Simulation mode.
extern const std::span<const platform::ControlRow> Panel1Rows;
// StatusBar: the state line.
extern const std::span<const platform::ControlRow> StatusBarRows;
// MainMenu1: the menus, their entries and the entries only a key reaches. The banks' entries get
// their captions from the banks.
extern const std::span<const platform::MenuEntry<TKestavoForm>> MenuRows;

} // namespace kestavo

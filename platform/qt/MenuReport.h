// The report of a program's menus, for the tests that start the program's
// own executable (platform's Qt sources only). With VKALO_MENU_REPORT
// naming a file, the program writes there, once its main window has
// painted, what the user finds in it:
//
//   == start
//   menu bar
//   &Fil
//     57600 &Ny\tCtrl+N | Lag et nytt dokument
//     ---
//   keys
//     Ctrl+N 57600
//   tree menu
//     57635 Klipp &ut\tCtrl+X | Klipp ut utvalget ...
//
// (each item of the menu bar with the text the status bar shows while the
// item is under the mouse, the keys of the accelerator table in force, and
// the context menu of the active document's project tree). Then it runs,
// as the menu would, each command of VKALO_MENU_REPORT_COMMANDS (numbers
// apart) and writes the same after each ("== command 32785"); at the end
// it changes the active document and closes it, writes the question asked
// ("== close with changes"), answers Avbryt and quits. Message boxes show
// nowhere meanwhile: each is written where it came up ("box: ...") and
// answered with its default button.
#pragma once

class CWinApp;

namespace vkalo::qt {

// Whether the program runs for the report; from then on message boxes are
// written, not shown.
bool PrepareMenuReport();
// After the program's start: the report once the main window has painted.
void ScheduleMenuReport(CWinApp* app);

} // namespace vkalo::qt

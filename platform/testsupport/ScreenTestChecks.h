// What a test reads off the screen of grids and menu bars: the headings a
// grid's columns cut, and the menu of a menu bar that the user's Alt and
// letter open.
#pragma once

#include "platform/base/CRect.h"
#include "platform/base/CString.h"
#include "platform/base/WinHandles.h"

#include <string>
#include <utility>
#include <vector>

class CRecordingDC;

// The column headings of a spreadsheet grid that their columns cut, as the
// grid draws them (in its heading font, within the heading's margins, on
// all the lines of a heading row that wraps); none for any other window.
std::vector<std::string> TestGridHeadingsCut(HWND grid);
// The texts of the last drawing on a recording context (those written
// after its last fill of the background), each with the box it covers in
// the labels' font of the drawing surfaces (Arial of 8 points).
std::vector<std::pair<CString, CRect>> TestLabelsOfLastDrawing(CRecordingDC& dc);
// Scrolls a spreadsheet grid as the user does with its scroll bars until
// the cell (1-based column and row; 0 for a heading) is in view; the
// active cell stays where it is.
void ScrollTestGridTo(HWND grid, long column, long row);
// The user's Alt and a letter on the window, as the screen gives them: the
// application's shortcuts (a menu bar's mnemonics) see them first.
void PressTestMnemonic(HWND window, char letter);
// The title of the popup menu open on the screen, as its menu bar shows it
// (with its '&'); empty when none is open.
CString OpenTestMenuTitle();

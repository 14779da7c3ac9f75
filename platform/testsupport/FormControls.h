// What the tests of a program's forms (form views and dialogs) read of
// their controls, found by id, and how they type into them and choose in a
// combo box as the user does; and what they check of a frame's tool bars.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"
#include "platform/window/WinMessages.h"

#include <string>
#include <vector>

class CSpreadSheet;
class CToolBar;
class CWnd;

// Whether the child of the id is visible; false when there is none.
bool ShowsControl(CWnd& form, int id);
// Whether the child of the id is enabled; false when there is none.
bool ControlEnabled(CWnd& form, int id);
// The text of the child of the id; empty when there is none.
std::string ControlText(CWnd& form, int id);
// Types the text into the control of the id as the user does: the control
// takes the focus (a combo box gives it to its edit), what it shows is
// selected and typed over, and Tab leaves it; then the messages run.
void TypeInto(CWnd& form, int id, const char* text);
inline void TypeInto(CWnd& form, int id, const std::string& text)
{
    TypeInto(form, id, text.c_str());
}
// Types the text into a grid's cell as the user does (columns and rows from
// 1): the cell scrolled into view and clicked, the text typed, and the key
// (Tab: on to the next cell); then the messages run.
void TypeIntoCell(CSpreadSheet& grid, long column, long row, const char* text, UINT key = VK_TAB);
// The texts of a combo box's items.
std::vector<std::string> ComboItems(CWnd& form, int id);
// Chooses the item of a combo box as the user does, then lets the
// messages run.
bool ChooseItem(CWnd& form, int id, int index);
// Clicks the check box as the user does, then lets the messages run; a
// form without it fails the test.
void ClickCheckBox(CWnd& form, int id);
// The labels, buttons and check boxes of the form whose text does not fit
// them, by id.
std::vector<int> TextsThatDoNotFit(CWnd& form);
// Saves the picture of a window under the test output folder.
void SaveViewPicture(CWnd& window, const char* name);
// How many pixels of its client area a control shows dark (the sum of red,
// green and blue below 200): its drawing's ink.
int DarkPixels(CWnd* control);
// The texts of a grid column's combo box and the cell type of a column;
// the grid's current cell stays.
std::vector<CString> ColumnChoices(CSpreadSheet& grid, long column);
long ColumnCellType(CSpreadSheet& grid, long column);

// A tool bar as its frame shows it: its id and title, its buttons in order
// (0: a gap), the window's and the bar's style bits, and shown.
struct ShownToolBar {
    CToolBar* bar;
    UINT id;
    const char* title;
    std::vector<UINT> slots;
};
void ExpectToolBar(const ShownToolBar& expected, DWORD styles = 0x50002834u);

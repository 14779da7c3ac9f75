// The numbers by which the spreadsheet grid ("SPR32X30_SpreadSheet") is
// driven: its properties, the operations put into its action property, its
// methods and its events, with the window messages that carry them to the
// control. Programs reach them through CSpreadSheet.
#pragma once

#include "platform/base/CRect.h"
#include "platform/base/CString.h"
#include "platform/base/WinHandles.h"

// The grid's window class.
constexpr const char* SPREADSHEET_CLASS = "SPR32X30_SpreadSheet";

// Addressing: column and row from 1, -1 for all of them, 0 for the header
// row or the row-header column; the last column and row of a block (-1 to
// the end); block mode makes the cell properties act on the whole block.
constexpr int SSP_ACTION = 1;          // long, put: one of the SSA_ operations
constexpr int SSP_ACTIVECOL = 2;       // long: the active cell's column
constexpr int SSP_ACTIVEROW = 3;       // long: the active cell's row (put: moves the active cell)
constexpr int SSP_BLOCKMODE = 12;      // bool
constexpr int SSP_CELLTYPE = 18;       // long: one of the SS_CELL_ types
constexpr int SSP_COL = 22;            // long
constexpr int SSP_COL2 = 23;           // long
constexpr int SSP_EDITMODE = 47;       // bool: the cell editor is open; FALSE closes it
constexpr int SSP_DECIMALPOINT = 52;   // short: the decimal separator of number cells
constexpr int SSP_HEADERCOLOUR = 55;   // COLORREF: the background of the header row and column
constexpr int SSP_ISBLOCKSELECTED = 62; // bool, get: a block of cells is selected
constexpr int SSP_LOCK = 64;           // bool: the cell takes no typing, no cut and no paste
constexpr int SSP_MAXCOLS = 67;        // long: the number of columns
constexpr int SSP_SELBLOCKCOUNT = 72;  // long, get: the blocks counted by SSA_ENUMBLOCKS
constexpr int SSP_SELBLOCKINDEX = 73;  // long: the block (from 0) the address properties describe
constexpr int SSP_ROW = 102;           // long
constexpr int SSP_ROW2 = 103;          // long
constexpr int SSP_AUTOSIZE = 110;      // long: 3 makes the grid follow its parent's client size
constexpr int SSP_SELLENGTH = 117;     // long, get: the length of the selection in the cell editor
constexpr int SSP_SELSTART = 121;      // long, get: the start of the selection in the cell editor
constexpr int SSP_COMBOCOUNT = 144;    // short, get: the items of the cell's combo box
constexpr int SSP_COMBOINDEX = 145;    // short: the cell's chosen item (-1 none)
constexpr int SSP_COMBOEDITABLE = 146; // bool: the combo box takes typed text
constexpr int SSP_COMBOLISTINDEX = 147; // short: the item whose text SSP_COMBOITEMTEXT gives
constexpr int SSP_COMBOLIST = 148;     // string, put: the items of the addressed columns, TAB between them
constexpr int SSP_COMBOITEMTEXT = 149; // string, get
constexpr int SSP_TYPEKEPT = 168;      // long: kept across a change of the cell type
constexpr int SSP_INTEGERMAX = 169;    // long: the largest value of an integer cell
constexpr int SSP_INTEGERMIN = 170;    // long: the smallest value of an integer cell
constexpr int SSP_MAXROWS = 198;       // long: the number of rows (negative: none)
constexpr int SSP_FONTBOLD = 207;      // bool
constexpr int SSP_FONTITALIC = 208;    // bool
constexpr int SSP_FONTNAME = 209;      // string
constexpr int SSP_FONTSIZE = 210;      // float, points
constexpr int SSP_FONTSTRIKE = 211;    // bool
constexpr int SSP_FONTUNDERLINE = 212; // bool
constexpr int SSP_BACKCOLOUR = -501;   // COLORREF of the cell
constexpr int SSP_FORECOLOUR = -513;   // COLORREF of the cell's text
constexpr int SSP_ENABLED = -514;      // bool
constexpr int SSP_TEXT = -517;         // string: the text of the addressed cell

// Operations (put into SSP_ACTION).
constexpr long SSA_ACTIVATECELL = 0;   // the addressed cell becomes the active cell
constexpr long SSA_SELECTBLOCK = 2;    // the addressed block becomes the selection
constexpr long SSA_CLEARSELECTION = 14;
constexpr long SSA_ENUMBLOCKS = 18;    // counts the selected blocks into SSP_SELBLOCKCOUNT
constexpr long SSA_CLIPBOARDCOPY = 22; // the selection (else the active cell) to the clipboard as text
constexpr long SSA_REFRESHROWS = 30;   // forgets the rows: the grid asks for the rows it shows again

// Cell types.
constexpr long SS_CELL_EDIT = 1;
constexpr long SS_CELL_EDIT2 = 2;      // an edit cell as type 1
constexpr long SS_CELL_INTEGER = 3;
constexpr long SS_CELL_STATICTEXT = 5;
constexpr long SS_CELL_COMBOBOX = 8;

// Methods.
constexpr int SSX_SETCOLWIDTH = 217;      // (column, width in characters)
constexpr int SSX_MAXTEXTCOLWIDTH = 218;  // (column) -> the width its longest text needs, in characters
constexpr int SSX_SETROWHEIGHT = 220;     // (row, height in points)

// Events.
constexpr int SSE_ADVANCE = 1;         // forward: Enter or Tab moved past the last cell
constexpr int SSE_BLOCKSELECTED = 2;   // column, row, last column, last row
constexpr int SSE_CHANGE = 4;          // column, row: the text in the cell editor changed
constexpr int SSE_CLICK = 5;           // column, row
constexpr int SSE_DBLCLICK = 11;       // column, row
constexpr int SSE_EDITMODE = 15;       // column, row, entering (1) or leaving (0), a change was made
constexpr int SSE_ENTERROW = 16;       // row, the row is new
constexpr int SSE_LEAVECELL = 17;      // column, row, new column, new row, out cancel
constexpr int SSE_LEAVEROW = 18;       // row, new row, five more (0)
constexpr int SSE_DATAFILL = 21;       // first row, rows wanted, out rows delivered, direction, out at top, out at bottom
constexpr int SSE_RIGHTCLICK = 22;     // kind (1), column, row, x, y (client)
constexpr int SSE_TOOLTIP = 32;        // column, row, two more, out text, out show
constexpr int SSE_KEYDOWN = -602;      // in/out virtual-key code, shift state (1 Shift, 2 Control, 4 Alt)
constexpr int SSE_KEYPRESS = -603;     // in/out character (0 swallows it)

// One event of a grid, as the grid gives it to its container and to the
// object of its own window (OnCmdMsg with the code CN_EVENT). The handler
// reads the arguments by position and writes the out arguments back in
// place; the tool-tip text travels in text.
struct SpreadEvent {
    HWND sender = nullptr;
    int id = 0;
    long args[7] = {};
    CString text;
};

// The value of a property or of a method's argument or answer.
struct SpreadValue {
    long number = 0;
    double real = 0.0;
    CString text;
};

// A method call: its arguments and its answer.
struct SpreadMethodCall {
    long column = 0; // or row
    double value = 0.0;
    double result = 0.0;
};

// A cell and where the grid shows it.
struct SpreadCellRect {
    long column = 0;
    long row = 0;
    RECT rect{};
};

// The grid's own window messages (the control's class messages).
constexpr UINT SSM_GETPROPERTY = 0x0400 + 0x5A0;  // wParam the property, lParam SpreadValue*
constexpr UINT SSM_SETPROPERTY = 0x0400 + 0x5A1;  // wParam the property, lParam const SpreadValue*
constexpr UINT SSM_CALLMETHOD = 0x0400 + 0x5A2;   // wParam the method, lParam SpreadMethodCall*
constexpr UINT SSM_GETCELLRECT = 0x0400 + 0x5A3;  // lParam SpreadCellRect*; TRUE when the cell is in view
// The grid gives an event to its container and object (lParam SpreadEvent*),
// as a message so that what a handler lets escape is reported as for any
// message.
constexpr UINT SSM_FIREEVENT = 0x0400 + 0x5A4;

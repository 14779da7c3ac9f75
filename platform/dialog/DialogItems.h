// The controls of the programs' forms and dialogs, alike in every program:
// a form's rows are 16 units apart, the first 12 below the top of its
// group; a label stands 2 units below the top of its row's edit, a check
// box 1 unit; edits are 12 units high and right-aligned; a list drops
// 80 units unless its form says otherwise. The font of them all is
// "MS Sans Serif" 8.
#pragma once

#include "platform/dialog/CommonControls.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinStyles.h"

#include <cstddef>

namespace DialogItems {

constexpr const char* kFont = "MS Sans Serif";
constexpr WORD kPointSize = 8;
constexpr DWORD kFormStyle = WS_CHILD;

constexpr DWORD kLabelStyle = WS_VISIBLE | SS_LEFT;
constexpr DWORD kTextStyle = WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kEditStyle = kTextStyle | ES_RIGHT;
constexpr DWORD kShownStyle = WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | ES_READONLY | ES_RIGHT;
constexpr DWORD kListStyle = WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
constexpr DWORD kDropStyle = WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN;
constexpr DWORD kGridStyle = WS_VISIBLE | WS_BORDER | WS_TABSTOP;

constexpr short kRow = 16;
constexpr short kFirstRow = 12;
constexpr short kEditHeight = 12;
constexpr short kListHeight = 80;

// The top of row `row` of a group whose top is `top`.
constexpr short RowY(short top, int row)
{
    return static_cast<short>(top + kFirstRow + row * kRow);
}

constexpr DialogItemTemplate Group(const char* text, short x, short y, short cx, short cy)
{
    return {"Button", text, IDC_STATIC, WS_VISIBLE | BS_GROUPBOX, x, y, cx, cy};
}
constexpr DialogItemTemplate Label(int id, const char* text, short x, short y, short cx)
{
    return {"Static", text, id, kLabelStyle, x, static_cast<short>(y + 2), cx, 8};
}
constexpr DialogItemTemplate Edit(int id, short x, short y, short cx)
{
    return {"Edit", nullptr, id, kEditStyle, x, y, cx, kEditHeight};
}
// A value the user reads but does not type.
constexpr DialogItemTemplate Shown(int id, short x, short y, short cx)
{
    return {"Edit", nullptr, id, kShownStyle, x, y, cx, kEditHeight};
}
// A list to choose from, and a list whose text the user may also type.
constexpr DialogItemTemplate List(int id, short x, short y, short cx, short cy = kListHeight)
{
    return {"ComboBox", nullptr, id, kListStyle, x, y, cx, cy};
}
constexpr DialogItemTemplate Drop(int id, short x, short y, short cx, short cy = kListHeight)
{
    return {"ComboBox", nullptr, id, kDropStyle, x, y, cx, cy};
}
constexpr DialogItemTemplate Check(int id, const char* text, short x, short y, short cx)
{
    return {"Button", text, id, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, x, static_cast<short>(y + 1), cx, 10};
}
constexpr DialogItemTemplate Spin(int id, short x, short y)
{
    return {"msctls_updown32", nullptr, id, WS_VISIBLE | UDS_ARROWKEYS, x, y, 9, kEditHeight};
}
// A spreadsheet; its text gives its columns and rows.
constexpr DialogItemTemplate Grid(int id, const char* size, short x, short y, short cx, short cy)
{
    return {"SPR32X30_SpreadSheet", size, id, kGridStyle, x, y, cx, cy};
}
constexpr DialogItemTemplate Button(int id, const char* text, short x, short y, bool isDefault = false)
{
    return {"Button", text, id, WS_VISIBLE | WS_TABSTOP | (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), x, y, 56, 14};
}

// A form of a view (a child window without a caption) and a modal dialog.
template <std::size_t N>
constexpr DialogTemplate Form(short cx, short cy, const DialogItemTemplate (&items)[N])
{
    return {kFormStyle, 0, 0, cx, cy, "", kFont, kPointSize, items, N};
}
template <std::size_t N>
constexpr DialogTemplate Dialog(short cx, short cy, const char* caption, const DialogItemTemplate (&items)[N])
{
    return {WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, cx, cy, caption, kFont, kPointSize, items, N};
}

} // namespace DialogItems

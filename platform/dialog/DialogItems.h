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
#include <span>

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
constexpr DWORD kPushStyle = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kDefaultStyle = WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
constexpr DWORD kCheckStyle = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr DWORD kRadioStyle = WS_VISIBLE | BS_AUTORADIOBUTTON;
constexpr DWORD kGroupStyle = WS_VISIBLE | BS_GROUPBOX;
constexpr DWORD kListBoxStyle = WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY;
constexpr DWORD kTreeStyle = WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT;
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kPageStyle = WS_CHILD | WS_CAPTION | DS_SETFONT | DS_CONTROL;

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

// The same controls where a form gives its own place, size or style: a
// static text, an edit, a list, push, check and radio buttons, a group box,
// a list box, a tree, and any other window class.
constexpr DialogItemTemplate Static(int id, const char* text, short x, short y, short cx, short cy,
                                    DWORD style = kLabelStyle)
{
    return {"Static", text, id, style, x, y, cx, cy};
}
constexpr DialogItemTemplate EditBox(int id, short x, short y, short cx, short cy, DWORD style = kEditStyle)
{
    return {"Edit", nullptr, id, style, x, y, cx, cy};
}
constexpr DialogItemTemplate ComboBox(int id, short x, short y, short cx, short cy, DWORD style = kListStyle)
{
    return {"ComboBox", nullptr, id, style, x, y, cx, cy};
}
constexpr DialogItemTemplate ListBox(int id, short x, short y, short cx, short cy, DWORD style = kListBoxStyle)
{
    return {"ListBox", nullptr, id, style, x, y, cx, cy};
}
constexpr DialogItemTemplate PushButton(int id, const char* text, short x, short y, short cx, short cy,
                                        DWORD style = kPushStyle)
{
    return {"Button", text, id, style, x, y, cx, cy};
}
constexpr DialogItemTemplate CheckBox(int id, const char* text, short x, short y, short cx, short cy,
                                      DWORD style = kCheckStyle)
{
    return {"Button", text, id, style, x, y, cx, cy};
}
constexpr DialogItemTemplate Radio(int id, const char* text, short x, short y, short cx, short cy,
                                   DWORD style = kRadioStyle)
{
    return {"Button", text, id, style, x, y, cx, cy};
}
constexpr DialogItemTemplate GroupBox(const char* text, short x, short y, short cx, short cy,
                                      DWORD style = kGroupStyle)
{
    return {"Button", text, IDC_STATIC, style, x, y, cx, cy};
}
constexpr DialogItemTemplate Tree(int id, short x, short y, short cx, short cy, DWORD style = kTreeStyle)
{
    return {"SysTreeView32", nullptr, id, style, x, y, cx, cy};
}
// The place a form keeps for its navigation bar: a hidden, empty group box.
constexpr DialogItemTemplate BarPlace(int id)
{
    return {"Button", "", id, BS_GROUPBOX, 4, 2, 120, 16};
}
// A 10-unit square of a program's own window class, such as the mark a
// calculation dialog sets beside each step it has done.
constexpr DialogItemTemplate Mark(const char* className, int id, short x, short y)
{
    return {className, nullptr, id, WS_VISIBLE, x, y, 10, 10};
}
constexpr DialogItemTemplate Control(const char* className, const char* text, int id, DWORD style, short x, short y,
                                     short cx, short cy)
{
    return {className, text, id, style, x, y, cx, cy};
}

// A template's outline: its style, size, caption and font, with the count
// of its items taken from the items (an array, a vector or a part of one).
// The template keeps the items by pointer: they must outlive it.
constexpr DialogTemplate Outline(DWORD style, short cx, short cy, const char* caption,
                                 std::span<const DialogItemTemplate> items, const char* font = kFont,
                                 WORD pointSize = kPointSize)
{
    return {style, 0, 0, cx, cy, caption, font, pointSize, items.data(), items.size()};
}
// A form of a view (a child window without a caption), a modal dialog and
// a page of a property sheet (its caption the text of its tab).
constexpr DialogTemplate Form(short cx, short cy, std::span<const DialogItemTemplate> items)
{
    return Outline(kFormStyle, cx, cy, "", items);
}
constexpr DialogTemplate Dialog(short cx, short cy, const char* caption, std::span<const DialogItemTemplate> items)
{
    return Outline(kDialogStyle, cx, cy, caption, items);
}
constexpr DialogTemplate PropertyPage(short cx, short cy, const char* caption,
                                      std::span<const DialogItemTemplate> items)
{
    return Outline(kPageStyle, cx, cy, caption, items);
}

} // namespace DialogItems

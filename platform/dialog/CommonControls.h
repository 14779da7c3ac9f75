// The messages, notifications and structures of the common controls the
// suite uses: the tree view, the up-down control, tool tips, the tab
// control and dialog messages, with their Win32 numbers.
#pragma once

#include "platform/base/WinHandles.h"
#include "platform/window/WinMessages.h"

// Dialog messages.
constexpr UINT DM_GETDEFID = WM_USER + 0;
constexpr UINT DM_SETDEFID = WM_USER + 1;
// Marks a valid DM_GETDEFID answer: it is in the high word when the dialog has a default button,
// whose identifier is then in the low word.
constexpr WORD DC_HASDEFID = 0x534B;

// Up-down control.
constexpr UINT UDM_SETRANGE = WM_USER + 101;
constexpr UINT UDM_GETRANGE = WM_USER + 102;
constexpr UINT UDM_SETPOS = WM_USER + 103;
constexpr UINT UDM_GETPOS = WM_USER + 104;
constexpr UINT UDM_SETBUDDY = WM_USER + 105;
constexpr UINT UDM_GETBUDDY = WM_USER + 106;
constexpr UINT UDM_SETACCEL = WM_USER + 107;
constexpr UINT UDM_GETACCEL = WM_USER + 108;
constexpr UINT UDM_SETBASE = WM_USER + 109;
constexpr UINT UDM_GETBASE = WM_USER + 110;
// The 32-bit forms use both message parameters, one per limit, where UDM_SETRANGE packs two 16-bit
// limits into one.
constexpr UINT UDM_SETRANGE32 = WM_USER + 111;
constexpr UINT UDM_GETRANGE32 = WM_USER + 112;
// Notification codes are negative numbers held in an unsigned type. The subtraction wraps by rule:
// 0U - 721U is 4294966575, the same bits as -721, and UDN_DELTAPOS is one lower, -722.
constexpr UINT UDN_FIRST = 0U - 721U;
constexpr UINT UDN_DELTAPOS = UDN_FIRST - 1;

// One acceleration step: after the arrow has been held for nSec seconds, the position moves by
// nInc. With {0, 1} and {2, 5} it moves by 1 at first and by 5 after two seconds. Entries go in
// ascending order of nSec.
struct UDACCEL {
    UINT nSec;
    UINT nInc;
};

// What UDN_DELTAPOS tells: the position and the proposed change (a
// non-zero answer refuses the change).
struct NMUPDOWN {
    NMHDR hdr;
    // The position before the change; the proposed one is iPos + iDelta, so 10 with a delta of -1
    // proposes 9.
    int iPos;
    int iDelta;
};
using NM_UPDOWN = NMUPDOWN;

// Tree view.
constexpr UINT TV_FIRST = 0x1100;
// The messages that carry text use the ANSI numbers, which matches the char pointer in TVITEM.
constexpr UINT TVM_INSERTITEM = TV_FIRST + 0;
constexpr UINT TVM_DELETEITEM = TV_FIRST + 1;
constexpr UINT TVM_EXPAND = TV_FIRST + 2;
constexpr UINT TVM_GETITEMRECT = TV_FIRST + 4;
constexpr UINT TVM_GETCOUNT = TV_FIRST + 5;
constexpr UINT TVM_GETINDENT = TV_FIRST + 6;
constexpr UINT TVM_SETINDENT = TV_FIRST + 7;
constexpr UINT TVM_GETIMAGELIST = TV_FIRST + 8;
constexpr UINT TVM_SETIMAGELIST = TV_FIRST + 9;
constexpr UINT TVM_GETNEXTITEM = TV_FIRST + 10;
constexpr UINT TVM_SELECTITEM = TV_FIRST + 11;
constexpr UINT TVM_GETITEM = TV_FIRST + 12;
constexpr UINT TVM_SETITEM = TV_FIRST + 13;
constexpr UINT TVM_EDITLABEL = TV_FIRST + 14;
constexpr UINT TVM_GETEDITCONTROL = TV_FIRST + 15;
constexpr UINT TVM_GETVISIBLECOUNT = TV_FIRST + 16;
constexpr UINT TVM_HITTEST = TV_FIRST + 17;
constexpr UINT TVM_SORTCHILDREN = TV_FIRST + 19;
constexpr UINT TVM_ENSUREVISIBLE = TV_FIRST + 20;
constexpr UINT TVM_ENDEDITLABELNOW = TV_FIRST + 22;

// Relations for TVM_GETNEXTITEM. TVM_SELECTITEM takes its codes from the same set, but just
// TVGN_CARET, TVGN_DROPHILITE and TVGN_FIRSTVISIBLE make sense there.
constexpr UINT TVGN_ROOT = 0x0000;
constexpr UINT TVGN_NEXT = 0x0001;
constexpr UINT TVGN_PREVIOUS = 0x0002;
constexpr UINT TVGN_PARENT = 0x0003;
constexpr UINT TVGN_CHILD = 0x0004;
constexpr UINT TVGN_FIRSTVISIBLE = 0x0005;
constexpr UINT TVGN_NEXTVISIBLE = 0x0006;
constexpr UINT TVGN_PREVIOUSVISIBLE = 0x0007;
constexpr UINT TVGN_DROPHILITE = 0x0008;
constexpr UINT TVGN_CARET = 0x0009;

constexpr UINT TVE_COLLAPSE = 0x0001;
constexpr UINT TVE_EXPAND = 0x0002;
constexpr UINT TVE_TOGGLE = 0x0003;
// A modifier for TVE_COLLAPSE, giving 0x8001 together; it also removes the child items.
constexpr UINT TVE_COLLAPSERESET = 0x8000;

// Mask bits for TVITEM. On a set they name the fields to apply, on a get the fields to fill in.
constexpr UINT TVIF_TEXT = 0x0001;
constexpr UINT TVIF_IMAGE = 0x0002;
constexpr UINT TVIF_PARAM = 0x0004;
constexpr UINT TVIF_STATE = 0x0008;
constexpr UINT TVIF_HANDLE = 0x0010;
constexpr UINT TVIF_SELECTEDIMAGE = 0x0020;
constexpr UINT TVIF_CHILDREN = 0x0040;

constexpr UINT TVIS_SELECTED = 0x0002;
constexpr UINT TVIS_CUT = 0x0004;
constexpr UINT TVIS_DROPHILITED = 0x0008;
constexpr UINT TVIS_BOLD = 0x0010;
constexpr UINT TVIS_EXPANDED = 0x0020;
constexpr UINT TVIS_EXPANDEDONCE = 0x0040;
constexpr UINT TVIS_OVERLAYMASK = 0x0F00;
// Bits 12 to 15 hold an index and not separate flags, so shift right by 12 before comparing. 0
// means no state image.
constexpr UINT TVIS_STATEIMAGEMASK = 0xF000;
// Moves an index into those bits: 1 gives 0x1000 and 2 gives 0x2000. The index must be 0 to 15 to
// stay within the mask.
#define INDEXTOSTATEIMAGEMASK(i) (static_cast<UINT>(i) << 12)

// Reserved values and not real items. The cast through std::intptr_t extends the sign to pointer
// width, so they keep their meaning in 32-bit and 64-bit builds. TVI_ROOT is a parent; the next
// three say where among the siblings to insert.
#define TVI_ROOT (reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x10000)))
#define TVI_FIRST (reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFF)))
#define TVI_LAST (reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFE)))
#define TVI_SORT (reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFD)))

constexpr UINT TVSIL_NORMAL = 0;
constexpr UINT TVSIL_STATE = 2;

constexpr UINT TVHT_NOWHERE = 0x0001;
constexpr UINT TVHT_ONITEMICON = 0x0002;
constexpr UINT TVHT_ONITEMLABEL = 0x0004;
constexpr UINT TVHT_ONITEMINDENT = 0x0008;
constexpr UINT TVHT_ONITEMBUTTON = 0x0010;
constexpr UINT TVHT_ONITEMRIGHT = 0x0020;
constexpr UINT TVHT_ONITEMSTATEICON = 0x0040;
// A combination, 0x0002 | 0x0004 | 0x0040 = 0x0046. Test it with &, since a hit reports one part
// and would not equal the whole.
constexpr UINT TVHT_ONITEM = TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON;
// The outside flags can come together: a point above and to the left gives 0x0100 | 0x0800 =
// 0x0900.
constexpr UINT TVHT_ABOVE = 0x0100;
constexpr UINT TVHT_BELOW = 0x0200;
constexpr UINT TVHT_TORIGHT = 0x0400;
constexpr UINT TVHT_TOLEFT = 0x0800;

// Reasons for a selection change, found in the action field of NMTREEVIEW.
constexpr UINT TVC_UNKNOWN = 0x0000;
constexpr UINT TVC_BYMOUSE = 0x0001;
constexpr UINT TVC_BYKEYBOARD = 0x0002;

// Answers to TVN_SINGLEEXPAND: the default handling, or leaving the old or the new item out of the
// automatic expanding and collapsing.
constexpr LRESULT TVNRET_DEFAULT = 0;
constexpr LRESULT TVNRET_SKIPOLD = 1;
constexpr LRESULT TVNRET_SKIPNEW = 2;

// Wraps like UDN_FIRST, so TVN_SELCHANGING has the bits of -401.
constexpr UINT TVN_FIRST = 0U - 400U;
// Sent before the selection moves, and a non-zero answer stops the move; TVN_SELCHANGED comes
// after it and cannot.
constexpr UINT TVN_SELCHANGING = TVN_FIRST - 1;
constexpr UINT TVN_SELCHANGED = TVN_FIRST - 2;
constexpr UINT TVN_GETDISPINFO = TVN_FIRST - 3;
constexpr UINT TVN_SETDISPINFO = TVN_FIRST - 4;
constexpr UINT TVN_ITEMEXPANDING = TVN_FIRST - 5;
constexpr UINT TVN_ITEMEXPANDED = TVN_FIRST - 6;
constexpr UINT TVN_BEGINDRAG = TVN_FIRST - 7;
constexpr UINT TVN_BEGINRDRAG = TVN_FIRST - 8;
constexpr UINT TVN_DELETEITEM = TVN_FIRST - 9;
constexpr UINT TVN_BEGINLABELEDIT = TVN_FIRST - 10;
// The item's pszText is null when the user cancelled the edit. Otherwise a non-zero answer accepts
// the new text.
constexpr UINT TVN_ENDLABELEDIT = TVN_FIRST - 11;
constexpr UINT TVN_KEYDOWN = TVN_FIRST - 12;
constexpr UINT TVN_SINGLEEXPAND = TVN_FIRST - 15;

// Serves for reading, writing and notifications. Fields whose mask bit is clear must not be relied
// on.
struct TVITEM {
    UINT mask;
    HTREEITEM hItem;
    UINT state;
    // Selects the bits of state that are meant; the others are left alone on a set.
    UINT stateMask;
    LPSTR pszText;
    // Size of the pszText buffer, including the terminator, when text is read; it is ignored when
    // text is set.
    int cchTextMax;
    int iImage;
    int iSelectedImage;
    int cChildren;
    LPARAM lParam;
};
using LPTVITEM = TVITEM*;
using TV_ITEM = TVITEM;

struct TVINSERTSTRUCT {
    // Null or TVI_ROOT puts the item at the top level.
    HTREEITEM hParent;
    HTREEITEM hInsertAfter;
    TVITEM item;
};
using LPTVINSERTSTRUCT = TVINSERTSTRUCT*;
using TV_INSERTSTRUCT = TVINSERTSTRUCT;

// Which parts are filled depends on the notification: selection changes use both items, while
// expanding and dragging use itemNew.
struct NMTREEVIEW {
    NMHDR hdr;
    UINT action;
    TVITEM itemOld;
    TVITEM itemNew;
    POINT ptDrag;
};
using LPNMTREEVIEW = NMTREEVIEW*;
using NM_TREEVIEW = NMTREEVIEW;

// For TVN_GETDISPINFO, item.mask names what the tree wants and the handler fills those fields.
// Label editing notifications use the same structure.
struct NMTVDISPINFO {
    NMHDR hdr;
    TVITEM item;
};
using TV_DISPINFO = NMTVDISPINFO;

struct NMTVKEYDOWN {
    NMHDR hdr;
    WORD wVKey;
    UINT flags;
};
using TV_KEYDOWN = NMTVKEYDOWN;

// The caller sets pt, in client coordinates, and the control fills flags and hItem.
struct TVHITTESTINFO {
    POINT pt;
    UINT flags;
    HTREEITEM hItem;
};
using TV_HITTESTINFO = TVHITTESTINFO;

// Tool tips: TTN_NEEDTEXT asks for the text of a tool.
struct TOOLTIPTEXT {
    NMHDR hdr;
    LPSTR lpszText;
    // Room for 79 characters and the terminator. For longer text, point lpszText at storage that
    // stays valid after the handler returns.
    char szText[80];
    HINSTANCE hinst;
    UINT uFlags;
    LPARAM lParam;
};
using LPTOOLTIPTEXT = TOOLTIPTEXT*;

// Tab control.
constexpr UINT TCM_FIRST = 0x1300;
constexpr UINT TCM_GETITEMCOUNT = TCM_FIRST + 4;
constexpr UINT TCM_INSERTITEM = TCM_FIRST + 7;
constexpr UINT TCM_DELETEITEM = TCM_FIRST + 8;
constexpr UINT TCM_DELETEALLITEMS = TCM_FIRST + 9;
constexpr UINT TCM_GETITEMRECT = TCM_FIRST + 10;
constexpr UINT TCIF_TEXT = 0x0001;
constexpr UINT TCIF_IMAGE = 0x0002;
constexpr UINT TCIF_PARAM = 0x0008;

// Works like TVITEM: the TCIF_ bits in mask say which fields count.
struct TCITEM {
    UINT mask;
    DWORD dwState;
    DWORD dwStateMask;
    LPSTR pszText;
    int cchTextMax;
    int iImage;
    LPARAM lParam;
};
// Answers the index of the selected tab, counted from 0, or -1 when none is selected.
constexpr UINT TCM_GETCURSEL = TCM_FIRST + 11;
// Selecting a tab this way sends neither TCN_SELCHANGING nor TCN_SELCHANGE, so the caller must
// switch the page itself.
constexpr UINT TCM_SETCURSEL = TCM_FIRST + 12;
constexpr UINT TCN_FIRST = 0U - 550U;
constexpr UINT TCN_SELCHANGE = TCN_FIRST - 1;
// Sent before the change; a non-zero answer keeps the present tab.
constexpr UINT TCN_SELCHANGING = TCN_FIRST - 2;

// Property sheets.
constexpr UINT PSM_SETCURSEL = WM_USER + 101;
// These numbers overlap those of the up-down control: WM_USER + 104 is also UDM_GETPOS, and
// WM_USER + 110 is also UDM_GETBASE. The receiving window gives the number its meaning, so send
// them to a property sheet and not to a control on it.
constexpr UINT PSM_CHANGED = WM_USER + 104;
constexpr UINT PSM_UNCHANGED = WM_USER + 109;
constexpr UINT PSM_APPLY = WM_USER + 110;
// Answers a window handle as its result, as PSM_GETCURRENTPAGEHWND does, so the result needs a
// cast to HWND.
constexpr UINT PSM_GETTABCONTROL = WM_USER + 116;
constexpr UINT PSM_GETCURRENTPAGEHWND = WM_USER + 118;

// The framework's own window messages (WM_APP + 0x00 to WM_APP + 0x37).
// Bound controls, grids, dialogs, form views, the tool bar, the project tree,
// draw views and output views talk to each other through them; a document
// sends them to its views, directly or as update hints, and a data
// destination turns a change notice of the model into one of them. Every
// program of the suite uses the same numbers. The model only names them;
// the windows answer them.
//
// 0x8006, 0x801F and 0x8028 are free; programs use 0x8066 to 0x8068 for
// hints of their own.
#pragma once

#include "platform/base/WinTypes.h"

// Binding and value transport.
constexpr UINT WM_QV_BIND = 0x8000;              // wParam layout column, lParam CQvSpreadInfo*; answer 1
constexpr UINT WM_QV_UNBIND = 0x8001;            // forget the binding; answer 1
constexpr UINT WM_QV_REBIND = 0x8002;            // register again, re-read type and limits; 0 unbound
constexpr UINT WM_QV_RELOAD = 0x8003;            // show the bound values again; 0 unbound
constexpr UINT WM_QV_FIELDCHANGED = 0x8004;      // lParam CQvUpdateData*; 1 handled
constexpr UINT WM_QV_STORE = 0x8005;             // validate and store; 0 stored, non-zero refused
constexpr UINT WM_QV_RECORDINSERTED = 0x8007;    // lParam CQvRecordRow*
constexpr UINT WM_QV_RECORDSREMOVED = 0x8008;    // lParam CQvRecordRange*
constexpr UINT WM_QV_SELECTIONCHANGED = 0x8009;  // lParam CQvSelectRange*
constexpr UINT WM_QV_PARENTSIZED = 0x800A;       // wParam size type, lParam the new client size
// Commit protocol and form flags (control to its container).
constexpr UINT WM_QV_SUBCLASSCONTROL = 0x800B;   // wParam control id, lParam child HWND; the control object
constexpr UINT WM_QV_COMMITQUERY = 0x800C;       // non-zero: the input is invalid
constexpr UINT WM_QV_ISCOMMITTING = 0x800D;      // form flag 0x04
constexpr UINT WM_QV_ISSTORESUSPENDED = 0x800E;  // form flag 0x20
constexpr UINT WM_QV_ISNOTIFYSUSPENDED = 0x800F; // form flag 0x40
constexpr UINT WM_QV_ISMODIFIED = 0x8010;        // form flag 0x02
constexpr UINT WM_QV_SETMODIFIED = 0x8011;       // wParam 1 set, 0 clear; lParam the control
constexpr UINT WM_QV_BEEP = 0x8012;              // a control refused a key; non-zero: the container beeped
constexpr UINT WM_QV_CONTROLFOCUS = 0x8013;      // wParam status text kind or string id, lParam 1 (or 0)
constexpr UINT WM_QV_REDRAWVIEW = 0x8014;
constexpr UINT WM_QV_COLORSCHANGED = 0x8015;     // the application's colours changed
constexpr UINT WM_QV_CALCSTATECHANGED = 0x8016;  // wParam the new calculation-state bits
constexpr UINT WM_QV_REGISTERCALCMASK = 0x8017;  // wParam the calculation mask of a bound field
// Edit commands routed to the focused control.
constexpr UINT WM_QV_CANUNDO = 0x8018;
constexpr UINT WM_QV_CANCUT = 0x8019;
constexpr UINT WM_QV_CANCOPY = 0x801A;
constexpr UINT WM_QV_CANPASTE = 0x801B;
constexpr UINT WM_QV_CANINSERTLINE = 0x801C;
constexpr UINT WM_QV_CANDELETELINE = 0x801D;
constexpr UINT WM_QV_CANEDITLIMITS = 0x801E;
// Views and documents.
constexpr UINT WM_QV_ROWENTER = 0x8020;          // wParam row, lParam the grid
constexpr UINT WM_QV_ROWLEAVE = 0x8021;
constexpr UINT WM_QV_SUSPENDUPDATES = 0x8022;    // before a calculation
constexpr UINT WM_QV_RESUMEUPDATES = 0x8023;     // after a calculation
constexpr UINT WM_QV_REPLACESOURCE = 0x8024;     // lParam CQvReplaceMainSourceData*
constexpr UINT WM_QV_SOURCEDISCONNECTED = 0x8025; // lParam CQvDisconnectSourceData*
constexpr UINT WM_QV_SOURCENOTIFY = 0x8026;      // lParam the notice's value
constexpr UINT WM_QV_VALUESTORED = 0x8027;       // hint: a control stored a value
constexpr UINT WM_QV_DATAREPLACED = 0x8029;      // hint: data replaced by a paste or a dialog
constexpr UINT WM_QV_VIEWHINT = 0x802A;          // hint of the program that sends it
constexpr UINT WM_QV_ENDCHANGE = 0x802B;         // 32811; lParam change kind bits
constexpr UINT WM_QV_BEGINCHANGE = 0x802C;       // 32812; lParam change kind bits
constexpr UINT WM_QV_REFRESHTREE = 0x802D;       // 32813; wParam 1, lParam a tree item or 0 for all
constexpr UINT WM_QV_FOCUSFIRSTFIELD = 0x802E;
constexpr UINT WM_QV_MOUSEDATA = 0x802F;         // posted; lParam CQvMouseData* (the receiver deletes it)
constexpr UINT WM_QV_SELECTTREEITEM = 0x8030;    // posted; wParam the tree node
constexpr UINT WM_QV_UNDONE = 0x8031;            // 32817; hint: an undo or redo was carried out
constexpr UINT WM_QV_TREEEDITED = 0x8032;
constexpr UINT WM_QV_TREESELECTED = 0x8033;
constexpr UINT WM_QV_UNDOINPUT = 0x8034;         // non-zero: the control undid its own typing
constexpr UINT WM_QV_REDOINPUT = 0x8035;
constexpr UINT WM_QV_CELLSHOWN = 0x8036;         // wParam the refreshed CQvDataCell, lParam the grid
constexpr UINT WM_QV_SHOWRECORD = 0x8037;        // wParam the record, lParam the sender

// Change kind bits of WM_QV_BEGINCHANGE and WM_QV_ENDCHANGE; 0 means every kind.
constexpr LPARAM QV_CHANGE_KIND_CONTROLS = 0x01; // grids and controls
constexpr LPARAM QV_CHANGE_KIND_DRAW = 0x04;     // draw views
constexpr LPARAM QV_CHANGE_KIND_TREE = 0x08;     // tree views

// Mouse cursors: the system's standard ones and the program's cursor
// resources (each registered as one of the standard shapes). SetCursor
// shows a cursor over the window whose mouse message (or WM_SETCURSOR) is
// being handled, else over the window that has the mouse captured; the
// default handling of WM_SETCURSOR in a plain window shows its class's
// cursor, the arrow for a class without one.
#pragma once

#include "platform/base/WinHandles.h"

#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_UPARROW MAKEINTRESOURCE(32516)
#define IDC_SIZENWSE MAKEINTRESOURCE(32642)
#define IDC_SIZENESW MAKEINTRESOURCE(32643)
#define IDC_SIZEWE MAKEINTRESOURCE(32644)
#define IDC_SIZENS MAKEINTRESOURCE(32645)
#define IDC_SIZEALL MAKEINTRESOURCE(32646)
#define IDC_NO MAKEINTRESOURCE(32648)
#define IDC_HAND MAKEINTRESOURCE(32649)

// A program cursor resource shown as a standard cursor (IDC_...).
void RegisterCursorResource(UINT id, LPCTSTR standardCursor);
// A standard cursor (IDC_...), or the program's cursor of that id (the
// program has one resource handle for all; the instance is not needed);
// null for one nobody registered.
HCURSOR LoadCursor(HINSTANCE hInstance, LPCTSTR lpCursorName);
// Answers the cursor shown before.
HCURSOR SetCursor(HCURSOR hCursor);
HCURSOR GetCursor();
// The standard cursor (its IDC_ number) a cursor handle shows; 0 for none.
UINT StandardCursorOf(HCURSOR hCursor);

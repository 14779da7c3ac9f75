// The Qt side of a window, as the window code asks for it (platform sources
// only). Each function does nothing for a window without a widget, so a
// window also works where the program has no screen.
#pragma once

#include "platform/base/CRect.h"
#include "platform/base/WinHandles.h"

#include <vector>

class COleDropTarget;

namespace vkalo::peer {

// Whether windows get Qt widgets (a QApplication exists).
bool PeerHaveScreen();

// Makes the widget of a window just created, hidden; hands it its parent.
void PeerCreate(HWND hWnd);
// Drops the widget of a window being destroyed.
void PeerDestroy(HWND hWnd);

void PeerSetText(HWND hWnd);
void PeerShow(HWND hWnd, int nCmdShow);
void PeerSetEnabled(HWND hWnd);
void PeerStyleChanged(HWND hWnd, DWORD oldStyle);
// Moves the widget to the record's rectangle.
void PeerSetGeometry(HWND hWnd);
// The widget's rectangles; false without a widget.
bool PeerWindowRect(HWND hWnd, CRect& onScreen);
bool PeerClientRect(HWND hWnd, CRect& client);
bool PeerClientOrigin(HWND hWnd, CPoint& onScreen);
bool PeerIsVisible(HWND hWnd, bool& visible);
void PeerSetParent(HWND hWnd);
void PeerRaise(HWND hWnd, bool toTop);

void PeerSetFocus(HWND hWnd);
void PeerSetCapture(HWND hWnd);
void PeerReleaseCapture(HWND hWnd);
void PeerActivate(HWND hWnd);
HWND PeerActiveWindow();

// A window's painting: the invalid area of its canvas (with whether its
// background is to be erased), and painting it at once (UpdateWindow).
void PeerInvalidate(HWND hWnd, const RECT* rect, bool erase = true);
void PeerValidate(HWND hWnd, const RECT* rect);
bool PeerUpdateRect(HWND hWnd, CRect& invalid);
void PeerUpdate(HWND hWnd);
void PeerScrollBarsChanged(HWND hWnd);
void PeerScroll(HWND hWnd, int dx, int dy);
void PeerMenuChanged(HWND hWnd);
void PeerAcceptFiles(HWND hWnd);
// The window takes dragged data through the target from now on (null:
// no more).
void PeerSetDropTarget(HWND hWnd, COleDropTarget* target);
// Shows the icon resource of that id on the window (nothing when there is
// none); a program's main window gives it to every window of the program.
void PeerSetIcon(HWND hWnd, UINT iconId, bool forWholeProgram);

bool PeerSetTimer(HWND hWnd, UINT_PTR id, UINT elapse);
bool PeerKillTimer(HWND hWnd, UINT_PTR id);
void PeerKillAllTimers(HWND hWnd);

// The face of dialogs and bars on the screen: the toolkit's window colour,
// so that the controls it draws sit on their own colour (the button face
// of the system colours without a screen). The brush is the system's.
COLORREF PeerFaceColour();
HBRUSH PeerFaceBrush();

bool PeerCursorPos(POINT& onScreen);
// Shows a standard cursor (its IDC_ number; 0 the arrow) over the window.
void PeerSetCursor(HWND hWnd, UINT standardCursor);
// The available area of the primary screen (without the desktop's panels),
// and of every screen, the primary one first.
CRect PeerScreenRect();
std::vector<CRect> PeerScreenRects();
CSize PeerScreenPixelsPerInch();

// Tells the widget's event that the window class's default procedure got
// the input message it delivers (the widget then handles the event itself).
void PeerNoteDefaultReached(HWND hWnd, UINT message);

// The MDI area.
HWND MDIActiveChild(HWND mdiClient);
void MDISetActiveChild(HWND mdiClient, HWND child);
// The area's own tiling of its document windows (the frame cascades them
// itself: CMDIFrameWnd::MDICascade).
void MDITile(HWND mdiClient);
// The document windows as the area stacks them, the bottom one first.
std::vector<HWND> MDIChildrenBottomToTop(HWND mdiClient);

} // namespace vkalo::peer

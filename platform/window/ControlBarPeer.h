// The Qt side of control bars (platform sources only).
#pragma once

#include "platform/window/CStatusBar.h"
#include "platform/window/CToolBar.h"

#include <vector>

namespace vkalo::peer {

// The width of a text in pixels, in the window's font.
int PeerTextWidth(HWND hWnd, LPCTSTR text);

void PeerSetStatusPanes(HWND bar, const std::vector<CStatusBar::Pane>& panes);
CRect PeerStatusPaneRect(HWND bar, int index);

void PeerSetToolButtons(HWND bar, const std::vector<CToolBar::Button>& buttons, UINT bitmapId, CSize imageSize);
void PeerSetToolButtonState(HWND bar, int index, UINT style, bool enabled);
CRect PeerToolButtonRect(HWND bar, int index);

// Puts a bar of a frame at a side (AFX_IDW_DOCKBAR_TOP and so on) of the
// frame's main window; a dockable bar may be moved by the user. A tool bar
// on a new row goes below the bars at that side; otherwise it joins their
// last row, or stays where it is at that side.
void PeerPlaceBar(HWND frame, HWND bar, UINT side, bool dockable, CSize size, bool newRow);
void PeerFloatBar(HWND frame, HWND bar, CPoint point);
bool PeerIsBarFloating(HWND bar);
// The places of a frame's bars, as text for the profile, and back.
CString PeerSaveBarState(HWND frame);
bool PeerLoadBarState(HWND frame, const CString& state);

} // namespace vkalo::peer

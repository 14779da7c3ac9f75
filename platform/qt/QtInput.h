// The input events of the windows' widgets as messages (back end only):
// what the event bridge and the mouse, key and drop handlers share. The
// handlers answer whether the event is eaten (the widget does not get it).
#pragma once

#include "platform/base/WinHandles.h"

#include <Qt>

class QDropEvent;
class QHelpEvent;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;
class QWidget;

namespace vkalo::qt {

// Delivers an input message; answers whether the class's default
// procedure got it, so that the widget may handle the event itself.
bool DeliverInput(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, WPARAM* reachedWParam = nullptr);
// Whether the window is a control whose widget the toolkit draws.
bool IsControlWidget(HWND hWnd);
// The key state of the modifier keys (for GetKeyState).
void NoteModifiers(Qt::KeyboardModifiers modifiers);

bool DeliverMouseEvent(HWND hWnd, QWidget* widget, QMouseEvent* event);
bool DeliverWheelEvent(HWND hWnd, QWheelEvent* event);
bool DeliverKeyEvent(QWidget* widget, QKeyEvent* event);
// While a control gets the character its window passed on instead of the
// one typed, no event becomes a message.
bool TypingPassedOnCharacter();
bool AcceptFileDrag(HWND hWnd, QDropEvent* event);
bool DeliverFileDrop(HWND hWnd, QDropEvent* event);
// A tool-tip request on a control whose parent (or a window above it) shows
// tool tips: the text asked of that window with TTN_NEEDTEXT, shown at the
// event's place; answers whether the request was answered so.
bool DeliverToolTip(HWND hWnd, QHelpEvent* event);

} // namespace vkalo::qt

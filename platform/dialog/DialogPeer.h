// The Qt side of dialogs (platform sources only).
#pragma once

#include "platform/base/WinHandles.h"

class IFileDialogPresenter;
class IFontDialogPresenter;
class IPrintDialogPresenter;

namespace vkalo::peer {

// Gives a dialog its font; controls take it from the dialog.
void PeerSetDialogFont(HWND dialog, LPCTSTR fontName, int pointSize);
// A modal dialog blocks input to the program's other windows.
void PeerSetModal(HWND dialog, bool modal);
// The loop a modal dialog runs in until EndDialog.
void* PeerNewModalLoop();
void PeerRunModalLoop(void* loop);
void PeerEndModalLoop(void* loop);
void PeerDeleteModalLoop(void* loop);
// The screen's file dialog.
IFileDialogPresenter& ScreenFileDialogPresenter();
// The system's print dialog.
IPrintDialogPresenter& ScreenPrintDialogPresenter();
// The screen's font dialog.
IFontDialogPresenter& ScreenFontDialogPresenter();

} // namespace vkalo::peer

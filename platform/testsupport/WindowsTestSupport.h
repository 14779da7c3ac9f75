// What test programs of windows share besides the rest of the test support:
// the responders of the file, print and font dialogs and pictures of
// windows.
#pragma once

#include "platform/base/DragDrop.h"
#include "platform/base/WinHandles.h"
#include "platform/dialog/CColorDialog.h"
#include "platform/dialog/CFileDialog.h"
#include "platform/dialog/CFontDialog.h"
#include "platform/dialog/CPrintDialog.h"
#include "platform/testsupport/TestSupport.h"

#include <functional>
#include <vector>

// The responders installed for the file, print and font dialogs; reset
// for each test.
CFileDialogResponder& TestFileDialogs();
CPrintDialogResponder& TestPrintDialogs();
CFontDialogResponder& TestFontDialogs();
// The responder installed for the colour dialogs; reset for each test.
CColorDialogResponder& TestColorDialogs();

// The drags the program starts with the mouse, in place of the screen's:
// each is kept with its data and effects. A drop planned before the drag
// starts (a window and a point of its client area) is carried out there:
// the window's widget hears the drag enter and, when it takes the data, the
// drag move and the drop; else the drag ends over a window that shows the
// no-drop cursor. Without a plan the user gives the drag up.
class CTestDragDrops : public IDragDropService {
public:
    struct Drag {
        ClipboardContents contents;
        DROPEFFECT allowed = DROPEFFECT_NONE;
        DROPEFFECT entered = DROPEFFECT_NONE; // the window's answer on entering
        DROPEFFECT done = DROPEFFECT_NONE;    // what the drop did
    };

    void Reset();
    // The next drag ends at the point of the window.
    void DropAt(HWND window, POINT point);
    DROPEFFECT DoDragDrop(const ClipboardContents& contents, DROPEFFECT allowed) override;
    const std::vector<Drag>& Drags() const { return m_drags; }

private:
    void Carry(Drag& drag);

    std::vector<Drag> m_drags;
    HWND m_dropWindow = nullptr;
    POINT m_dropPoint{};
    bool m_hasDrop = false;
};
// The drag installed for the test programs; reset for each test.
CTestDragDrops& TestDragDrops();

// Saves what a window shows, with its frame's bars and the lists and menus
// open over it, as a PNG picture; answers whether it was saved.
bool SaveWindowPicture(HWND window, LPCTSTR path);

// Saves a registered icon, drawn at the size in pixels given, as a PNG
// picture; answers whether it was saved.
bool SaveIconPicture(UINT iconId, int size, LPCTSTR path);
// Whether the window shows the registered icon of that id.
bool WindowShowsIcon(HWND window, UINT iconId);

// The user's keys as the screen gives them to the window's widget: a key
// (a virtual-key code) pressed and released with the modifiers asked, and
// a text typed character by character. They pass the application's and
// the dialogs' key handling as real keys do.
void PressTestKey(HWND window, UINT virtualKey, bool shift = false, bool control = false, bool alt = false);
void TypeTestText(HWND window, LPCTSTR text);
// A key held down: the press, presses - 1 repeats, then the release.
void HoldTestKey(HWND window, UINT virtualKey, int presses);
// How the user clicks: the keys held down, the button, and whether the
// events the press causes (messages the window posts itself) happen before
// the release and those of the release before the click returns.
struct TestClick {
    bool shift = false;
    bool control = false;
    bool right = false;
    bool inSteps = false;
};
// The user's mouse on the widget the screen shows at a point of the
// window's client area: a click (press and release) as asked, a double
// click, and a drag with the left button from one point to another.
void ClickTestMouse(HWND window, POINT point, const TestClick& click = {});
void DoubleClickTestMouse(HWND window, POINT point);
void DragTestMouse(HWND window, POINT from, POINT to, bool shift = false, bool control = false);
// The user's mouse on the frame the MDI area draws around a document
// window (an MDI child frame): a click, a double click, and a left-button
// drag by an offset, on a part of the frame. A maximised window's boxes
// are on its main window's menu bar, as the desktop shows them. The mouse
// first moves over the part, as a real one does.
enum class TestFramePart { Caption, MinimizeBox, MaximizeBox, RestoreBox, CloseBox, BottomRightCorner };
void ClickTestFrame(HWND window, TestFramePart part);
void DoubleClickTestFrame(HWND window, TestFramePart part);
void DragTestFrame(HWND window, TestFramePart part, SIZE by);
// The desktop's clipboard as another program sees it: its text, and text
// another program puts there (in the program's Windows-1252 here, as
// Unicode on the desktop).
CString DesktopClipboardText();
void SetDesktopClipboardText(LPCTSTR text);
// The user's mouse: a left click at the middle of a window; a click on a
// tab of a tab control; the list of a combo box opened and one of its items
// clicked. The last two answer whether the tab or item is there.
void ClickTestWindow(HWND window);
bool ClickTestTab(HWND tabControl, int index);
bool ChooseTestComboItem(HWND combo, int index);
// Whether a label, button, check box or radio button has the room to show
// all of its text (any other window: true).
bool TestTextFits(HWND window);
// The user's mouse on a window's client area (client pixels), as the screen
// gives it to the window's widget: the left button pressed, moved with,
// released, double-clicked (the second press of a double click), and the
// mouse moved without a button. The button stays down from a press to its
// release, so moves between them drag.
enum class TestMouse { Press, Move, Release, DoubleClick };
void SendTestMouse(HWND window, TestMouse action, POINT point, bool shift = false, bool control = false);
// The same in steps with the events that each step causes (messages the
// window posts itself) let happen before the next: a press at from, moves in
// the given number of steps and a release at to; a double click (press,
// release, the double click, release).
void DragTestMouseInSteps(HWND window, POINT from, POINT to, int steps = 4, bool shift = false, bool control = false);
void DoubleClickTestMouseInSteps(HWND window, POINT point, bool shift = false, bool control = false);
// The user's mouse on a window's own scroll bar (SB_VERT or SB_HORZ): a
// click on an arrow or on the track beside the thumb, and the thumb dragged
// by a number of pixels along the bar. They answer whether the window shows
// that bar.
enum class TestScrollPart { LineUp, LineDown, PageUp, PageDown };
bool ClickTestScrollBar(HWND window, int bar, TestScrollPart part);
bool DragTestScrollThumb(HWND window, int bar, int pixels);
// The mouse wheel turned over a point of a window's client area by a number
// of notches, away from the user (up) for a positive number.
void TurnTestWheel(HWND window, POINT point, int notches);
// The user's mouse resting on the button of a command on a tool bar, as
// the mouse enters it: answers the tool tip the button shows, empty when the
// bar has no button of that command. Leaving the button takes it away.
CString HoverTestToolBarButton(HWND toolBar, UINT id);
void LeaveTestToolBarButton(HWND toolBar, UINT id);
// Runs the work once the next modal loop runs (a modal dialog that is
// about to be shown), before the user could do anything in it.
void WhenModalLoopRuns(std::function<void()> work);
// The popup menu the user sees open (a context menu in its modal loop):
// its items, separators left out, and closing it, with the item of the id
// chosen as the user chooses it (0: nothing chosen).
struct TestMenuItem {
    UINT id;
    CString text;
    bool enabled;
};
std::vector<TestMenuItem> OpenTestMenuItems();
void CloseTestMenu(UINT chosenId = 0);
// Lets the events waiting on the screen happen.
void ProcessTestEvents();

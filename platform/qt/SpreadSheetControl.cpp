// The "SPR32X30_SpreadSheet" control: the window procedure that carries the
// grid's properties, methods and events, and the widget that shows it.
#include "platform/base/StandardIds.h"
#include "platform/qt/ControlSupport.h"
#include "platform/qt/SpreadSheetView.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowHandle.h"

using namespace vkalo::qt;

namespace vkalo::qt {
namespace {

// The event to the container's command routing, then to the object of the
// grid's own window.
void GiveEvent(HWND hWnd, SpreadEvent& event)
{
    // The serial is read before the container's handler runs, because that handler may destroy
    // this window. The second test compares it, so that hWnd->wnd is not reached through a handle
    // that has died or now stands for another window.
    const std::uint64_t serial = hWnd->serial;
    const UINT id = static_cast<UINT>(hWnd->id);
    // The grid's own object gets the event only when the container leaves it unhandled, so one
    // event is not handled twice.
    BOOL handled = FALSE;
    if (IsLiveWindow(hWnd->parent) && hWnd->parent->wnd)
        handled = hWnd->parent->wnd->OnCmdMsg(id, CN_EVENT, &event, nullptr);
    if (!handled && IsSameLiveWindow(hWnd, serial) && hWnd->wnd)
        hWnd->wnd->OnCmdMsg(id, CN_EVENT, &event, nullptr);
}

// Messages the control answers itself return from the switch. WM_CREATE, other commands and
// unlisted messages leave it by break and still get the default processing.
LRESULT SpreadSheetProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* view = ControlWidget<SpreadSheetView>(hWnd);
    if (!view)
        return DefWindowProc(hWnd, message, wParam, lParam);
    switch (message) {
    case WM_CREATE:
        // The window text serves as the configuration of the grid, so it must be in place before
        // the window is created.
        view->Configure(hWnd->text);
        break;
    case WM_GETDLGCODE:
        return view->DialogCode(reinterpret_cast<const MSG*>(lParam));
    case WM_COMMAND:
        // The grid's own clipboard keys, when its object left them to it.
        if (lParam == 0 && HIWORD(wParam) == 0) {
            switch (LOWORD(wParam)) {
            case ID_EDIT_COPY:
                view->CopyToClipboard();
                return 0;
            case ID_EDIT_CUT:
                view->CutToClipboard();
                return 0;
            case ID_EDIT_PASTE:
                view->PasteFromClipboard();
                return 0;
            default:
                break;
            }
        }
        break;
    case SSM_GETPROPERTY:
        // A null lParam gives 0, because there is no value to fill.
        return lParam ? view->GetProperty(static_cast<int>(wParam), *reinterpret_cast<SpreadValue*>(lParam)) : 0;
    case SSM_SETPROPERTY:
        if (lParam)
            view->SetProperty(static_cast<int>(wParam), *reinterpret_cast<const SpreadValue*>(lParam));
        return 0;
    case SSM_CALLMETHOD:
        if (lParam)
            view->CallMethod(static_cast<int>(wParam), *reinterpret_cast<SpreadMethodCall*>(lParam));
        return 0;
    // The caller names the cell in the record and gets TRUE or FALSE; a null record counts as
    // FALSE.
    case SSM_GETCELLRECT: {
        auto* cell = reinterpret_cast<SpreadCellRect*>(lParam);
        return cell && view->CellRect(cell->column, cell->row, cell->rect) ? TRUE : FALSE;
    }
    // The event goes on by reference, so whatever a receiver writes into its arguments is there
    // for the sender when the message returns.
    case SSM_FIREEVENT:
        if (lParam)
            GiveEvent(hWnd, *reinterpret_cast<SpreadEvent*>(lParam));
        return 0;
    default:
        break;
    }
    return DefWindowProc(hWnd, message, wParam, lParam);
}

QWidget* CreateSpreadSheet(HWND hWnd, QWidget* parent)
{
    return new SpreadSheetView(hWnd, parent);
}

} // namespace
} // namespace vkalo::qt

namespace vkalo::peer {

WNDPROC SpreadSheetWindowProc()
{
    return &SpreadSheetProc;
}

WidgetFactory SpreadSheetWidgetFactory()
{
    return &CreateSpreadSheet;
}

} // namespace vkalo::peer

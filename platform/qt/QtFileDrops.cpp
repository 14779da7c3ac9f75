// Files dropped on a window that accepts them, as WM_DROPFILES.
#include "platform/qt/QtInput.h"

#include "platform/qt/QtText.h"
#include "platform/window/DropFiles.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowPeer.h"
#include "platform/window/WinMessages.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <vector>

using namespace vkalo::qt;

namespace vkalo::qt {

// Climbs from the window under the mouse to the first one that accepts files, and stops after a
// window without the child style. A drag over an edit in a dialog can thus reach the dialog, but
// not the dialog's owner.
bool AcceptFileDrag(HWND hWnd, QDropEvent* event)
{
    for (HWND h = hWnd; IsLiveWindow(h); h = h->parent) {
        if (h->acceptsFiles && event->mimeData()->hasUrls()) {
            event->acceptProposedAction();
            return true;
        }
        if (!IsChildStyle(h->style))
            break;
    }
    return false;
}

// Climbs just as AcceptFileDrag does, so the drop goes to the window that took the drag.
bool DeliverFileDrop(HWND hWnd, QDropEvent* event)
{
    for (HWND h = hWnd; IsLiveWindow(h); h = h->parent) {
        if (h->acceptsFiles && event->mimeData()->hasUrls()) {
            std::vector<CString> paths;
            for (const QUrl& url : event->mimeData()->urls()) {
                if (url.isLocalFile())
                    paths.push_back(FromQString(url.toLocalFile()));
            }
            event->acceptProposedAction();
            // A drop of web links alone is still eaten, but sends no message.
            if (!paths.empty())
                DeliverMessage(h, WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDropHandle(paths)), 0);
            return true;
        }
        if (!IsChildStyle(h->style))
            break;
    }
    return false;
}

} // namespace vkalo::qt

namespace vkalo::peer {

// Qt offers drags only to widgets that accept drops, so the flag must be passed on to both widgets
// whenever acceptsFiles changes.
void PeerAcceptFiles(HWND hWnd)
{
    if (hWnd->outer)
        hWnd->outer->setAcceptDrops(hWnd->acceptsFiles);
    if (hWnd->widget)
        hWnd->widget->setAcceptDrops(hWnd->acceptsFiles);
}

} // namespace vkalo::peer

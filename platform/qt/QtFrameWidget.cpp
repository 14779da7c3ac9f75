// A frame's widgets: a Qt main window, which holds the frame's bars, around
// the frame's client area.
#include "platform/qt/QtWindowWidgets.h"

#include "platform/base/StandardIds.h"
#include "platform/qt/QtWindow.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowClassPeer.h"
#include "platform/window/WindowHandle.h"

#include <QMainWindow>
#include <QWidget>

using namespace vkalo::qt;

namespace vkalo::qt {
namespace {

// The client area of a frame: its first pane (the view, a splitter, the
// MDI area) fills it.
class FrameClient : public QWidget {
public:
    explicit FrameClient(QWidget* parent) : QWidget(parent) {}

    void LayOut()
    {
        // Only a frame's own client: one left behind by a destroyed frame
        // (until it is deleted) must not lay out the window it sits in.
        HWND frame = HwndOfWidget(this);
        if (!IsLiveWindow(frame) || frame->widget != this)
            return;
        HWND pane = ::GetDlgItem(frame, static_cast<int>(AFX_IDW_PANE_FIRST));
        if (!IsLiveWindow(pane) || !pane->outer)
            return;
        const QRect area = rect();
        if (pane->outer->geometry() != area)
            pane->outer->setGeometry(area);
        pane->rect = ToCRect(area);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        LayOut();
    }
};

} // namespace
} // namespace vkalo::qt

namespace vkalo::peer {

QWidget* CreateFrameWidget(HWND hWnd, QWidget*)
{
    auto* main = new QMainWindow(nullptr, Qt::Widget);
    main->setDockNestingEnabled(true);
    auto* client = new FrameClient(main);
    main->setCentralWidget(client);
    hWnd->mainWindow = main;
    return client;
}

} // namespace vkalo::peer

namespace vkalo::qt {

void LayOutFrameClient(HWND frame)
{
    if (!IsLiveWindow(frame))
        return;
    if (auto* client = dynamic_cast<FrameClient*>(frame->widget))
        client->LayOut();
}

} // namespace vkalo::qt

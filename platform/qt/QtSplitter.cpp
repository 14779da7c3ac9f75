// Splitters on the screen: a Qt splitter whose children are the panes'
// widgets, in pane order; a pane dragged below its minimum collapses.
#include "platform/window/SplitterPeer.h"

#include "platform/qt/QtWindow.h"
#include "platform/window/WinStyles.h"
#include "platform/window/WindowHandle.h"

#include <QSplitter>

#include <algorithm>

using namespace vkalo::qt;

namespace vkalo::qt {
namespace {

QSplitter* SplitterOf(HWND hWnd)
{
    return qobject_cast<QSplitter*>(QtWidgetOf(hWnd));
}

} // namespace
} // namespace vkalo::qt

namespace vkalo::peer {

QWidget* CreateSplitterWidget(HWND, QWidget* parent)
{
    auto* splitter = new QSplitter(parent);
    splitter->setChildrenCollapsible(true);
    splitter->setHandleWidth(5);
    return splitter;
}

void PeerSetupSplitter(HWND splitter, int rows, int cols)
{
    if (QSplitter* widget = SplitterOf(splitter))
        widget->setOrientation(cols > 1 || rows == 1 ? Qt::Horizontal : Qt::Vertical);
}

void PeerPlacePane(HWND splitter, HWND pane)
{
    QSplitter* widget = SplitterOf(splitter);
    QWidget* paneWidget = QtOuterWidgetOf(pane);
    if (!widget || !paneWidget)
        return;
    // The panes stand in the order of their ids (row by row).
    int at = 0;
    for (int i = 0; i < widget->count(); ++i) {
        const HWND other = HwndOfWidget(widget->widget(i));
        if (other != pane && IsLiveWindow(other) && other->id < pane->id)
            ++at;
    }
    widget->insertWidget(at, paneWidget);
    paneWidget->setVisible((pane->style & WS_VISIBLE) != 0);
}

void PeerLayOutSplitter(HWND splitter, const std::vector<int>& ideal, const std::vector<int>& minimum)
{
    QSplitter* widget = SplitterOf(splitter);
    if (!widget)
        return;
    QList<int> sizes;
    for (int i = 0; i < widget->count() && i < static_cast<int>(ideal.size()); ++i) {
        QWidget* pane = widget->widget(i);
        const int least = i < static_cast<int>(minimum.size()) ? minimum[static_cast<std::size_t>(i)] : 10;
        if (widget->orientation() == Qt::Horizontal)
            pane->setMinimumWidth(least);
        else
            pane->setMinimumHeight(least);
        widget->setCollapsible(i, true);
        sizes << std::max(ideal[static_cast<std::size_t>(i)], 0);
    }
    if (!sizes.isEmpty() && std::any_of(sizes.begin(), sizes.end(), [](int size) { return size > 0; }))
        widget->setSizes(sizes);
}

int PeerSplitterPaneSize(HWND splitter, int index)
{
    QSplitter* widget = SplitterOf(splitter);
    if (!widget || index < 0 || index >= widget->count())
        return 0;
    return widget->sizes().value(index);
}

int PeerSplitterLength(HWND splitter, bool down)
{
    QSplitter* widget = SplitterOf(splitter);
    return widget ? (down ? widget->height() : widget->width()) : 0;
}

} // namespace vkalo::peer

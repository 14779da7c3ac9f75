// Splitters on the screen: a Qt splitter whose children are the panes'
// widgets, in pane order; the last pane takes what the others leave, and a
// pane below its minimum collapses.
#include "platform/window/SplitterPeer.h"

#include "platform/qt/QtWindow.h"
#include "platform/window/WinStyles.h"
#include "platform/window/WindowHandle.h"

#include <QResizeEvent>
#include <QSplitter>

#include <algorithm>

using namespace vkalo::qt;

namespace vkalo::qt {
namespace {

// A splitter that lays its panes out as the class library's static
// splitter does: every pane but the last keeps its ideal size as far as there
// is room, the last takes the rest, also when the splitter grows or shrinks;
// a pane that would be smaller than its least size is hidden. A bar the user
// drags sets the ideal sizes anew.
class PaneSplitter : public QSplitter {
public:
    explicit PaneSplitter(QWidget* parent) : QSplitter(parent)
    {
        setChildrenCollapsible(true);
        setHandleWidth(5);
        QObject::connect(this, &QSplitter::splitterMoved, this, [this](int, int) {
            const QList<int> current = sizes();
            for (int i = 0; i < current.size() && i < static_cast<int>(m_ideal.size()); ++i)
                m_ideal[static_cast<std::size_t>(i)] = current[i];
        });
    }

    void SetLayout(const std::vector<int>& ideal, const std::vector<int>& minimum)
    {
        m_ideal = ideal;
        m_minimum = minimum;
        LayOut();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QSplitter::resizeEvent(event);
        LayOut();
    }

private:
    void LayOut()
    {
        const int count = std::min(this->count(), static_cast<int>(m_ideal.size()));
        const bool across = orientation() == Qt::Horizontal;
        const int length = across ? width() : height();
        if (count == 0 || length <= 0)
            return;
        int room = length - handleWidth() * (count - 1);
        QList<int> sizes;
        for (int i = 0; i < count; ++i) {
            QWidget* pane = widget(i);
            const int least = i < static_cast<int>(m_minimum.size()) ? m_minimum[static_cast<std::size_t>(i)] : 10;
            if (across)
                pane->setMinimumWidth(least);
            else
                pane->setMinimumHeight(least);
            setCollapsible(i, true);
            setStretchFactor(i, i == count - 1 ? 1 : 0);
            int size = i == count - 1 ? room : std::min(std::max(m_ideal[static_cast<std::size_t>(i)], 0), room);
            size = std::max(size, 0);
            if (size < least) {
                // Too small to see: its room goes to the pane before it.
                if (i > 0)
                    sizes.back() += size;
                size = 0;
            }
            room -= size;
            sizes << size;
        }
        setSizes(sizes);
    }

    std::vector<int> m_ideal;
    std::vector<int> m_minimum;
};

QSplitter* SplitterOf(HWND hWnd)
{
    return qobject_cast<QSplitter*>(QtWidgetOf(hWnd));
}

} // namespace
} // namespace vkalo::qt

namespace vkalo::peer {

QWidget* CreateSplitterWidget(HWND, QWidget* parent)
{
    return new PaneSplitter(parent);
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
        // A widget whose window is gone answers for the splitter itself: it
        // stands behind the panes until it is deleted.
        const HWND other = HwndOfWidget(widget->widget(i));
        if (other != pane && other != splitter && IsLiveWindow(other) && other->id < pane->id)
            ++at;
    }
    widget->insertWidget(at, paneWidget);
    paneWidget->setVisible((pane->style & WS_VISIBLE) != 0);
}

void PeerLayOutSplitter(HWND splitter, const std::vector<int>& ideal, const std::vector<int>& minimum)
{
    if (auto* widget = dynamic_cast<PaneSplitter*>(QtWidgetOf(splitter)))
        widget->SetLayout(ideal, minimum);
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

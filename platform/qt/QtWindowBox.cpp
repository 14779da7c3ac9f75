// A plain window's widgets: its client area in a box with its scroll bars,
// whose use comes to the window as WM_HSCROLL and WM_VSCROLL.
#include "platform/qt/QtWindowWidgets.h"

#include "platform/qt/QtWindow.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowPeer.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinStyles.h"

#include <QScrollBar>
#include <QWidget>

#include <algorithm>

using namespace vkalo::qt;

namespace vkalo::qt {
namespace {

// A window with scroll bars: the client area with a vertical bar at its
// right and a horizontal bar below it.
class WindowBox : public QWidget {
public:
    WindowBox(HWND hWnd, QWidget* parent) : QWidget(parent), m_hWnd(hWnd)
    {
        client = CreateClientWidget(hWnd, this);
        vertical = new QScrollBar(Qt::Vertical, this);
        horizontal = new QScrollBar(Qt::Horizontal, this);
        vertical->hide();
        horizontal->hide();
        Connect(vertical, WM_VSCROLL, SB_VERT);
        Connect(horizontal, WM_HSCROLL, SB_HORZ);
        Arrange();
    }

    // The client area takes what the scroll bars leave. Sizing the client
    // tells the window, which may show or hide its bars meanwhile (and
    // arrange the box itself): the bars it asks for then are the ones that
    // count, so the box is arranged again until they stay as they are.
    void Arrange()
    {
        constexpr int kMostPasses = 3;
        for (int pass = 0; pass < kMostPasses; ++pass) {
            const bool showVertical = Wants(WS_VSCROLL);
            const bool showHorizontal = Wants(WS_HSCROLL);
            const int barWidth = vertical->sizeHint().width();
            const int barHeight = horizontal->sizeHint().height();
            const int clientWidth = std::max(width() - (showVertical ? barWidth : 0), 0);
            const int clientHeight = std::max(height() - (showHorizontal ? barHeight : 0), 0);
            client->setGeometry(0, 0, clientWidth, clientHeight);
            if (showVertical != Wants(WS_VSCROLL) || showHorizontal != Wants(WS_HSCROLL))
                continue;
            vertical->setGeometry(clientWidth, 0, barWidth, clientHeight);
            horizontal->setGeometry(0, clientHeight, clientWidth, barHeight);
            vertical->setVisible(showVertical);
            horizontal->setVisible(showHorizontal);
            return;
        }
    }

    void SyncBars()
    {
        Sync(horizontal, SB_HORZ, WS_HSCROLL);
        Sync(vertical, SB_VERT, WS_VSCROLL);
    }

    QWidget* client;
    QScrollBar* vertical;
    QScrollBar* horizontal;

private:
    bool Wants(DWORD styleBit) const { return IsLiveWindow(m_hWnd) && (m_hWnd->style & styleBit); }

    void Sync(QScrollBar* bar, UINT index, DWORD styleBit)
    {
        if (!IsLiveWindow(m_hWnd))
            return;
        const ScrollBarState& state = m_hWnd->scroll[index];
        m_syncing = true;
        const int limit = std::max(state.max - std::max(static_cast<int>(state.page) - 1, 0), state.min);
        bar->setRange(state.min, limit);
        bar->setPageStep(state.page > 0 ? static_cast<int>(state.page) : std::max((limit - state.min) / 10, 1));
        bar->setSingleStep(1);
        bar->setSliderPosition(state.pos);
        bar->setValue(state.pos);
        m_syncing = false;
        (void)styleBit;
        Arrange();
    }

    void Connect(QScrollBar* bar, UINT message, UINT index)
    {
        QObject::connect(bar, &QAbstractSlider::actionTriggered, this, [this, bar, message, index](int action) {
            if (m_syncing || !IsLiveWindow(m_hWnd))
                return;
            UINT code = SB_ENDSCROLL;
            switch (action) {
            case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
            case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
            case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
            case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
            case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
            case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
            case QAbstractSlider::SliderMove: code = SB_THUMBTRACK; break;
            default: return;
            }
            HWND hWnd = m_hWnd;
            DeliverMessage(hWnd, message, MAKEWPARAM(code, bar->sliderPosition()), 0);
            // The window moves the bar itself (SetScrollPos), except while
            // the thumb is dragged.
            if (code != SB_THUMBTRACK && IsLiveWindow(hWnd))
                bar->setSliderPosition(hWnd->scroll[index].pos);
        });
        QObject::connect(bar, &QAbstractSlider::sliderReleased, this, [this, bar, message, index]() {
            if (!IsLiveWindow(m_hWnd))
                return;
            HWND hWnd = m_hWnd;
            DeliverMessage(hWnd, message, MAKEWPARAM(SB_THUMBPOSITION, bar->sliderPosition()), 0);
            if (IsLiveWindow(hWnd))
                DeliverMessage(hWnd, message, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
            if (IsLiveWindow(hWnd))
                SyncBars();
        });
    }

    HWND m_hWnd;
    bool m_syncing = false;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        Arrange();
    }
};

} // namespace

void MakeWindowBox(HWND hWnd, QWidget* parent)
{
    auto* box = new WindowBox(hWnd, parent);
    hWnd->widget = box->client;
    hWnd->outer = box;
    MapWidgetToWindow(box->vertical, hWnd);
    MapWidgetToWindow(box->horizontal, hWnd);
}

int WindowBoxScrollBarHit(const QWidget* widget)
{
    auto* box = widget ? dynamic_cast<WindowBox*>(widget->parentWidget()) : nullptr;
    if (!box)
        return HTNOWHERE;
    return widget == box->vertical ? HTVSCROLL : widget == box->horizontal ? HTHSCROLL : HTNOWHERE;
}

bool ArrangeWindowBox(QWidget* outer)
{
    auto* box = dynamic_cast<WindowBox*>(outer);
    if (box)
        box->Arrange();
    return box != nullptr;
}

} // namespace vkalo::qt

namespace vkalo::peer {

void PeerScrollBarsChanged(HWND hWnd)
{
    if (auto* box = dynamic_cast<WindowBox*>(hWnd->outer))
        box->SyncBars();
}

} // namespace vkalo::peer

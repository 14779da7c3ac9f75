// The Qt widgets behind windows, and the bridge that turns their events
// into the windows' messages.
#include "platform/qt/QtWindow.h"
#include "platform/window/SplitterPeer.h"

#include "platform/app/CWinApp.h"
#include "platform/window/CWindowCanvas.h"
#include "platform/window/CWnd.h"
#include "platform/qt/ControlSupport.h"
#include "platform/window/DropFiles.h"
#include "platform/qt/GdiObjectData.h"
#include "platform/qt/QtKeys.h"
#include "platform/qt/QtText.h"
#include "platform/base/StandardIds.h"
#include "platform/base/SysColor.h"
#include "platform/window/WindowHandle.h"
#include "platform/qt/WindowCanvasPixels.h"
#include "platform/window/WindowPeer.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDockWidget>
#include <QToolBar>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>
#include <QWindow>

#include <map>

namespace {

// Keeps Qt widgets behind windows and translates in both directions. The Peer functions carry a
// window's state out to its widgets, while an event filter on the application turns the widgets'
// events into messages. Both sides meet in this map from widget to window: PeerCreate fills it and
// PeerDestroy takes the window's entries out. Plain windows draw on a canvas which their client
// widget copies to the screen. For input, the code notes whether the message got to the class's
// default procedure, and for a control that decides whether Qt handles the event too. A delivered
// message may destroy its window, so handles are tested again before further use.
QHash<const QObject*, HWND>& WidgetWindows()
{
    static QHash<const QObject*, HWND> map;
    return map;
}

// The window now getting WM_PAINT and the area it is asked to paint, kept for QtPaintRegion.
struct PaintInProgress {
    HWND hWnd;
    // Borrowed from the paint event or from a local of PaintInvalidArea, so it is good only while
    // WM_PAINT is being delivered.
    const QRegion* region;
};
// PaintInvalidArea saves and restores this, so a paint of one window inside another's WM_PAINT
// gives the outer one its region back.
PaintInProgress g_paint{nullptr, nullptr};

// The input message being delivered, and whether the window class's
// default procedure got it (then Qt handles the event natively).
struct NativeDefault {
    // Window and message together are the key: PeerNoteDefaultReached marks the record only when
    // both match.
    HWND hWnd = nullptr;
    UINT message = 0;
    bool reached = false;
    // The wParam as it stood when the default procedure was reached. It differs from the one sent
    // when the window changed the message on the way, which OnKey uses for typed characters.
    WPARAM reachedWParam = 0;
};
NativeDefault g_native;
// True while OnKey sends a replacement key to a widget. The bridge then lets events through, as
// the replacement would otherwise be turned into messages again.
bool g_synthetic = false;

// The test screen has no window manager: windows are not raised there and
// the mouse is not grabbed.
bool RealScreen()
{
    // Asked once and kept for the run, so the first call has to come when the application object
    // already exists.
    static const bool real = QGuiApplication::platformName() != QLatin1String("offscreen");
    return real;
}

bool IsChild(const HWND hWnd)
{
    // Reads the style straight from the handle, so callers must have a live window.
    return (hWnd->style & WS_CHILD) != 0;
}

QRect ToQRect(const RECT& rect)
{
    // The right and bottom of a RECT lie just outside it, so their differences are the size: left
    // 10 and right 110 give a width of 100.
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

CRect ToCRect(const QRect& rect)
{
    // Built from left plus width, because QRect::right() is one less than the edge a RECT needs:
    // left 10 and width 100 give 110 here, where right() would answer 109.
    return CRect(rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height());
}

// Delivers WM_PAINT when the window's canvas has an invalid area; a window
// that handles it without painting is left valid all the same.
void PaintInvalidArea(HWND hWnd, CWindowCanvas& canvas, const QRegion* qtRegion)
{
    // With redrawing switched off the area stays invalid, so it can still be painted once
    // redrawing is on again.
    if (!canvas.IsInvalid() || !hWnd->redraw)
        return;
    // A copy, because painting changes the canvas's own invalid region while g_paint still points
    // at this one.
    const QRegion invalidRegion = canvas.GetPixels().invalid;
    const PaintInProgress previous = g_paint;
    g_paint = PaintInProgress{hWnd, qtRegion ? qtRegion : &invalidRegion};
    const int paintsBefore = canvas.GetPaintCount();
    // The canvas is used again after this call. PeerDestroy leaves the deletion of the widget to
    // the event loop, so a window destroyed by its own WM_PAINT does not take the canvas away at
    // once.
    DeliverMessage(hWnd, WM_PAINT, 0, 0);
    g_paint = previous;
    if (canvas.GetPaintCount() == paintsBefore)
        canvas.Validate();
}

// A plain window's client area. Its pixels are a canvas that the window's
// device contexts draw on; the invalid part of it is painted by the
// window's WM_PAINT, and the widget shows the canvas.
class ClientWidget : public QWidget {
public:
    explicit ClientWidget(QWidget* parent) : QWidget(parent), m_canvas(PeerScreenPixelsPerInch().cx)
    {
        // Without tracking, Qt reports moves only while a button is held, and the window would
        // miss the other WM_MOUSEMOVE messages.
        setMouseTracking(true);
        // Qt need not clear the background first, since paintEvent covers the event's region with
        // the canvas's pixels.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::ClickFocus);
        // Drawing through a device context changes the canvas outside Qt's knowledge; this
        // callback is how the screen learns which area to show again.
        m_canvas.SetOnChanged([this](const CRect& area) { Show(area); });
    }

    // The canvas at the widget's size.
    CWindowCanvas& Canvas()
    {
        // Done at each request, so callers get a canvas of the widget's present size even when no
        // paint has come since a resize.
        m_canvas.Resize(width(), height());
        return m_canvas;
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        CWindowCanvas& canvas = Canvas();
        HWND hWnd = HwndOfWidget(this);
        // What WM_PAINT draws is copied to the screen further down in this same event. Show
        // therefore only gathers the areas while m_inPaint is set, rather than asking for another
        // paint of them.
        m_shownInPaint = QRegion();
        m_inPaint = true;
        if (IsLiveWindow(hWnd) && QtWidgetOf(hWnd) == this)
            PaintInvalidArea(hWnd, canvas, &event->region());
        m_inPaint = false;
        QPainter painter(this);
        // Taken after WM_PAINT has run, so the copy below holds what the window has just drawn.
        const QImage& image = canvas.GetPixels().image;
        for (const QRect& part : event->region())
            painter.drawImage(part.topLeft(), image, part);
        // What the painting drew outside this event's region shows next time.
        const QRegion later = m_shownInPaint - event->region();
        // If the event covers x from 0 to 100 and the window drew from 0 to 150, only the strip
        // from 100 to 150 is asked for again.
        if (!later.isEmpty())
            update(later);
    }

private:
    void Show(const CRect& area)
    {
        const QRect rect(area.left, area.top, area.Width(), area.Height());
        if (m_inPaint)
            m_shownInPaint += rect;
        else
            update(rect);
    }

    CWindowCanvas m_canvas;
    bool m_inPaint = false;
    // The areas drawn since the present paint event began; emptied at the start of the next one.
    QRegion m_shownInPaint;
};

// A window with scroll bars: the client area with a vertical bar at its
// right and a horizontal bar below it.
class WindowBox : public QWidget {
public:
    WindowBox(HWND hWnd, QWidget* parent) : QWidget(parent), m_hWnd(hWnd)
    {
        client = new ClientWidget(this);
        vertical = new QScrollBar(Qt::Vertical, this);
        horizontal = new QScrollBar(Qt::Horizontal, this);
        vertical->hide();
        horizontal->hide();
        Connect(vertical, WM_VSCROLL, SB_VERT);
        Connect(horizontal, WM_HSCROLL, SB_HORZ);
        // Arrange sizes the client and both bars, so it has to come after all three are made.
        Arrange();
    }

    // The client area takes what the scroll bars leave.
    void Arrange()
    {
        // The box outlives its window until Qt deletes it and may still be resized meanwhile. A
        // dead handle's style is not read, and no bars are shown.
        const bool showVertical = IsLiveWindow(m_hWnd) && (m_hWnd->style & WS_VSCROLL);
        const bool showHorizontal = IsLiveWindow(m_hWnd) && (m_hWnd->style & WS_HSCROLL);
        const int barWidth = vertical->sizeHint().width();
        const int barHeight = horizontal->sizeHint().height();
        // Never below zero: a box 200 wide with a bar 16 wide leaves 184, and one only 10 wide
        // leaves 0 rather than -6.
        const int clientWidth = std::max(width() - (showVertical ? barWidth : 0), 0);
        const int clientHeight = std::max(height() - (showHorizontal ? barHeight : 0), 0);
        client->setGeometry(0, 0, clientWidth, clientHeight);
        // Each bar is as long as the client's side, so with both shown the square in the bottom
        // right corner belongs to neither.
        vertical->setGeometry(clientWidth, 0, barWidth, clientHeight);
        horizontal->setGeometry(0, clientHeight, clientWidth, barHeight);
        vertical->setVisible(showVertical);
        horizontal->setVisible(showHorizontal);
    }

    void SyncBars()
    {
        Sync(horizontal, SB_HORZ, WS_HSCROLL);
        Sync(vertical, SB_VERT, WS_VSCROLL);
    }

    // PeerCreate reads these three: the client becomes the window's widget and the bars are mapped
    // to the window. The box is their Qt parent and deletes them.
    ClientWidget* client;
    QScrollBar* vertical;
    QScrollBar* horizontal;

private:
    // Copies one bar's state from the window to Qt, then lays the box out. PeerStyleChanged also
    // comes here when a scroll bar style is switched on or off.
    void Sync(QScrollBar* bar, UINT index, DWORD styleBit)
    {
        if (!IsLiveWindow(m_hWnd))
            return;
        const ScrollBarState& state = m_hWnd->scroll[index];
        // Setting the slider position makes Qt report a move as if the user had dragged the bar.
        // The handler in Connect ignores it while this is set, so the window gets no WM_HSCROLL or
        // WM_VSCROLL for its own change.
        m_syncing = true;
        // The window's maximum counts the last page, while Qt's is the highest position. A range
        // of 0 to 99 with a page of 10 gives 90; with no page it stays 99. A page larger than the
        // range gives the minimum, so the bar cannot move.
        const int limit = std::max(state.max - std::max(static_cast<int>(state.page) - 1, 0), state.min);
        // The range goes in before the position, because Qt holds a position within the range in
        // force at the time.
        bar->setRange(state.min, limit);
        // Without a page, a page step is a tenth of the range and at least 1: a range of 0 to 99
        // steps by 9, one of 0 to 5 by 1.
        bar->setPageStep(state.page > 0 ? static_cast<int>(state.page) : std::max((limit - state.min) / 10, 1));
        bar->setSingleStep(1);
        bar->setSliderPosition(state.pos);
        bar->setValue(state.pos);
        m_syncing = false;
        (void)styleBit;
        Arrange();
    }

    // Turns one bar's use into messages: actions become scroll codes, and letting go of the thumb
    // ends the scroll. The box is the context object of both connections, so they end when it is
    // deleted.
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
            // Qt has already moved sliderPosition for this action but sets the bar's value from it
            // only after the handler returns. Setting the position below to the one the window
            // chose therefore decides where the bar comes to rest.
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
            // The window is first told the final position and then that scrolling has ended.
            // SyncBars comes last and puts the bar where the window left its own state, which was
            // not done during the drag.
            DeliverMessage(hWnd, message, MAKEWPARAM(SB_THUMBPOSITION, bar->sliderPosition()), 0);
            if (IsLiveWindow(hWnd))
                DeliverMessage(hWnd, message, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
            if (IsLiveWindow(hWnd))
                SyncBars();
        });
    }

    // May name a window already destroyed, as the box is deleted later than the window; it is
    // tested before its fields are read.
    HWND m_hWnd;
    bool m_syncing = false;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        Arrange();
    }
};

// The client area of a frame: its first pane (the view, a splitter, the
// MDI area) fills it.
class FrameClient : public QWidget {
public:
    explicit FrameClient(QWidget* parent) : QWidget(parent) {}

    void LayOut()
    {
        // Found through the map, so a resize that comes before PeerCreate has mapped this widget
        // lays out nothing.
        HWND frame = HwndOfWidget(this);
        if (!IsLiveWindow(frame))
            return;
        HWND pane = ::GetDlgItem(frame, static_cast<int>(AFX_IDW_PANE_FIRST));
        if (!IsLiveWindow(pane) || !pane->outer)
            return;
        const QRect area = rect();
        if (pane->outer->geometry() != area)
            pane->outer->setGeometry(area);
        // The window's own rectangle must follow, or the next PeerSetGeometry would put the pane
        // back to its old place.
        pane->rect = ToCRect(area);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        LayOut();
    }
};

class EventBridge;
EventBridge* g_bridge = nullptr;
void InstallBridge();

// A child goes into its parent's client widget, not the outer one, so its rectangle counts from
// the client area's corner. Other windows get no Qt parent; an owner is tied on by KeepAboveOwner.
QWidget* ParentWidgetFor(HWND hWnd)
{
    if (IsChild(hWnd) && hWnd->parent)
        return hWnd->parent->widget;
    return nullptr;
}

// Chooses the Qt window type from the styles: no caption gives a frameless window, a caption with
// neither sizing border nor maximise box a dialog, and the rest a plain window. Setting flags
// hides a widget, so a caller changing a visible window has to show it again.
void SetTopLevelFlags(QWidget* outer, HWND hWnd)
{
    Qt::WindowFlags flags = Qt::Window;
    if (!(hWnd->style & WS_CAPTION))
        flags |= Qt::FramelessWindowHint;
    else if (!(hWnd->style & WS_THICKFRAME) && !(hWnd->style & WS_MAXIMIZEBOX))
        flags |= Qt::Dialog;
    if (hWnd->exStyle & WS_EX_TOPMOST)
        flags |= Qt::WindowStaysOnTopHint;
    outer->setWindowFlags(flags);
}

void KeepAboveOwner(HWND hWnd)
{
    if (!hWnd->owner || !hWnd->owner->outer || !hWnd->outer)
        return;
    // windowHandle() is null until the native window exists, and asking for winId() creates it.
    // Both sides need one before the desktop can be told which window stays above which.
    hWnd->outer->winId();
    // The owner may itself lie inside another window, and only the top-level one can be a
    // transient parent.
    QWidget* owner = hWnd->owner->outer->window();
    owner->winId();
    if (hWnd->outer->windowHandle() && owner->windowHandle())
        hWnd->outer->windowHandle()->setTransientParent(owner->windowHandle());
}

} // namespace

// Keys

QWidget* QtWidgetOf(HWND hWnd)
{
    return IsLiveWindow(hWnd) ? hWnd->widget : nullptr;
}

QWidget* QtWidgetOf(const CWnd* wnd)
{
    return wnd ? QtWidgetOf(wnd->GetSafeHwnd()) : nullptr;
}

// The outer widget is the whole window: the box with its scroll bars, the main window of a frame
// or the MDI sub window. QtWidgetOf answers the client area inside it; for simple controls the two
// are the same.
QWidget* QtOuterWidgetOf(HWND hWnd)
{
    return IsLiveWindow(hWnd) ? hWnd->outer : nullptr;
}

// Climbs from the widget to the nearest mapped ancestor, so an inner part of a control, such as
// its viewport, counts as the control's window. Answers null when nothing up to the top is mapped.
HWND HwndOfWidget(const QWidget* widget)
{
    const auto& map = WidgetWindows();
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const auto it = map.constFind(w);
        if (it != map.constEnd())
            return it.value();
    }
    return nullptr;
}

// One window may have several widgets here, but a widget has one window: mapping it again replaces
// the earlier entry.
void MapWidgetToWindow(QWidget* widget, HWND hWnd)
{
    if (widget)
        WidgetWindows().insert(widget, hWnd);
}

// Answers null unless this very window is in the middle of its WM_PAINT. The region must not be
// kept after that.
const QRegion* QtPaintRegion(HWND hWnd)
{
    return g_paint.hWnd == hWnd ? g_paint.region : nullptr;
}

QWidget* CreateClientWidget(HWND, QWidget* parent)
{
    return new ClientWidget(parent);
}

// Makes a frame's main window and the client inside it. Storing the main window in the handle lets
// PeerCreate take it as the outer widget and give it the right parent, which is why the parent
// passed in goes unused.
QWidget* CreateFrameWidget(HWND hWnd, QWidget*)
{
    auto* main = new QMainWindow(nullptr, Qt::Widget);
    main->setDockNestingEnabled(true);
    auto* client = new FrameClient(main);
    main->setCentralWidget(client);
    hWnd->mainWindow = main;
    return client;
}

// For the moments when the pane changes but the client does not: a pane just created or shown
// brings no resize of the frame.
void LayOutFrameClient(HWND frame)
{
    if (!IsLiveWindow(frame))
        return;
    if (auto* client = dynamic_cast<FrameClient*>(frame->widget))
        client->LayOut();
}

bool PeerHaveScreen()
{
    // A plain QCoreApplication has no widgets, so the cast fails, PeerCreate makes none, and the
    // other functions find null pointers to pass over.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

// Gives a window its widgets in one of three ways: a part taken over from another control, a
// widget made by the window class, or a plain box. The result is mapped, given its flags, title
// and rectangle, and left hidden until PeerShow. A window that already has a widget is left alone.
void PeerCreate(HWND hWnd)
{
    if (!PeerHaveScreen() || hWnd->widget)
        return;
    InstallBridge();
    if (QWidget* adopted = TakeAdoptedWidget()) {
        // A part of another control stands for this window.
        hWnd->adopted = true;
        hWnd->widget = adopted;
        hWnd->outer = adopted;
        MapWidgetToWindow(adopted, hWnd);
        const QRect geometry = adopted->geometry();
        // Here the window takes its rectangle from the widget. The part's owner places and shows
        // it, so PeerSetGeometry and PeerShow leave adopted widgets alone.
        hWnd->rect = ToCRect(geometry);
        // Asks whether the part would show along with its parent, so a part of a control that is
        // still hidden counts as visible too.
        if (adopted->isVisibleTo(adopted->parentWidget()))
            hWnd->style |= WS_VISIBLE;
        return;
    }
    const WindowClass* windowClass = hWnd->windowClass;
    const WidgetKind kind = windowClass ? windowClass->kind : WidgetKind::Generic;
    QWidget* parent = ParentWidgetFor(hWnd);
    const bool inMDIArea = IsChild(hWnd) && hWnd->parent && hWnd->parent->windowClass &&
                           hWnd->parent->windowClass->kind == WidgetKind::MDIClient;

    if (windowClass && windowClass->createWidget) {
        // A widget for the MDI area gets no parent yet, because addSubWindow puts it into a sub
        // window of its own.
        hWnd->widget = windowClass->createWidget(hWnd, inMDIArea ? nullptr : parent);
        // Read after createWidget, which may have set mainWindow as CreateFrameWidget does.
        hWnd->outer = hWnd->mainWindow ? hWnd->mainWindow : hWnd->widget;
        if (hWnd->outer != hWnd->widget && hWnd->outer->parentWidget() != parent && !inMDIArea)
            hWnd->outer->setParent(parent);
    } else {
        auto* box = new WindowBox(hWnd, parent);
        hWnd->widget = box->client;
        hWnd->outer = box;
        MapWidgetToWindow(box->vertical, hWnd);
        MapWidgetToWindow(box->horizontal, hWnd);
    }
    // A class may make no widget; clearing the outer one too lets later calls pass this window
    // over.
    if (!hWnd->widget) {
        hWnd->outer = nullptr;
        return;
    }
    // Must come before the rectangle is set below: the bridge finds an event's window through the
    // map, and an unmapped client would bring no WM_SIZE.
    MapWidgetToWindow(hWnd->widget, hWnd);
    MapWidgetToWindow(hWnd->outer, hWnd);
    if (hWnd->mainWindow)
        MapWidgetToWindow(hWnd->mainWindow, hWnd);

    if (inMDIArea) {
        auto* area = qobject_cast<QMdiArea*>(hWnd->parent->widget);
        QMdiSubWindow* sub = area ? area->addSubWindow(hWnd->outer) : nullptr;
        if (sub) {
            // A sub window made by the area would delete itself when closed; here its life ends in
            // PeerDestroy.
            sub->setAttribute(Qt::WA_DeleteOnClose, false);
            // The program's icon, or none (not the toolkit's).
            QPixmap blank(16, 16);
            blank.fill(Qt::transparent);
            sub->setWindowIcon(QApplication::windowIcon().isNull() ? QIcon(blank) : QApplication::windowIcon());
            // From here on title, rectangle and showing apply to the sub window rather than to the
            // widget inside it.
            hWnd->outer = sub;
            MapWidgetToWindow(sub, hWnd);
        }
    } else if (!IsChild(hWnd)) {
        SetTopLevelFlags(hWnd->outer, hWnd);
    } else if (kind == WidgetKind::Frame || kind == WidgetKind::MDIFrame) {
        // A frame used as a child must be an ordinary widget inside its parent, not a window of
        // its own.
        hWnd->outer->setWindowFlags(Qt::Widget);
    }
    hWnd->outer->setAttribute(Qt::WA_DontShowOnScreen, false);
    // An explicit hide keeps Qt from showing a child by itself when its parent is shown.
    hWnd->outer->hide();
    if (!hWnd->text.IsEmpty() && (!IsChild(hWnd) || inMDIArea))
        hWnd->outer->setWindowTitle(ToQString(hWnd->text));
    if (hWnd->style & WS_DISABLED)
        hWnd->outer->setEnabled(false);
    PeerSetGeometry(hWnd);
    if (!IsChild(hWnd))
        KeepAboveOwner(hWnd);
    if (hWnd->menu)
        PeerMenuChanged(hWnd);
    if (IsChild(hWnd) && hWnd->parent && hWnd->parent->windowClass &&
        hWnd->parent->windowClass->kind == WidgetKind::Splitter)
        PeerPlacePane(hWnd->parent, hWnd);
    // Comes after PeerSetGeometry, since it replaces the rectangle set there with the frame's
    // whole client area.
    if (IsChild(hWnd) && hWnd->id == static_cast<int>(AFX_IDW_PANE_FIRST) && hWnd->parent &&
        hWnd->parent->windowClass &&
        (hWnd->parent->windowClass->kind == WidgetKind::Frame || hWnd->parent->windowClass->kind == WidgetKind::MDIFrame))
        LayOutFrameClient(hWnd->parent);
}

// Takes the window out of the map and clears its pointers before touching the widgets. Events
// caused by hiding them then no longer lead back to this window.
void PeerDestroy(HWND hWnd)
{
    if (!hWnd->outer && !hWnd->widget)
        return;
    auto& map = WidgetWindows();
    // The whole map is searched by value, because client, outer widget, scroll bars and sub window
    // may each have an entry.
    for (auto it = map.begin(); it != map.end();) {
        if (it.value() == hWnd)
            it = map.erase(it);
        else
            ++it;
    }
    QWidget* outer = hWnd->outer ? hWnd->outer : hWnd->widget;
    hWnd->widget = nullptr;
    hWnd->outer = nullptr;
    hWnd->mainWindow = nullptr;
    if (hWnd->adopted)
        return; // the widget is its owner's
    if (QWidget::mouseGrabber() && outer->isAncestorOf(QWidget::mouseGrabber()))
        QWidget::mouseGrabber()->releaseMouse();
    outer->hide();
    // The area forgets the sub window at once and does not delete it; the deletion below does
    // that.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(outer)) {
        if (QMdiArea* area = sub->mdiArea())
            area->removeSubWindow(sub);
    }
    // Children still in the widget tree go with it; nothing of it is
    // reached any more through the map.
    outer->deleteLater();
}

void PeerSetText(HWND hWnd)
{
    if (!hWnd->outer)
        return;
    // Top-level windows, MDI children and bars (shown when floating) have titles.
    const bool titled = !IsChild(hWnd) || qobject_cast<QMdiSubWindow*>(hWnd->outer) ||
                        qobject_cast<QDockWidget*>(hWnd->outer) || qobject_cast<QToolBar*>(hWnd->outer);
    if (titled)
        hWnd->outer->setWindowTitle(ToQString(hWnd->text));
}

void PeerShow(HWND hWnd, int nCmdShow)
{
    QWidget* outer = hWnd->outer;
    if (!outer || hWnd->adopted)
        return;
    switch (nCmdShow) {
    case SW_HIDE: outer->hide(); break;
    case SW_SHOWMAXIMIZED: outer->showMaximized(); break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE: outer->showMinimized(); break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
        if (outer->isMaximized() || outer->isMinimized()) {
            // back to the normal rectangle the window keeps, which a
            // placement may have changed meanwhile
            const QRect normal = ToQRect(hWnd->normalRect);
            // The normal rectangle was copied above because showNormal moves and resizes the
            // window, and OnMoved and OnClientResized may write those passing values into
            // normalRect.
            outer->showNormal();
            if (!IsChild(hWnd) && !normal.isEmpty() && outer->geometry() != normal)
                outer->setGeometry(normal);
        } else
            outer->show();
        break;
    default: outer->show(); break;
    }
    // The two ways of showing without activation leave the stacking order alone, as does showing a
    // child.
    if (nCmdShow != SW_HIDE && nCmdShow != SW_SHOWNA && nCmdShow != SW_SHOWNOACTIVATE && !IsChild(hWnd) && RealScreen())
        outer->raise();
    if (nCmdShow != SW_HIDE && IsChild(hWnd) && hWnd->parent && hWnd->id == static_cast<int>(AFX_IDW_PANE_FIRST))
        LayOutFrameClient(hWnd->parent);
}

void PeerSetEnabled(HWND hWnd)
{
    if (hWnd->outer)
        hWnd->outer->setEnabled(!(hWnd->style & WS_DISABLED));
}

void PeerStyleChanged(HWND hWnd, DWORD oldStyle)
{
    // The handle already holds the new style, so the exclusive or leaves just the bits that
    // differ. Going from visible to visible and disabled leaves WS_DISABLED, and only
    // PeerSetEnabled runs.
    const DWORD changed = oldStyle ^ hWnd->style;
    if (changed & WS_VISIBLE)
        PeerShow(hWnd, (hWnd->style & WS_VISIBLE) ? SW_SHOWNA : SW_HIDE);
    if (changed & WS_DISABLED)
        PeerSetEnabled(hWnd);
    if (changed & (WS_HSCROLL | WS_VSCROLL))
        PeerScrollBarsChanged(hWnd);
}

// Carries the rectangle in the handle out to the widget. The local copy matters, as setGeometry
// makes the bridge write the widget's geometry back into the handle.
void PeerSetGeometry(HWND hWnd)
{
    QWidget* outer = hWnd->outer;
    if (!outer || hWnd->adopted)
        return;
    const QRect rect = ToQRect(hWnd->rect);
    // A top-level window's rectangle is that of its Qt window without the
    // frame the desktop draws around it, whose size is known only once it
    // is shown: a saved placement comes back to the same place.
    if (outer->geometry() != rect)
        outer->setGeometry(rect);
    // A hidden window lays out its parts at once, so that its client size
    // is right before it is shown.
    if (auto* box = dynamic_cast<WindowBox*>(outer))
        box->Arrange();
    else if (outer->layout()) {
        // activate() does nothing on a layout that thinks itself up to date, so it is marked stale
        // first.
        outer->layout()->invalidate();
        outer->layout()->activate();
    }
}

bool PeerWindowRect(HWND hWnd, CRect& onScreen)
{
    QWidget* outer = hWnd->outer;
    if (!outer)
        return false;
    // The geometry of a top-level widget is in screen coordinates already; that of other widgets
    // counts from their parent and has to be mapped.
    if (!IsChild(hWnd) && outer->isWindow()) {
        onScreen = ToCRect(outer->geometry()); // without the desktop's frame, as MoveWindow takes it
        return true;
    }
    const QPoint origin = outer->mapToGlobal(QPoint(0, 0));
    onScreen = ToCRect(QRect(origin, outer->size()));
    return true;
}

bool PeerClientRect(HWND hWnd, CRect& client)
{
    if (!hWnd->widget)
        return false;
    client = CRect(0, 0, hWnd->widget->width(), hWnd->widget->height());
    return true;
}

bool PeerClientOrigin(HWND hWnd, CPoint& onScreen)
{
    if (!hWnd->widget)
        return false;
    const QPoint origin = hWnd->widget->mapToGlobal(QPoint(0, 0));
    onScreen = CPoint(origin.x(), origin.y());
    return true;
}

bool PeerIsVisible(HWND hWnd, bool& visible)
{
    if (!hWnd->outer)
        return false;
    // Qt's view, not the WS_VISIBLE bit: a child marked visible inside a hidden parent answers
    // false.
    visible = hWnd->outer->isVisible();
    return true;
}

void PeerSetParent(HWND hWnd)
{
    if (!hWnd->outer)
        return;
    // Taken from the style because setParent hides the widget. The handle must hold the new parent
    // and style by now, as ParentWidgetFor reads both.
    const bool visible = (hWnd->style & WS_VISIBLE) != 0;
    hWnd->outer->setParent(ParentWidgetFor(hWnd));
    if (!IsChild(hWnd))
        SetTopLevelFlags(hWnd->outer, hWnd);
    PeerSetGeometry(hWnd);
    hWnd->outer->setVisible(visible);
}

void PeerRaise(HWND hWnd, bool toTop)
{
    if (!hWnd->outer || (!IsChild(hWnd) && !RealScreen()))
        return;
    if (toTop)
        hWnd->outer->raise();
    else
        hWnd->outer->lower();
}

void PeerSetFocus(HWND hWnd)
{
    if (hWnd->widget && hWnd->widget->isEnabled()) {
        // A compound widget may pass its focus to an inner part, which is then the one to get it.
        QWidget* target = hWnd->widget->focusProxy() ? hWnd->widget->focusProxy() : hWnd->widget;
        if (target->focusPolicy() == Qt::NoFocus)
            target->setFocusPolicy(Qt::ClickFocus);
        target->setFocus(Qt::OtherFocusReason);
    }
}

void PeerSetCapture(HWND hWnd)
{
    // Qt sends the mouse to the grabbing widget alone, so a window that is not on the screen gets
    // no grab.
    if (hWnd->widget && hWnd->widget->isVisible() && RealScreen())
        hWnd->widget->grabMouse();
}

void PeerReleaseCapture(HWND hWnd)
{
    if (hWnd->widget && QWidget::mouseGrabber() == hWnd->widget)
        hWnd->widget->releaseMouse();
}

void PeerActivate(HWND hWnd)
{
    if (!IsLiveWindow(hWnd) || !hWnd->outer)
        return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(hWnd->outer)) {
        if (QMdiArea* area = sub->mdiArea())
            area->setActiveSubWindow(sub);
        return;
    }
    QWidget* window = hWnd->outer->window();
    if (RealScreen())
        window->raise();
    window->activateWindow();
}

// Starts from Qt's active window and climbs to the top-level handle. A Qt dialog without a handle
// counts as the window it belongs to, because HwndOfWidget follows the widget's parents.
HWND PeerActiveWindow()
{
    if (!PeerHaveScreen())
        return nullptr;
    QWidget* active = QApplication::activeWindow();
    HWND hWnd = HwndOfWidget(active);
    while (IsLiveWindow(hWnd) && IsChild(hWnd) && hWnd->parent)
        hWnd = hWnd->parent;
    return hWnd;
}

// Answers null for controls and frames, which have no canvas. Asking also brings the canvas to the
// widget's size.
CWindowCanvas* WindowCanvasOf(HWND hWnd)
{
    auto* client = dynamic_cast<ClientWidget*>(QtWidgetOf(hWnd));
    return client ? &client->Canvas() : nullptr;
}

// Marks two things: the canvas, so that WM_PAINT will be delivered, and the widget, so that Qt
// sends the paint event which delivers it. No rectangle means the whole client area.
void PeerInvalidate(HWND hWnd, const RECT* rect, bool erase)
{
    if (!hWnd->widget)
        return;
    if (CWindowCanvas* canvas = WindowCanvasOf(hWnd))
        canvas->Invalidate(rect, erase);
    if (rect)
        hWnd->widget->update(ToQRect(*rect).normalized());
    else
        hWnd->widget->update();
}

void PeerValidate(HWND hWnd, const RECT* rect)
{
    if (CWindowCanvas* canvas = WindowCanvasOf(hWnd))
        canvas->Validate(rect);
}

bool PeerUpdateRect(HWND hWnd, CRect& invalid)
{
    CWindowCanvas* canvas = WindowCanvasOf(hWnd);
    invalid = canvas ? canvas->GetUpdateRect() : CRect();
    return !invalid.IsRectEmpty();
}

// Paints now instead of waiting for Qt's paint event. For a canvas this delivers WM_PAINT at once,
// and the drawn areas come to the screen through Show; other widgets repaint themselves.
void PeerUpdate(HWND hWnd)
{
    if (!hWnd->widget || !hWnd->widget->isVisible())
        return;
    if (CWindowCanvas* canvas = WindowCanvasOf(hWnd))
        PaintInvalidArea(hWnd, *canvas, nullptr);
    else
        hWnd->widget->repaint();
}

void PeerScrollBarsChanged(HWND hWnd)
{
    if (auto* box = dynamic_cast<WindowBox*>(hWnd->outer))
        box->SyncBars();
}

void PeerScroll(HWND hWnd, int dx, int dy)
{
    if (CWindowCanvas* canvas = WindowCanvasOf(hWnd))
        canvas->Scroll(dx, dy);
    else if (hWnd->widget)
        hWnd->widget->update();
}

void PeerAcceptFiles(HWND hWnd)
{
    // Both are switched on because Qt offers a drop only to widgets that accept them.
    if (hWnd->outer)
        hWnd->outer->setAcceptDrops(hWnd->acceptsFiles);
    if (hWnd->widget)
        hWnd->widget->setAcceptDrops(hWnd->acceptsFiles);
}

// Timers: WM_TIMER from a Qt timer per window and id.

namespace {

// The application is the Qt parent of the timers and may delete them first; a QPointer then reads
// as null instead of dangling.
std::map<std::pair<HWND, UINT_PTR>, QPointer<QTimer>>& Timers()
{
    static std::map<std::pair<HWND, UINT_PTR>, QPointer<QTimer>> timers;
    return timers;
}

} // namespace

bool PeerSetTimer(HWND hWnd, UINT_PTR id, UINT elapse)
{
    if (!QCoreApplication::instance())
        return false;
    // A missing entry is created empty here. For an id already in use the same timer is started
    // again with the new interval, so one id never has two timers.
    QPointer<QTimer>& slot = Timers()[{hWnd, id}];
    if (!slot) {
        slot = new QTimer(QCoreApplication::instance());
        // A later window may get the same handle value. The serial tells them apart, so a late
        // tick does not reach the wrong window.
        const std::uint64_t serial = hWnd->serial;
        QObject::connect(slot.data(), &QTimer::timeout, [hWnd, id, serial]() {
            if (IsSameLiveWindow(hWnd, serial))
                DeliverMessage(hWnd, WM_TIMER, id, 0);
        });
    }
    slot->start(static_cast<int>(elapse));
    return true;
}

bool PeerKillTimer(HWND hWnd, UINT_PTR id)
{
    auto& timers = Timers();
    const auto it = timers.find({hWnd, id});
    if (it == timers.end())
        return false;
    // Not deleted on the spot, since a window may stop a timer from its own WM_TIMER, while that
    // timer is still in the middle of its signal.
    if (it->second)
        it->second->deleteLater();
    timers.erase(it);
    return true;
}

void PeerKillAllTimers(HWND hWnd)
{
    auto& timers = Timers();
    for (auto it = timers.begin(); it != timers.end();) {
        if (it->first.first == hWnd) {
            if (it->second)
                it->second->deleteLater();
            // erase answers the next entry; the iterator of the erased one can no longer be
            // advanced.
            it = timers.erase(it);
        } else {
            ++it;
        }
    }
}

COLORREF PeerFaceColour()
{
    if (!PeerHaveScreen())
        return GetSysColor(COLOR_BTNFACE);
    const QColor face = QApplication::palette().color(QPalette::Active, QPalette::Window);
    return RGB(face.red(), face.green(), face.blue());
}

// Keeps one brush and registers a new one only when the face colour has changed. Callers should
// ask again for each use rather than keep the handle, which would miss a change of palette.
HBRUSH PeerFaceBrush()
{
    static HBRUSH brush = nullptr;
    static COLORREF colour = CLR_INVALID;
    const COLORREF face = PeerFaceColour();
    if (!brush || face != colour) {
        GdiObjectData data;
        data.kind = GdiKind::brush;
        data.stock = true;
        data.brush = LOGBRUSH{BS_SOLID, face, 0};
        brush = GdiRegister(std::move(data));
        colour = face;
    }
    return brush;
}

bool PeerCursorPos(POINT& onScreen)
{
    const QPoint pos = QCursor::pos();
    onScreen = POINT{pos.x(), pos.y()};
    return true;
}

CRect PeerScreenRect()
{
    if (PeerHaveScreen()) {
        // The available part of the primary screen, without task bars and the like. A fixed size
        // stands in when there is no screen.
        if (QScreen* screen = QGuiApplication::primaryScreen())
            return ToCRect(screen->availableGeometry());
    }
    return CRect(0, 0, 1024, 768);
}

CSize PeerScreenPixelsPerInch()
{
    if (PeerHaveScreen()) {
        if (QScreen* screen = QGuiApplication::primaryScreen())
            return CSize(qRound(screen->logicalDotsPerInchX()), qRound(screen->logicalDotsPerInchY()));
    }
    return CSize(96, 96);
}

// Answers DeliverInput's question. Messages other than the input now being delivered are ignored,
// so those the window sends itself meanwhile do not count.
void PeerNoteDefaultReached(HWND hWnd, UINT message)
{
    if (g_native.hWnd == hWnd && g_native.message == message) {
        g_native.reached = true;
        if (const MSG* current = CurrentMessageOf(hWnd))
            g_native.reachedWParam = current->wParam;
    }
}

// The bridge: Qt events of the windows' widgets become their messages.

namespace {

// Builds the key flags of a mouse message: the left button with Shift gives MK_LBUTTON and
// MK_SHIFT. On a release Qt no longer lists the button let go, so its flag is absent.
UINT MouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    UINT flags = 0;
    if (buttons & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        flags |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        flags |= MK_CONTROL;
    return flags;
}

// Takes the state from the event at hand instead of counting presses and releases, so a modifier
// let go while another program had the keyboard is put right by the next input.
void NoteModifiers(Qt::KeyboardModifiers modifiers)
{
    SetKeyDown(VK_SHIFT, (modifiers & Qt::ShiftModifier) != 0);
    SetKeyDown(VK_CONTROL, (modifiers & Qt::ControlModifier) != 0);
    SetKeyDown(VK_MENU, (modifiers & Qt::AltModifier) != 0);
}

void NoteButtons(Qt::MouseButtons buttons)
{
    SetKeyDown(VK_LBUTTON, (buttons & Qt::LeftButton) != 0);
    SetKeyDown(VK_RBUTTON, (buttons & Qt::RightButton) != 0);
    SetKeyDown(VK_MBUTTON, (buttons & Qt::MiddleButton) != 0);
}

// Delivers an input message; answers whether the class's default
// procedure got it, so that the widget may handle the event itself.
bool DeliverInput(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, WPARAM* reachedWParam = nullptr)
{
    // Saved because a handler may run a loop of its own and deliver further input before this
    // message returns.
    const NativeDefault previous = g_native;
    g_native = NativeDefault{hWnd, message, false, 0};
    DeliverMessage(hWnd, message, wParam, lParam);
    const bool reached = g_native.reached;
    // Written even when the default procedure was not reached, and then it is 0, so callers must
    // look at the answer first.
    if (reachedWParam)
        *reachedWParam = g_native.reachedWParam;
    g_native = previous;
    return reached;
}

HWND TopLevelOf(HWND hWnd)
{
    while (IsLiveWindow(hWnd) && IsChild(hWnd) && hWnd->parent)
        hWnd = hWnd->parent;
    return hWnd;
}

// Windows of the four plain kinds, or without a class, are drawn and driven by their messages
// alone. For the other kinds a Qt widget does the work and needs the event when the window does
// not handle it.
bool IsControlWidget(HWND hWnd)
{
    if (!hWnd->windowClass)
        return false;
    switch (hWnd->windowClass->kind) {
    case WidgetKind::Generic:
    case WidgetKind::Frame:
    case WidgetKind::MDIFrame:
    case WidgetKind::Dialog:
        return false;
    default:
        return true;
    }
}

// Installed on the application, so it sees an event before the widget does. Answering true keeps
// the event from the widget; false lets Qt go on with it.
class EventBridge : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (g_synthetic || !watched->isWidgetType())
            return false;
        QWidget* widget = static_cast<QWidget*>(watched);
        // Keys are handled before the exact lookup below, because the focus is often in an inner
        // part of a control that has no map entry; OnKey climbs to its window.
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return OnKey(widget, static_cast<QKeyEvent*>(event));
        case QEvent::ShortcutOverride:
            return false;
        default:
            break;
        }
        // The remaining events count only for widgets that are themselves mapped, so an unmapped
        // inner part keeps its events to itself.
        const auto it = WidgetWindows().constFind(widget);
        if (it == WidgetWindows().constEnd())
            return false;
        HWND hWnd = it.value();
        if (!IsLiveWindow(hWnd))
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            return OnMouse(hWnd, widget, static_cast<QMouseEvent*>(event));
        case QEvent::Wheel:
            return OnWheel(hWnd, static_cast<QWheelEvent*>(event));
        case QEvent::FocusIn:
            // The focus has to arrive at the client widget, its focus proxy or a widget mapped to
            // a control.
            if (widget == hWnd->widget || IsControlWidget(hWnd) ||
                (hWnd->widget && widget == hWnd->widget->focusProxy()))
                NotifyFocusChanged(hWnd);
            return false;
        case QEvent::FocusOut: {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Losing the focus to another program or to a popup is no change of focus among the
            // windows, so nothing is reported.
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                return false;
            // Qt has already recorded the new focus widget. The same window as before means the
            // focus moved between its parts, and no window at all is reported as null.
            HWND next = HwndOfWidget(QApplication::focusWidget());
            if (next != hWnd)
                NotifyFocusChanged(next);
            return false;
        }
        case QEvent::Resize:
            if (widget == hWnd->widget)
                OnClientResized(hWnd);
            return false;
        case QEvent::Move:
            if (widget == hWnd->outer)
                OnMoved(hWnd);
            return false;
        case QEvent::Close:
            if (widget == hWnd->outer) {
                // The window decides about closing: Qt's own close is refused, and the widgets go
                // only if handling WM_CLOSE destroys the window.
                event->ignore();
                DeliverMessage(hWnd, WM_CLOSE, 0, 0);
                return true;
            }
            return false;
        case QEvent::WindowStateChange:
            if (widget == hWnd->outer) {
                const Qt::WindowStates state = hWnd->outer->windowState();
                // This state decides whether later moves change the normal rectangle and which
                // kind WM_SIZE reports.
                hWnd->showState = (state & Qt::WindowMaximized)   ? SW_SHOWMAXIMIZED
                                  : (state & Qt::WindowMinimized) ? SW_SHOWMINIMIZED
                                                                  : SW_SHOWNORMAL;
            }
            return false;
        case QEvent::Leave:
            if (widget == hWnd->widget)
                DeliverMessage(hWnd, WM_MOUSELEAVE, 0, 0);
            return false;
        case QEvent::ContextMenu: {
            auto* menuEvent = static_cast<QContextMenuEvent*>(event);
            // A menu asked for from the keyboard has no mouse position; Windows marks that with -1
            // for both coordinates.
            const QPoint global = menuEvent->reason() == QContextMenuEvent::Keyboard ? QPoint(-1, -1)
                                                                                      : menuEvent->globalPos();
            const bool native = DeliverInput(hWnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hWnd),
                                             MAKELPARAM(global.x(), global.y()));
            return !(native && IsControlWidget(hWnd));
        }
        case QEvent::Paint:
            // The filter runs before the widget paints, so colours the window answers are in place
            // for this very paint.
            if (widget == hWnd->widget && IsControlWidget(hWnd))
                AskControlColours(hWnd);
            return false;
        case QEvent::DragEnter:
        case QEvent::DragMove:
            return OnDragOver(hWnd, static_cast<QDropEvent*>(event));
        case QEvent::Drop:
            return OnDrop(hWnd, static_cast<QDropEvent*>(event));
        default:
            return false;
        }
    }

private:
    static bool OnMouse(HWND hWnd, QWidget* widget, QMouseEvent* event)
    {
        NoteModifiers(event->modifiers());
        NoteButtons(event->buttons());
        QWidget* client = hWnd->widget ? hWnd->widget : widget;
        // The event may have come to another widget of the window, so the position is taken again
        // through the screen and counts from the client area's corner.
        const QPoint local = client->mapFromGlobal(event->globalPosition().toPoint());
        const LPARAM position = MAKELPARAM(local.x(), local.y());
        UINT message = WM_MOUSEMOVE;
        // Found now because the messages below may destroy the window, and the final answer still
        // needs it.
        const bool control = IsControlWidget(hWnd);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            // A plain window whose class lacks CS_DBLCLKS gets a second WM_LBUTTONDOWN instead of
            // a double click. Controls and windows without a class get the double click.
            const bool dbl = event->type() == QEvent::MouseButtonDblClick &&
                             (!hWnd->windowClass || (hWnd->windowClass->style & CS_DBLCLKS) || control);
            switch (event->button()) {
            case Qt::LeftButton: message = dbl ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN; break;
            case Qt::RightButton: message = dbl ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN; break;
            case Qt::MiddleButton: message = dbl ? WM_MBUTTONDBLCLK : WM_MBUTTONDOWN; break;
            default: return false;
            }
            if (event->type() == QEvent::MouseButtonPress) {
                // Asked before the button message; the two answers that eat the click stop it from
                // reaching either the window or the widget.
                const LRESULT activate =
                    DeliverMessage(hWnd, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(TopLevelOf(hWnd)),
                                   MAKELPARAM(HTCLIENT, message));
                if (!IsLiveWindow(hWnd))
                    return true;
                if (activate == MA_ACTIVATEANDEAT || activate == MA_NOACTIVATEANDEAT)
                    return true;
            }
            break;
        }
        case QEvent::MouseButtonRelease:
            switch (event->button()) {
            case Qt::LeftButton: message = WM_LBUTTONUP; break;
            case Qt::RightButton: message = WM_RBUTTONUP; break;
            case Qt::MiddleButton: message = WM_MBUTTONUP; break;
            default: return false;
            }
            break;
        default:
            // While the mouse is captured the window is not asked to set the cursor.
            if (!GetCapture())
                DeliverMessage(hWnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
            if (!IsLiveWindow(hWnd))
                return true;
            break;
        }
        const bool native = DeliverInput(hWnd, message, MouseKeyFlags(event->buttons(), event->modifiers()), position);
        // Qt gets the event only if a control's default procedure was reached. For plain windows
        // the message is all there is.
        return !(native && control);
    }

    static bool OnWheel(HWND hWnd, QWheelEvent* event)
    {
        NoteModifiers(event->modifiers());
        const QPoint global = event->globalPosition().toPoint();
        // Qt counts eighths of a degree, and the usual notch of 15 degrees gives 120, the same as
        // a Windows wheel step, so no conversion is needed.
        const int delta = event->angleDelta().y();
        const bool native =
            DeliverInput(hWnd, WM_MOUSEWHEEL, MAKEWPARAM(MouseKeyFlags(event->buttons(), event->modifiers()), delta),
                         MAKELPARAM(global.x(), global.y()));
        return !(native && IsControlWidget(hWnd));
    }

    static bool OnKey(QWidget* widget, QKeyEvent* event)
    {
        // An open popup (a combo box's list, a menu) has its keys to itself.
        if (widget->window() && (widget->window()->windowFlags() & Qt::Popup) == Qt::Popup)
            return false;
        HWND hWnd = HwndOfWidget(widget);
        if (!IsLiveWindow(hWnd))
            return false;
        const bool press = event->type() == QEvent::KeyPress;
        NoteModifiers(event->modifiers());
        const UINT virtualKey = QtKeyToVirtualKey(event->key(), event->modifiers());
        if (virtualKey)
            SetKeyDown(virtualKey, press);
        const bool alt = (event->modifiers() & Qt::AltModifier) != 0;
        // True only if this very widget is mapped; hWnd above may have been found through one of
        // its parents.
        const bool ownWidget = WidgetWindows().value(widget) == hWnd;
        const UINT downMessage = alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
        const UINT upMessage = alt ? WM_SYSKEYUP : WM_KEYUP;
        // The low bits are a repeat count of 1. A held key adds bit 30 for having been down
        // before, and a release sets bits 30 and 31: 0x00000001, 0x40000001 and 0xC0000001.
        LPARAM lParam = 1;
        if (event->isAutoRepeat())
            lParam |= 0x40000000;
        if (!press)
            lParam |= static_cast<LPARAM>(0xC0000000u);

        if (virtualKey) {
            MSG msg{hWnd, press ? downMessage : upMessage, virtualKey, lParam, 0, POINT{0, 0}};
            CWinApp* app = AfxGetApp();
            // Accelerators and dialog keys get their chance before the window does, also when the
            // focus is in an unmapped inner widget. Without an application object the windows are
            // walked directly.
            const bool eaten = app ? app->PreTranslateMessage(&msg) : CWnd::WalkPreTranslateTree(nullptr, &msg);
            if (eaten)
                return true;
            if (!IsLiveWindow(hWnd))
                return true;
        }
        if (!ownWidget && !IsControlWidget(hWnd))
            return false; // a widget of the platform's own inside the window
        const bool control = IsControlWidget(hWnd);
        // A key without a virtual key code sends no key message but may still carry text, so it
        // goes on to the character step as if the default had been reached.
        bool native = true;
        if (virtualKey)
            native = DeliverInput(hWnd, press ? downMessage : upMessage, virtualKey, lParam);
        if (!IsLiveWindow(hWnd))
            return true;
        // A character follows only a press that the window did not keep for itself.
        if (press && native) {
            const QString text = event->text();
            // Control characters are left out: Enter, with the text 0x0D, and Ctrl combinations
            // bring no WM_CHAR.
            if (!text.isEmpty() && text.at(0).unicode() >= 0x20 && !(event->modifiers() & Qt::ControlModifier)) {
                const CString bytes = FromQString(text.left(1));
                // The cast by way of unsigned char keeps bytes above 0x7F positive: 0xE4 becomes
                // 228, not -28.
                const WPARAM ch = static_cast<unsigned char>(bytes.GetAt(0));
                WPARAM reached = ch;
                native = DeliverInput(hWnd, alt ? WM_SYSCHAR : WM_CHAR, ch, lParam, &reached);
                if (native && reached != ch && control && IsLiveWindow(hWnd)) {
                    // The window passed on another character: that one is typed.
                    const char translated[2] = {static_cast<char>(reached), '\0'};
                    QKeyEvent replacement(QEvent::KeyPress, 0, event->modifiers(), ToQString(translated));
                    g_synthetic = true;
                    QCoreApplication::sendEvent(widget, &replacement);
                    g_synthetic = false;
                    // The replacement has been typed, so the original event stops here, or both
                    // characters would appear.
                    return true;
                }
            }
        }
        return !(native && control);
    }

    static bool OnDragOver(HWND hWnd, QDropEvent* event)
    {
        // Asks the window under the mouse and then its parents, up to and including the first that
        // is not a child, for one that accepts files.
        for (HWND h = hWnd; IsLiveWindow(h); h = h->parent) {
            if (h->acceptsFiles && event->mimeData()->hasUrls()) {
                event->acceptProposedAction();
                return true;
            }
            if (!IsChild(h))
                break;
        }
        return false;
    }

    static bool OnDrop(HWND hWnd, QDropEvent* event)
    {
        for (HWND h = hWnd; IsLiveWindow(h); h = h->parent) {
            if (h->acceptsFiles && event->mimeData()->hasUrls()) {
                std::vector<CString> paths;
                for (const QUrl& url : event->mimeData()->urls()) {
                    // Addresses that are not local files are left out. If none remain, the drop is
                    // still accepted but no WM_DROPFILES is delivered.
                    if (url.isLocalFile())
                        paths.push_back(FromQString(url.toLocalFile()));
                }
                event->acceptProposedAction();
                if (!paths.empty())
                    DeliverMessage(h, WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDropHandle(paths)), 0);
                return true;
            }
            if (!IsChild(h))
                break;
        }
        return false;
    }

    static void OnClientResized(HWND hWnd)
    {
        const CSize size(hWnd->widget->width(), hWnd->widget->height());
        if (hWnd->outer) {
            hWnd->rect = ToCRect(hWnd->outer->geometry());
            // A maximised or minimised size must not replace the normal rectangle, to which
            // PeerShow returns when restoring.
            if (hWnd->showState == SW_SHOWNORMAL)
                hWnd->normalRect = hWnd->rect;
        }
        // The rectangle above is brought up to date in any case, but WM_SIZE is delivered only for
        // a client size that is new.
        if (size == hWnd->lastClientSize)
            return;
        // Stored before delivery, so a resize made by the WM_SIZE handler itself is compared with
        // this size and not the one before it.
        hWnd->lastClientSize = size;
        const UINT kind = hWnd->showState == SW_SHOWMAXIMIZED   ? SIZE_MAXIMIZED
                          : hWnd->showState == SW_SHOWMINIMIZED ? SIZE_MINIMIZED
                                                                : SIZE_RESTORED;
        DeliverMessage(hWnd, WM_SIZE, kind, MAKELPARAM(size.cx, size.cy));
    }

    // Records the new place in the handle; no message is delivered for it.
    static void OnMoved(HWND hWnd)
    {
        hWnd->rect = ToCRect(hWnd->outer->geometry());
        if (hWnd->showState == SW_SHOWNORMAL)
            hWnd->normalRect = hWnd->rect;
    }
};

void InstallBridge()
{
    // PeerCreate calls this for each window that gets widgets, but one filter on the application
    // covers them all, including those made later. The application is its parent and deletes it.
    if (g_bridge || !QCoreApplication::instance())
        return;
    g_bridge = new EventBridge;
    g_bridge->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(g_bridge);
}

} // namespace

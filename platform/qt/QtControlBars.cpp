// Control bars on the screen: the status bar is a Qt status bar with a
// label per pane, a tool bar a Qt tool bar with an action per button, and
// any other bar of a frame lives in a Qt dock widget of the frame's main
// window.
#include "platform/window/ControlBarPeer.h"

#include "platform/window/CWnd.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWindow.h"
#include "platform/app/Resources.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowPeer.h"

#include <QAction>
#include <QDockWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

using namespace vkalo::qt;

namespace vkalo::qt {
namespace {

class StatusBarWidget : public QStatusBar {
public:
    explicit StatusBarWidget(QWidget* parent) : QStatusBar(parent) { setSizeGripEnabled(true); }
    std::vector<QLabel*> labels;
};

// A tool bar button tells the frame's status bar its command's text while
// the mouse is over it.
class FlyByFilter : public QObject {
public:
    FlyByFilter(HWND bar, UINT id, QObject* parent) : QObject(parent), m_bar(bar), m_id(id) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (!IsWindow(m_bar) || (event->type() != QEvent::Enter && event->type() != QEvent::Leave))
            return false;
        HWND frame = m_bar->parent;
        while (IsWindow(frame) && frame->windowClass && frame->windowClass->kind != WidgetKind::Frame &&
               frame->windowClass->kind != WidgetKind::MDIFrame)
            frame = frame->parent;
        if (!IsWindow(frame))
            return false;
        ::SendMessage(frame, WM_SETMESSAGESTRING, event->type() == QEvent::Enter ? m_id : AFX_IDS_IDLEMESSAGE, 0);
        return false;
    }

private:
    HWND m_bar;
    UINT m_id;
};

class ToolBarWidget : public QToolBar {
public:
    explicit ToolBarWidget(QWidget* parent) : QToolBar(parent)
    {
        setMovable(false);
        setFloatable(false);
    }
    std::vector<QAction*> actions; // one per button, null for a gap
};

QMainWindow* MainWindowOf(HWND frame)
{
    return IsLiveWindow(frame) ? qobject_cast<QMainWindow*>(frame->mainWindow) : nullptr;
}

Qt::DockWidgetArea DockArea(UINT side)
{
    switch (side) {
    case AFX_IDW_DOCKBAR_BOTTOM: return Qt::BottomDockWidgetArea;
    case AFX_IDW_DOCKBAR_LEFT: return Qt::LeftDockWidgetArea;
    case AFX_IDW_DOCKBAR_RIGHT: return Qt::RightDockWidgetArea;
    default: return Qt::TopDockWidgetArea;
    }
}

Qt::ToolBarArea ToolBarArea(UINT side)
{
    switch (side) {
    case AFX_IDW_DOCKBAR_BOTTOM: return Qt::BottomToolBarArea;
    case AFX_IDW_DOCKBAR_LEFT: return Qt::LeftToolBarArea;
    case AFX_IDW_DOCKBAR_RIGHT: return Qt::RightToolBarArea;
    default: return Qt::TopToolBarArea;
    }
}

// Whether a tool bar other than the given one is docked at the side.
bool HasToolBarIn(QMainWindow* main, Qt::ToolBarArea area, const QToolBar* except)
{
    for (QToolBar* other : main->findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other != except && !other->isFloating() && main->toolBarArea(other) == area)
            return true;
    }
    return false;
}

QString BarName(HWND bar)
{
    return QStringLiteral("bar%1").arg(bar->id);
}

// The image of a button from the strip: light grey is the background.
QIcon ButtonIcon(const QImage& strip, int index, CSize size)
{
    if (strip.isNull() || index < 0 || (index + 1) * size.cx > strip.width())
        return QIcon();
    QImage image = strip.copy(index * size.cx, 0, size.cx, std::min<int>(size.cy, strip.height()))
                       .convertToFormat(QImage::Format_ARGB32);
    const QRgb background = qRgb(192, 192, 192);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & 0xFFFFFF) == (background & 0xFFFFFF))
                line[x] = 0;
        }
    }
    return QIcon(QPixmap::fromImage(image));
}

} // namespace
} // namespace vkalo::qt

namespace vkalo::peer {

QWidget* CreateStatusBarWidget(HWND, QWidget* parent)
{
    return new StatusBarWidget(parent);
}

QWidget* CreateToolBarWidget(HWND, QWidget* parent)
{
    return new ToolBarWidget(parent);
}

int PeerTextWidth(HWND hWnd, LPCTSTR text)
{
    QWidget* widget = QtWidgetOf(hWnd);
    const QFontMetrics metrics = widget ? widget->fontMetrics() : QFontMetrics(QFont());
    return metrics.horizontalAdvance(ToQString(text));
}

void PeerSetStatusPanes(HWND bar, const std::vector<CStatusBar::Pane>& panes)
{
    auto* status = dynamic_cast<StatusBarWidget*>(QtWidgetOf(bar));
    if (!status)
        return;
    if (status->labels.size() != panes.size()) {
        for (QLabel* label : status->labels) {
            status->removeWidget(label);
            delete label;
        }
        status->labels.clear();
        for (std::size_t i = 0; i < panes.size(); ++i) {
            auto* label = new QLabel(status);
            label->setContentsMargins(4, 0, 4, 0);
            if (panes[i].style & SBPS_STRETCH)
                status->addWidget(label, 1);
            else
                status->addPermanentWidget(label);
            status->labels.push_back(label);
        }
    }
    for (std::size_t i = 0; i < panes.size(); ++i) {
        QLabel* label = status->labels[i];
        const CStatusBar::Pane& pane = panes[i];
        const bool disabled = (pane.style & SBPS_DISABLED) != 0;
        label->setText(disabled ? QString() : ToQString(pane.text));
        if (pane.style & SBPS_NOBORDERS)
            label->setFrameStyle(QFrame::NoFrame);
        else
            label->setFrameStyle(QFrame::Panel | ((pane.style & SBPS_POPOUT) ? QFrame::Raised : QFrame::Sunken));
        if (!(pane.style & SBPS_STRETCH) && pane.width > 0)
            label->setFixedWidth(pane.width + 12);
    }
}

CRect PeerStatusPaneRect(HWND bar, int index)
{
    auto* status = dynamic_cast<StatusBarWidget*>(QtWidgetOf(bar));
    if (!status || index < 0 || index >= static_cast<int>(status->labels.size()))
        return CRect();
    const QRect rect = status->labels[static_cast<std::size_t>(index)]->geometry();
    return CRect(rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height());
}

void PeerSetToolButtons(HWND bar, const std::vector<CToolBar::Button>& buttons, UINT bitmapId, CSize imageSize)
{
    auto* toolBar = dynamic_cast<ToolBarWidget*>(QtWidgetOf(bar));
    if (!toolBar)
        return;
    toolBar->clear();
    toolBar->actions.clear();
    if (buttons.empty())
        return; // nothing to show: the images are not read
    QImage strip;
    std::size_t size = 0;
    if (const unsigned char* bytes = bitmapId ? FindBitmapResource(bitmapId, &size) : nullptr)
        strip = QImage::fromData(bytes, static_cast<int>(size));
    toolBar->setIconSize(QSize(imageSize.cx, imageSize.cy));
    toolBar->setToolButtonStyle(strip.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
    const std::uint64_t serial = bar->serial;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const CToolBar::Button& button = buttons[i];
        if (button.style & TBBS_SEPARATOR) {
            toolBar->addSeparator();
            toolBar->actions.push_back(nullptr);
            continue;
        }
        // The tool tip is the second line of the command's text.
        const CString tip = LoadStringLine(button.id, 1);
        const CString label = !button.text.IsEmpty() ? button.text : !tip.IsEmpty() ? tip : LoadStringLine(button.id, 0);
        QAction* action = toolBar->addAction(ButtonIcon(strip, button.image, imageSize), ToQString(label));
        action->setToolTip(ToQString(tip.IsEmpty() ? label : tip));
        action->setData(button.id);
        action->setEnabled(!(button.style & TBBS_DISABLED));
        action->setCheckable((button.style & TBBS_CHECKBOX) != 0);
        action->setChecked((button.style & TBBS_CHECKED) != 0);
        const UINT id = button.id;
        QObject::connect(action, &QAction::triggered, action, [bar, serial, id]() {
            if (!IsSameLiveWindow(bar, serial))
                return;
            // The command goes to the bar's frame, through the update check.
            HWND target = bar->owner ? bar->owner : bar->parent;
            while (IsWindow(target) && target->windowClass && target->windowClass->kind != WidgetKind::Frame &&
                   target->windowClass->kind != WidgetKind::MDIFrame && target->parent)
                target = target->parent;
            if (IsWindow(target))
                ::SendMessage(target, WM_COMMAND, MAKEWPARAM(id, 0), 0);
        });
        if (QWidget* buttonWidget = toolBar->widgetForAction(action))
            buttonWidget->installEventFilter(new FlyByFilter(bar, id, buttonWidget));
        toolBar->actions.push_back(action);
    }
}

void PeerSetToolButtonState(HWND bar, int index, UINT style, bool enabled)
{
    auto* toolBar = dynamic_cast<ToolBarWidget*>(QtWidgetOf(bar));
    if (!toolBar || index < 0 || index >= static_cast<int>(toolBar->actions.size()))
        return;
    QAction* action = toolBar->actions[static_cast<std::size_t>(index)];
    if (!action)
        return;
    action->setEnabled(enabled);
    action->setCheckable((style & TBBS_CHECKBOX) != 0);
    action->setChecked((style & TBBS_CHECKED) != 0);
}

CRect PeerToolButtonRect(HWND bar, int index)
{
    auto* toolBar = dynamic_cast<ToolBarWidget*>(QtWidgetOf(bar));
    if (!toolBar || index < 0 || index >= static_cast<int>(toolBar->actions.size()))
        return CRect();
    QAction* action = toolBar->actions[static_cast<std::size_t>(index)];
    QWidget* widget = action ? toolBar->widgetForAction(action) : nullptr;
    // A button pushed into the overflow menu is not on the bar.
    if (!widget || widget->isHidden())
        return CRect();
    const QRect rect = widget->geometry();
    return CRect(rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height());
}

void PeerPlaceBar(HWND frame, HWND bar, UINT side, bool dockable, CSize size, bool newRow)
{
    QMainWindow* main = MainWindowOf(frame);
    if (!main || !IsLiveWindow(bar) || !bar->widget)
        return;
    const bool visible = (bar->style & WS_VISIBLE) != 0;
    if (auto* status = dynamic_cast<StatusBarWidget*>(bar->widget)) {
        main->setStatusBar(status);
        bar->outer = status;
    } else if (auto* toolBar = dynamic_cast<ToolBarWidget*>(bar->widget)) {
        toolBar->setObjectName(BarName(bar));
        toolBar->setMovable(dockable);
        toolBar->setFloatable(dockable);
        toolBar->setWindowTitle(ToQString(bar->text));
        // A bar docked without a place of its own starts a new row below the
        // bars already on that side: side by side, the later bar would hide
        // its last buttons behind the overflow button on a common screen. A
        // bar placed at its making, or docked at a place given, joins the
        // row; one already at the side keeps its place then.
        const Qt::ToolBarArea area = ToolBarArea(side);
        const bool placed = main->toolBarArea(toolBar) == area;
        if (!placed || newRow) {
            if (placed)
                main->removeToolBar(toolBar);
            if (newRow && HasToolBarIn(main, area, toolBar))
                main->addToolBarBreak(area);
            main->addToolBar(area, toolBar);
            if (placed && visible)
                toolBar->show();
        }
        bar->outer = toolBar;
    } else {
        // Any other bar: a dock widget, with a title bar only when it docks.
        auto* dock = qobject_cast<QDockWidget*>(bar->outer);
        if (!dock) {
            dock = new QDockWidget(main);
            dock->setObjectName(BarName(bar));
            dock->setWidget(bar->outer);
            bar->outer = dock;
            MapWidgetToWindow(dock, bar);
        }
        dock->setWindowTitle(ToQString(bar->text));
        if (dockable) {
            dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable |
                              QDockWidget::DockWidgetClosable);
            dock->setTitleBarWidget(nullptr);
        } else {
            dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
            if (!dock->titleBarWidget())
                dock->setTitleBarWidget(new QWidget(dock));
        }
        const Qt::DockWidgetArea area = DockArea(side);
        main->addDockWidget(area, dock);
        const bool horizontal = area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea;
        // The thickness holds for what the dock shows: a plain window's box
        // with its client area, which has no size of its own to offer.
        QWidget* content = dock->widget() ? dock->widget() : bar->widget;
        if (horizontal && size.cy > 0 && !dockable) {
            content->setFixedHeight(size.cy);
            content->setMinimumWidth(1);
        } else if (!horizontal && size.cx > 0 && !dockable) {
            content->setFixedWidth(size.cx);
            content->setMinimumHeight(1);
        }
        if (dockable && size.cx > 0 && size.cx < 4000 && size.cy > 0 && size.cy < 4000)
            main->resizeDocks({dock}, {horizontal ? size.cy : size.cx}, horizontal ? Qt::Vertical : Qt::Horizontal);
    }
    bar->outer->setVisible(visible);
}

void PeerFloatBar(HWND, HWND bar, CPoint point)
{
    if (!IsLiveWindow(bar))
        return;
    if (auto* dock = qobject_cast<QDockWidget*>(bar->outer)) {
        dock->setFloating(true);
        dock->move(point.x, point.y);
    }
}

bool PeerIsBarFloating(HWND bar)
{
    if (!IsLiveWindow(bar))
        return false;
    if (auto* dock = qobject_cast<QDockWidget*>(bar->outer))
        return dock->isFloating();
    if (auto* toolBar = qobject_cast<QToolBar*>(bar->outer))
        return toolBar->isFloating();
    return false;
}

CString PeerSaveBarState(HWND frame)
{
    QMainWindow* main = MainWindowOf(frame);
    if (!main)
        return CString();
    return CString(main->saveState().toHex().toStdString());
}

bool PeerLoadBarState(HWND frame, const CString& state)
{
    QMainWindow* main = MainWindowOf(frame);
    if (!main || state.IsEmpty())
        return false;
    if (!main->restoreState(QByteArray::fromHex(QByteArray(state.c_str()))))
        return false;
    // A bar the state hides or shows is hidden or shown as a window too.
    for (HWND child : frame->children) {
        if (!IsLiveWindow(child) || !(qobject_cast<QToolBar*>(child->outer) || qobject_cast<QDockWidget*>(child->outer)))
            continue;
        if (child->outer->isHidden())
            child->style &= ~WS_VISIBLE;
        else
            child->style |= WS_VISIBLE;
    }
    return true;
}

} // namespace vkalo::peer

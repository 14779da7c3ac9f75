// Dragging with Qt's drag: the program's data leave as MIME data, and the
// windows with a drop target hear the drag events of their widget (the
// viewport of a scrolled one) as the target's calls.
#include "platform/qt/QtDragDrop.h"

#include "platform/base/COleDataObject.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWindow.h"
#include "platform/window/COleDropTarget.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowPeer.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QUrl>
#include <QWidget>

using namespace vkalo::qt;

namespace vkalo::qt {
namespace {

// Must equal the prefix ProgramMimeType writes, or ContentsOf would pass over the program's own
// formats.
const QString kProgramPrefix = QStringLiteral("application/x-vkalo-");

// Translates a whole set of effects, bit by bit; ActionOf, by contrast, picks a single action.
Qt::DropActions ActionsOf(DROPEFFECT effects)
{
    Qt::DropActions actions;
    if (effects & DROPEFFECT_COPY)
        actions |= Qt::CopyAction;
    if (effects & DROPEFFECT_MOVE)
        actions |= Qt::MoveAction;
    if (effects & DROPEFFECT_LINK)
        actions |= Qt::LinkAction;
    return actions;
}

// An action without a counterpart, such as Qt::IgnoreAction after a cancelled drag, counts as no
// effect.
DROPEFFECT EffectOf(Qt::DropAction action)
{
    switch (action) {
    case Qt::CopyAction: return DROPEFFECT_COPY;
    case Qt::MoveAction: return DROPEFFECT_MOVE;
    case Qt::LinkAction: return DROPEFFECT_LINK;
    default: return DROPEFFECT_NONE;
    }
}

// When several bits are set the first match wins, in the order copy, move, link: DROPEFFECT_COPY |
// DROPEFFECT_MOVE gives Qt::CopyAction.
Qt::DropAction ActionOf(DROPEFFECT effect)
{
    if (effect & DROPEFFECT_COPY)
        return Qt::CopyAction;
    if (effect & DROPEFFECT_MOVE)
        return Qt::MoveAction;
    if (effect & DROPEFFECT_LINK)
        return Qt::LinkAction;
    return Qt::IgnoreAction;
}

class CScreenDrag : public IDragDropService {
public:
    // Returns only when the drag is over, with the effect the target chose, or DROPEFFECT_NONE if
    // it was cancelled or no widget could serve as its source.
    DROPEFFECT DoDragDrop(const ClipboardContents& contents, DROPEFFECT allowed) override
    {
        // The drag starts where the mouse holds it.
        QWidget* source = QWidget::mouseGrabber();
        if (!source)
            source = QApplication::widgetAt(QCursor::pos());
        if (!source)
            source = QApplication::activeWindow();
        if (!source)
            return DROPEFFECT_NONE;
        // Made with new and not deleted here: Qt disposes of the drag object once the drag has
        // ended, and the drag in turn owns its MIME data.
        auto* drag = new QDrag(source);
        drag->setMimeData(MimeDataOf(contents).release());
        const Qt::DropActions actions = ActionsOf(allowed);
        const Qt::DropAction done = drag->exec(actions, actions & Qt::CopyAction ? Qt::CopyAction : Qt::MoveAction);
        // The mask keeps an effect the caller did not allow from being reported: a move when only
        // copying is allowed comes back as DROPEFFECT_NONE.
        return EffectOf(done) & allowed;
    }
};

// The drag events of a window's widget for its drop target.
class DropFilter : public QObject {
public:
    // The filter is a child of the widget it watches and goes with it. The target is only pointed
    // to, so it must live until it is replaced or taken away through PeerSetDropTarget.
    DropFilter(HWND hWnd, COleDropTarget* target, QObject* parent) : QObject(parent), m_hWnd(hWnd), m_target(target)
    {
    }

    // Returning false lets the event go on to the widget; true ends it here, since the target has
    // answered.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::DragLeave &&
            type != QEvent::Drop)
            return false;
        if (!IsLiveWindow(m_hWnd) || !m_hWnd->wnd)
            return false;
        CWnd* wnd = m_hWnd->wnd;
        // Handled before the cast below, because a leave event is no QDropEvent and carries
        // neither data nor a position. Enter and move events do derive from QDropEvent.
        if (type == QEvent::DragLeave) {
            m_target->OnDragLeave(wnd);
            return true;
        }
        auto* drop = static_cast<QDropEvent*>(event);
        // The data object is built afresh for every event and lasts only for the call, so a target
        // must not keep its address.
        COleDataObject data;
        data.AttachContents(ContentsOf(drop->mimeData()));
        // The point in the window's client area.
        const QPoint at = static_cast<QWidget*>(watched)->mapTo(m_hWnd->widget, drop->position().toPoint());
        const CPoint point(at.x(), at.y());
        if (type == QEvent::Drop) {
            // Read before acceptProposedAction, which changes the event's drop action. The effect
            // passed to the target is thus the one reported back to the source.
            const DROPEFFECT chosen = EffectOf(drop->dropAction());
            if (m_target->OnDrop(wnd, &data, chosen, point)) {
                drop->acceptProposedAction();
                drop->setDropAction(ActionOf(chosen));
                drop->accept();
            } else {
                drop->ignore();
            }
            return true;
        }
        const DROPEFFECT effect = type == QEvent::DragEnter ? m_target->OnDragEnter(wnd, &data, 0, point)
                                                            : m_target->OnDragOver(wnd, &data, 0, point);
        // The target's effect counts only if the source offers that action. If the target answers
        // move and the source offers just copy, the event is ignored and no drop can follow at
        // this point.
        if (effect != DROPEFFECT_NONE && (drop->possibleActions() & ActionOf(effect))) {
            drop->setDropAction(ActionOf(effect));
            drop->accept();
        } else {
            drop->ignore();
        }
        return true;
    }

private:
    HWND m_hWnd;
    COleDropTarget* m_target;
};

// The widget that gets the window's drag events.
QWidget* DropWidgetOf(HWND hWnd)
{
    // Qt delivers the drag events of a scroll area to its viewport, so the filter must sit there.
    // The event filter then maps the point from the viewport back to the window's widget.
    if (auto* scrolled = qobject_cast<QAbstractScrollArea*>(hWnd->widget))
        return scrolled->viewport();
    return hWnd->widget;
}

} // namespace

// Carries the text and the program's own formats; an image in the contents is not taken along.
std::unique_ptr<QMimeData> MimeDataOf(const ClipboardContents& contents)
{
    auto mime = std::make_unique<QMimeData>();
    if (contents.hasText)
        mime->setText(QString::fromStdString(contents.text));
    for (const auto& [name, bytes] : contents.data)
        mime->setData(ProgramMimeType(name), QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return mime;
}

// The reverse of MimeDataOf. Formats of other programs are skipped, apart from text, and null data
// give empty contents.
ClipboardContents ContentsOf(const QMimeData* data)
{
    ClipboardContents contents;
    if (!data)
        return contents;
    if (data->hasText()) {
        contents.hasText = true;
        contents.text = data->text().toStdString();
    }
    for (const QString& format : data->formats()) {
        if (!format.startsWith(kProgramPrefix))
            continue;
        // Cuts off the prefix and decodes the rest: "application/x-vkalo-My%20Format" gives back
        // "My Format".
        const QString name = QUrl::fromPercentEncoding(format.mid(kProgramPrefix.size()).toLatin1());
        const QByteArray bytes = data->data(format);
        contents.data.emplace_back(FromQString(name), std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
    }
    return contents;
}

void InstallDesktopDragDrop()
{
    // Static, because the service is registered by its address and must outlive this call.
    static CScreenDrag drag;
    SetDragDropService(&drag);
}

} // namespace vkalo::qt

namespace vkalo::peer {

// Sets, replaces or, with a null target, removes the window's drop target.
void PeerSetDropTarget(HWND hWnd, COleDropTarget* target)
{
    if (!IsLiveWindow(hWnd) || !hWnd->widget)
        return;
    QWidget* widget = DropWidgetOf(hWnd);
    // Any earlier filter goes first, so that a widget has at most one and a drop is not reported
    // to an old target as well. Only direct children are searched, which leaves the filters of
    // child windows in place.
    for (auto* filter : widget->findChildren<DropFilter*>(Qt::FindDirectChildrenOnly)) {
        widget->removeEventFilter(filter);
        delete filter;
    }
    // Without this flag Qt sends the widget no drag events, and the filter would hear nothing.
    widget->setAcceptDrops(target != nullptr);
    if (target)
        widget->installEventFilter(new DropFilter(hWnd, target, widget));
}

} // namespace vkalo::peer

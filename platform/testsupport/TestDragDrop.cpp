// The drags of the test programs: each drag the program starts is kept, and
// carried to the window and point the test named before, where the widget
// hears the drag enter, move and drop as from the screen's drag.
#include "platform/testsupport/WindowsTestSupport.h"

#include "platform/qt/QtDragDrop.h"
#include "platform/qt/QtWindow.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

using namespace vkalo::qt;

namespace {

// Several effects may be set at once, and each adds its action; other bits are dropped.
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

// A drop ends in a single action, so this is a choice, not a set of flags. Any other action, such
// as Qt::IgnoreAction, means no effect.
DROPEFFECT EffectOf(Qt::DropAction action)
{
    switch (action) {
    case Qt::CopyAction: return DROPEFFECT_COPY;
    case Qt::MoveAction: return DROPEFFECT_MOVE;
    case Qt::LinkAction: return DROPEFFECT_LINK;
    default: return DROPEFFECT_NONE;
    }
}

} // namespace

void CTestDragDrops::Reset()
{
    m_drags.clear();
    m_hasDrop = false;
}

// Names the target for the next drag only. A second call before that drag replaces the first.
void CTestDragDrops::DropAt(HWND window, POINT point)
{
    m_dropWindow = window;
    m_dropPoint = point;
    m_hasDrop = true;
}

DROPEFFECT CTestDragDrops::DoDragDrop(const ClipboardContents& contents, DROPEFFECT allowed)
{
    Drag drag;
    drag.contents = contents;
    drag.allowed = allowed;
    if (m_hasDrop) {
        // The target is used up before the drag is carried, so a drag started by a handler on the
        // way is only recorded and not carried to the same place.
        m_hasDrop = false;
        Carry(drag);
    }
    m_drags.push_back(drag);
    return drag.done;
}

void CTestDragDrops::Carry(Drag& drag)
{
    QWidget* widget = QtWidgetOf(m_dropWindow);
    // A scroll area hears drags on its viewport, not on its frame.
    if (auto* scrolled = qobject_cast<QAbstractScrollArea*>(widget))
        widget = scrolled->viewport();
    if (!widget)
        return;
    // The events hold only a plain pointer to this data, so it must live until the last one is
    // sent.
    const std::unique_ptr<QMimeData> data = MimeDataOf(drag.contents);
    // The point is given in the window's own widget and goes by way of the top-level window to the
    // widget that hears the drag. With a viewport at (20, 10), the point (50, 40) becomes (30,
    // 30).
    const QPoint at = QtWidgetOf(m_dropWindow)->mapTo(widget->window(), QPoint(m_dropPoint.x, m_dropPoint.y));
    const QPoint local = widget->mapFrom(widget->window(), at);
    const Qt::DropActions actions = ActionsOf(drag.allowed);
    QDragEnterEvent enter(local, actions, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &enter);
    drag.entered = enter.isAccepted() ? EffectOf(enter.dropAction()) : DROPEFFECT_NONE;
    if (drag.entered == DROPEFFECT_NONE) {
        // The screen shows the no-drop cursor; the user lets go there.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(widget, &leave);
        return;
    }
    QDragMoveEvent move(local, actions, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
    if (!move.isAccepted())
        return;
    QDropEvent drop(local, actions, data.get(), Qt::LeftButton, Qt::NoModifier);
    // The drop starts from the action the move settled on, which the widget can still change
    // before the effect is read.
    drop.setDropAction(move.dropAction());
    QCoreApplication::sendEvent(widget, &drop);
    drag.done = drop.isAccepted() ? EffectOf(drop.dropAction()) : DROPEFFECT_NONE;
}

CTestDragDrops& TestDragDrops()
{
    // One object serves the whole process, so recorded drags and an unused target last from test
    // to test until Reset.
    static CTestDragDrops drags;
    return drags;
}

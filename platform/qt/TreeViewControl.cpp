// The "SysTreeView32" control: items with text, images from image lists,
// a state image, a data value and children, on a Qt tree widget. The
// parent is asked before the selection moves (TVN_SELCHANGING, which may
// refuse) and before a branch opens or closes (TVN_ITEMEXPANDING), and is
// told of the rest: selection changed, keys, clicks, drags, label editing
// and each deleted item.
#include "platform/gdi/CImageList.h"
#include "platform/dialog/CommonControls.h"
#include "platform/qt/ControlSupport.h"
#include "platform/dialog/CEdit.h"
#include "platform/window/CWnd.h"
#include "platform/qt/ImageListPeer.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWindow.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <cstring>
#include <unordered_set>

using namespace vkalo::qt;

namespace vkalo::qt {
namespace {

// Carries the Win32 values a Qt item has no place for. TVM_INSERTITEM makes the tree's items as
// this type, which is what lets the casts from QTreeWidgetItem elsewhere hold.
class TreeItem : public QTreeWidgetItem {
public:
    LPARAM lParam = 0;
    int image = 0;
    int selectedImage = 0;
    // Kept without TVIS_SELECTED and TVIS_EXPANDED: ApplyItem strips them and Describe reads them
    // from the widget, so they can not go stale here.
    UINT state = 0;
    int children = 0; // cChildren: 1 shows a button before the children exist
};

// A handle is the item's own address. Null stays null, and nothing is read from the item, so even
// a pointer to a deleted item may be turned into a handle and tested with IsLive.
HTREEITEM HandleOf(QTreeWidgetItem* item)
{
    return reinterpret_cast<HTREEITEM>(static_cast<TreeItem*>(item));
}

class TreeWidget;

// Selection moves only when the parent lets it.
class TreeSelectionModel : public QItemSelectionModel {
public:
    TreeSelectionModel(QAbstractItemModel* model, TreeWidget* tree) : QItemSelectionModel(model), m_tree(tree) {}
    void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override;
    void select(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override;
    void select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) override;

private:
    TreeWidget* m_tree;
};

// Label editing asks the parent before and after.
class LabelDelegate : public QStyledItemDelegate {
public:
    explicit LabelDelegate(TreeWidget* tree);
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    TreeWidget* m_tree;
};

// Joins Qt's tree to the parent's notices. Mouse and key input that moves the selection goes
// through Qt to TreeSelectionModel, which asks, and then to OnCurrentChanged, which tells; the
// control's own moves use SelectWithConsent and ExpandWithConsent. A notice may make the parent
// delete items or destroy the window, so code that goes on after one checks IsWindow and IsLive
// before it touches either again.
class TreeWidget : public QTreeWidget {
public:
    TreeWidget(HWND hWnd, QWidget* parent) : QTreeWidget(parent), hWnd(hWnd)
    {
        setHeaderHidden(true);
        setColumnCount(1);
        setExpandsOnDoubleClick(false);
        setContextMenuPolicy(Qt::NoContextMenu);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setIconSize(QSize(16, 16));
        setUniformRowHeights(true);
        setItemDelegate(new LabelDelegate(this));
        // Qt does not delete a selection model that is replaced, so the old one is deleted here,
        // once the view has let go of it. The connection below must come after the exchange, or it
        // would listen to the deleted model.
        QItemSelectionModel* old = selectionModel();
        setSelectionModel(new TreeSelectionModel(model(), this));
        delete old;
        QObject::connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
                         [this](const QModelIndex& current, const QModelIndex& previous) {
                             OnCurrentChanged(itemFromIndex(current), itemFromIndex(previous));
                         });
        // On Enter or loss of focus the delegate commits first, and setModelData has then already
        // ended the edit. Escape closes with RevertModelCache and no commit, so editing is still
        // set and the parent is told of the cancel here.
        QObject::connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
                         [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                             if (hint == QAbstractItemDelegate::RevertModelCache && editing)
                                 EndLabelEdit(nullptr);
                             editing = nullptr;
                             DropEditWindow();
                         });
        RefreshStyle();
    }

    HWND hWnd;
    HIMAGELIST normalImages = nullptr;
    HIMAGELIST stateImages = nullptr;
    // True while the control itself changes the tree: TreeSelectionModel then lets moves through
    // unasked and OnCurrentChanged stays silent. It is a flag and not a count, so a block nested
    // in another would clear it for the outer one too early; notices are sent outside such blocks.
    bool programmatic = false;
    // The cause reported with a selection move that Qt's own handlers make. The mouse and key
    // handlers set it around the call to the base class and put TVC_UNKNOWN back after it.
    UINT action = TVC_UNKNOWN;
    TreeItem* dropHighlight = nullptr;
    // The item whose label edit has still to be reported; null once EndLabelEdit has taken it,
    // which keeps one edit from being reported twice.
    TreeItem* editing = nullptr;
    HWND editWindow = nullptr;
    // The items that exist now. An item enters before it is put in the tree and leaves just before
    // it is deleted, so a handle can be checked by its address alone, without reading memory that
    // may be gone. TVM_GETCOUNT answers its size, which counts the items of closed branches too.
    std::unordered_set<TreeItem*> live;

    bool IsLive(HTREEITEM handle) const
    {
        return handle && live.count(reinterpret_cast<TreeItem*>(handle)) != 0;
    }
    // Messages turn their handles into items here; null, TVI_ROOT and the handle of a deleted item
    // all give null.
    TreeItem* Item(HTREEITEM handle) const { return IsLive(handle) ? reinterpret_cast<TreeItem*>(handle) : nullptr; }
    TreeItem* Current() const { return static_cast<TreeItem*>(currentItem()); }

    void RefreshStyle()
    {
        setRootIsDecorated((hWnd->style & TVS_LINESATROOT) != 0);
        setItemsExpandable(true);
        if (!(hWnd->style & (WS_BORDER)) && !(hWnd->exStyle & WS_EX_CLIENTEDGE))
            setFrameStyle(QFrame::NoFrame);
    }

    // The icon of an item: its state image (check boxes) and its image.
    void RefreshIcon(TreeItem* item)
    {
        int cx = 16;
        int cy = 16;
        ImageList_GetIconSize(normalImages, &cx, &cy);
        // The state image's number lies in bits 12 to 15: a state of 0x2000 gives image 2. Number
        // 0 means the item has no state image.
        const int stateIndex = static_cast<int>((item->state & TVIS_STATEIMAGEMASK) >> 12);
        const QPixmap state = stateIndex > 0 ? ImageListPixmap(stateImages, stateIndex) : QPixmap();
        // The picture depends on which item is current, so after a selection move both the item
        // left and the item reached need a refresh, and only once the move is done.
        const bool selected = item == Current();
        const QPixmap normal = ImageListPixmap(normalImages, selected ? item->selectedImage : item->image);
        // With a state list set, its column is kept even for an item without a state image, so
        // that the pictures of all rows line up. With both lists and images 16 wide the icon is 32
        // wide, the normal image starting at 16.
        const int stateWidth = stateImages ? cx : 0;
        const int width = stateWidth + (normalImages ? cx : 0);
        if (width == 0) {
            item->setIcon(0, QIcon());
            return;
        }
        // The icon size belongs to the whole view, and Qt shrinks a wider icon to fit it; it has
        // to grow to the joined width before the icon is set.
        setIconSize(QSize(width, cy));
        QPixmap icon(width, cy);
        icon.fill(Qt::transparent);
        QPainter painter(&icon);
        if (!state.isNull())
            painter.drawPixmap(0, 0, state);
        if (!normal.isNull())
            painter.drawPixmap(stateWidth, 0, normal);
        painter.end();
        item->setIcon(0, QIcon(icon));
    }

    void RefreshIcons()
    {
        for (TreeItem* item : live)
            RefreshIcon(item);
    }

    // An item that declares children but has none yet shows a button, so that the user can open it
    // and the parent can add them. Once real children exist Qt's usual rule takes over. The result
    // depends on childCount, so inserting or deleting a child runs this again for its parent.
    void RefreshChildIndicator(TreeItem* item)
    {
        item->setChildIndicatorPolicy(item->children > 0 && item->childCount() == 0
                                          ? QTreeWidgetItem::ShowIndicator
                                          : QTreeWidgetItem::DontShowIndicatorWhenChildless);
    }

    // The item as the notices carry it, with the open and selected bits read from the widget at
    // this moment. An item with no stored bits that is open and current gives TVIS_EXPANDED and
    // TVIS_SELECTED together, 0x22. A null item gives zeroes and a null handle, as when nothing
    // was selected before. The text is not included.
    TVITEM Describe(TreeItem* item) const
    {
        TVITEM tv{};
        tv.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_STATE | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
        tv.hItem = item ? HandleOf(item) : nullptr;
        if (item) {
            tv.lParam = item->lParam;
            tv.state = item->state | (item->isExpanded() ? TVIS_EXPANDED : 0) | (item == Current() ? TVIS_SELECTED : 0);
            tv.iImage = item->image;
            tv.iSelectedImage = item->selectedImage;
        }
        return tv;
    }

    // Answers what the parent returned; for the asking notices anything but 0 is a refusal. Both
    // items are read before the parent is called, so they must exist on entry, but they need not
    // exist any more on return. The point is the mouse position in the viewport's coordinates at
    // the time of sending, not that of the event.
    LRESULT SendTreeNotify(UINT code, UINT how, TreeItem* oldItem, TreeItem* newItem)
    {
        NMTREEVIEW notify{};
        notify.action = how;
        notify.itemOld = Describe(oldItem);
        notify.itemNew = Describe(newItem);
        const QPoint pos = viewport()->mapFromGlobal(QCursor::pos());
        notify.ptDrag = POINT{pos.x(), pos.y()};
        return NotifyParent(hWnd, &notify.hdr, code);
    }

    // Moves the selection with the parent's consent; answers whether it moved.
    bool SelectWithConsent(TreeItem* target, UINT how)
    {
        TreeItem* old = Current();
        // Choosing the current item again counts as success and sends no notice.
        if (target == old)
            return true;
        if (SendTreeNotify(TVN_SELCHANGING, how, old, target) != 0 || !IsWindow(hWnd))
            return false;
        // The parent may have deleted the target while it was being asked.
        if (target && !IsLive(HandleOf(target)))
            return false;
        // The parent has agreed already. Without the flag the selection model would ask a second
        // time and OnCurrentChanged would report the move as well.
        programmatic = true;
        if (target)
            setCurrentItem(target);
        else {
            // Qt keeps the selected items and the current item apart, so both have to be cleared
            // to leave nothing chosen.
            selectionModel()->clearSelection();
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        }
        programmatic = false;
        if (old && IsLive(HandleOf(old)))
            RefreshIcon(old);
        if (target)
            RefreshIcon(target);
        SendTreeNotify(TVN_SELCHANGED, how, old && IsLive(HandleOf(old)) ? old : nullptr, target);
        // TVC_UNKNOWN marks a move made by a message or by label editing; only moves by mouse or
        // keyboard open and close branches.
        if (how != TVC_UNKNOWN && (hWnd->style & TVS_SINGLEEXPAND))
            SingleExpand(old, target);
        return true;
    }

    // TVS_SINGLEEXPAND: the chosen item opens, the one left closes.
    void SingleExpand(TreeItem* old, TreeItem* target)
    {
        const LRESULT answer = SendTreeNotify(TVN_SINGLEEXPAND, TVC_UNKNOWN, old, target);
        if (!IsWindow(hWnd))
            return;
        if (!(answer & TVNRET_SKIPOLD) && old && IsLive(HandleOf(old)) && old->isExpanded()) {
            // The item left stays open when the target lies inside it, since closing it would hide
            // the new selection. Going from A to its child leaves A open; going from A to its
            // sibling B closes A and opens B.
            bool ancestor = false;
            for (QTreeWidgetItem* up = target ? target->parent() : nullptr; up; up = up->parent())
                ancestor = ancestor || up == old;
            if (!ancestor)
                ExpandWithConsent(old, false, TVC_UNKNOWN);
        }
        if (!(answer & TVNRET_SKIPNEW) && target && IsLive(HandleOf(target)) && !target->isExpanded())
            ExpandWithConsent(target, true, TVC_UNKNOWN);
    }

    // Answers whether the branch changed; an item already in the wanted state sends no notice. The
    // parent is asked before the change, which gives it the chance to insert the children of a
    // branch that only declared them. The cause in the last parameter is not used, as these
    // notices carry TVE_EXPAND or TVE_COLLAPSE instead.
    bool ExpandWithConsent(TreeItem* item, bool expand, UINT)
    {
        if (!item || item->isExpanded() == expand)
            return false;
        const UINT how = expand ? TVE_EXPAND : TVE_COLLAPSE;
        if (SendTreeNotify(TVN_ITEMEXPANDING, how, nullptr, item) != 0 || !IsWindow(hWnd) || !IsLive(HandleOf(item)))
            return false;
        programmatic = true;
        item->setExpanded(expand);
        programmatic = false;
        item->state |= TVIS_EXPANDEDONCE;
        SendTreeNotify(TVN_ITEMEXPANDED, how, nullptr, item);
        return true;
    }

    // Runs for moves made by Qt's mouse and key handling, after the current item has changed. The
    // item left may have been deleted while the parent was asked, so it is checked before its icon
    // is redrawn and is reported as null if it is gone.
    void OnCurrentChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous)
    {
        if (programmatic)
            return;
        // A move the selection model let through (the parent agreed there).
        auto* now = static_cast<TreeItem*>(current);
        auto* before = static_cast<TreeItem*>(previous);
        if (before && IsLive(HandleOf(before)))
            RefreshIcon(before);
        if (now)
            RefreshIcon(now);
        SendTreeNotify(TVN_SELCHANGED, action, before && IsLive(HandleOf(before)) ? before : nullptr, now);
        if (action != TVC_UNKNOWN && (hWnd->style & TVS_SINGLEEXPAND))
            SingleExpand(before, now);
    }

    void DeleteAllItems()
    {
        // The count is read anew in each round because the parent is called for each deleted item
        // and may change the tree meanwhile.
        while (topLevelItemCount() > 0)
            DeleteItemTree(static_cast<TreeItem*>(topLevelItem(topLevelItemCount() - 1)));
    }

    // Deletes the children first, the last one leading: A with children B and C goes as C, B, A.
    // Deleting A at once would make Qt drop B and C silently, so the parent could not free their
    // data and their addresses would stay in live.
    void DeleteItemTree(TreeItem* item)
    {
        while (item->childCount() > 0)
            DeleteItemTree(static_cast<TreeItem*>(item->child(item->childCount() - 1)));
        NMTREEVIEW notify{};
        notify.itemOld = Describe(item);
        NotifyParentEvenWhileDestroyed(hWnd, &notify.hdr, TVN_DELETEITEM);
        // The item leaves live after the notice, while its handle still had to work for the
        // parent, and before its memory goes.
        live.erase(item);
        if (dropHighlight == item)
            dropHighlight = nullptr;
        if (editing == item) {
            // Its editor goes with it, unasked: the label edit ends as
            // cancelled.
            editing = nullptr;
            DropEditWindow();
        }
        // When the current item is removed Qt may make another one current; the flag keeps the
        // parent from being asked or told about that.
        programmatic = true;
        delete item;
        programmatic = false;
    }

    // The window that stood for the label's editor.
    void DropEditWindow()
    {
        // The member is cleared before the window is destroyed, so that a call arriving during the
        // destruction finds nothing left to drop.
        HWND edit = editWindow;
        editWindow = nullptr;
        if (IsWindow(edit))
            ::DestroyWindow(edit);
    }

    // Ends a label edit: the parent gets the new text (null: cancelled) and
    // keeps it by answering TRUE.
    void EndLabelEdit(const QString* text)
    {
        // Taken and cleared before the parent is called: the commit and the closing of the editor
        // can both lead here, and the second finds null and returns.
        TreeItem* item = editing;
        editing = nullptr;
        if (!item || !IsLive(HandleOf(item)))
            return;
        NMTVDISPINFO info{};
        info.item = Describe(item);
        info.item.mask |= TVIF_TEXT;
        CString bytes;
        if (text) {
            // The parent reads the text from this local buffer, which lasts until the notice
            // returns. The size counts the closing zero, so "abc" is given as 4. For a cancelled
            // edit pszText stays null.
            bytes = FromQString(*text);
            info.item.pszText = bytes.GetBuffer(bytes.GetLength());
            info.item.cchTextMax = bytes.GetLength() + 1;
        }
        const LRESULT keep = NotifyParent(hWnd, &info.hdr, TVN_ENDLABELEDIT);
        if (text)
            bytes.ReleaseBuffer();
        // The item gets the text the user typed, not what the parent may have written into the
        // buffer, and only if the parent did not delete it.
        if (keep && text && IsLive(HandleOf(item)))
            item->setText(0, *text);
    }

    // Selects the item, asks the parent, opens Qt's editor and gives that editor a window of its
    // own, so that the program can treat it as an edit control. Answers that window, or null when
    // the selection or the edit was refused or the item went away meanwhile.
    HWND BeginLabelEdit(TreeItem* item)
    {
        // Editing a label selects its item first.
        if (!item || !SelectWithConsent(item, TVC_UNKNOWN) || !IsLive(HandleOf(item)))
            return nullptr;
        NMTVDISPINFO info{};
        info.item = Describe(item);
        if (NotifyParent(hWnd, &info.hdr, TVN_BEGINLABELEDIT) != 0 || !IsWindow(hWnd) || !IsLive(HandleOf(item)))
            return nullptr;
        scrollToItem(item);
        // Set before the editor opens, because the delegate's commit and close handling finds the
        // item through it.
        editing = item;
        programmatic = true;
        editItem(item);
        programmatic = false;
        auto* editor = qobject_cast<QLineEdit*>(indexWidget(indexFromItem(item)));
        if (!editor)
            editor = viewport()->findChild<QLineEdit*>();
        if (editor) {
            // Has to come right before CreateEx, so that the new edit window stands for Qt's
            // existing line edit rather than for a widget of its own.
            AdoptWidgetForNextWindow(editor);
            auto* window = new CEdit;
            if (window->CreateEx(0, "Edit", nullptr, WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(0, 0, 0, 0),
                                 CWnd::FromHandle(hWnd), 1)) {
                // No pointer to the CEdit is kept once its window exists, so the flag hands the
                // object to the platform; if no window could be made it is deleted here.
                window->m_hWnd->objectOwnedByPlatform = true;
                editWindow = window->m_hWnd;
            } else {
                delete window;
            }
        }
        return editWindow;
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        TreeItem* item = static_cast<TreeItem*>(itemAt(event->pos()));
        m_pressPos = event->pos();
        m_pressItem = item;
        m_dragStarted = false;
        // A press on the expand button is handled before Qt sees it, as Qt would open or close the
        // branch without asking the parent. It also leaves the selection alone. Presses of other
        // mouse buttons do not reach Qt either, so a right click does not move the selection.
        if (item && event->button() == Qt::LeftButton && OnButton(item, event->pos())) {
            ExpandWithConsent(item, !item->isExpanded(), TVC_BYMOUSE);
            return;
        }
        if (event->button() == Qt::LeftButton) {
            action = TVC_BYMOUSE;
            QTreeWidget::mousePressEvent(event);
            action = TVC_UNKNOWN;
        }
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        // A drag begins once per press, when the mouse has gone far enough from it, counted as
        // across plus down: with a distance of 10, 6 across and 4 down are enough. The pressed
        // item is checked because it may have been deleted since the press.
        if ((event->buttons() & Qt::LeftButton) && m_pressItem && !m_dragStarted && IsLive(HandleOf(m_pressItem)) &&
            (event->pos() - m_pressPos).manhattanLength() >= QApplication::startDragDistance() &&
            !(hWnd->style & TVS_DISABLEDRAGDROP)) {
            m_dragStarted = true;
            SendTreeNotify(TVN_BEGINDRAG, TVC_BYMOUSE, nullptr, m_pressItem);
            return;
        }
        // Once the drag has begun, moves are kept from Qt, which would otherwise go on treating
        // them as its own mouse selection.
        if (!m_dragStarted)
            QTreeWidget::mouseMoveEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QTreeWidget::mouseReleaseEvent(event);
        NMHDR header{};
        if (event->button() == Qt::LeftButton) {
            NotifyParent(hWnd, &header, NM_CLICK);
        } else if (event->button() == Qt::RightButton) {
            // The context menu message follows only if the parent leaves the right click unhandled
            // by answering 0. It carries screen coordinates. Qt's own menu event is switched off
            // in the constructor, so one click does not ask for two menus.
            if (NotifyParent(hWnd, &header, NM_RCLICK) == 0 && IsWindow(hWnd)) {
                const QPoint global = event->globalPosition().toPoint();
                ::SendMessage(hWnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hWnd), MAKELPARAM(global.x(), global.y()));
            }
        }
        m_pressItem = nullptr;
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        NMHDR header{};
        // Any answer but 0 keeps the branch as it is. The item is looked up only afterwards, since
        // the parent may have changed the tree. Qt's own opening on a double click is off, so that
        // it goes through ExpandWithConsent here.
        if (NotifyParent(hWnd, &header, NM_DBLCLK) != 0 || !IsWindow(hWnd))
            return;
        auto* item = static_cast<TreeItem*>(itemAt(event->pos()));
        if (item && event->button() == Qt::LeftButton && (item->childCount() > 0 || item->children > 0))
            ExpandWithConsent(item, !item->isExpanded(), TVC_BYMOUSE);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        TreeItem* item = Current();
        // Keys that open or close a branch are taken here so that the parent is asked. What is not
        // handled, such as the up and down arrows or a key with Ctrl or Alt, goes on to Qt, whose
        // moves TreeSelectionModel puts to the parent.
        if (item && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const bool hasChildren = item->childCount() > 0 || item->children > 0;
            switch (event->key()) {
            case Qt::Key_Right:
            case Qt::Key_Plus:
                if (hasChildren && !item->isExpanded()) {
                    ExpandWithConsent(item, true, TVC_BYKEYBOARD);
                    return;
                }
                break;
            case Qt::Key_Left:
            case Qt::Key_Minus:
                if (item->isExpanded()) {
                    ExpandWithConsent(item, false, TVC_BYKEYBOARD);
                    return;
                }
                // Left works in two steps: on an open item it closes the branch, on a closed one
                // it moves to the parent item. Minus only closes.
                if (event->key() == Qt::Key_Left && item->parent()) {
                    SelectWithConsent(static_cast<TreeItem*>(item->parent()), TVC_BYKEYBOARD);
                    return;
                }
                break;
            case Qt::Key_Return:
            case Qt::Key_Enter: {
                NMHDR header{};
                NotifyParent(hWnd, &header, NM_RETURN);
                return;
            }
            default:
                break;
            }
        }
        action = TVC_BYKEYBOARD;
        QTreeWidget::keyPressEvent(event);
        action = TVC_UNKNOWN;
    }

    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override
    {
        if (hWnd->style & TVS_HASBUTTONS)
            QTreeWidget::drawBranches(painter, rect, index);
    }

private:
    // The expand button of an item: left of its icon, in its indentation.
    bool OnButton(TreeItem* item, const QPoint& pos) const
    {
        // An item's rectangle starts after its indentation, and the last step of that is the
        // button's place: with the rectangle at 40 and an indentation of 20, the button covers 20
        // to 39. An item with no children, real or declared, has no button.
        if (!(item->childCount() > 0 || item->children > 0))
            return false;
        const QRect rect = visualItemRect(item);
        return pos.x() < rect.left() && pos.x() >= rect.left() - indentation();
    }

    QPoint m_pressPos;
    // Set by a press and cleared by the release; the item can be deleted in between, so it must
    // pass IsLive before use.
    TreeItem* m_pressItem = nullptr;
    bool m_dragStarted = false;
};

// Asks the parent before Qt changes the current item. On a refusal the base class is not called,
// so nothing has to be undone. A move to the item that is current already passes without a
// question.
void TreeSelectionModel::setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command)
{
    if (!m_tree->programmatic && index != currentIndex()) {
        auto* target = static_cast<TreeItem*>(m_tree->itemFromIndex(index));
        auto* old = m_tree->Current();
        if (m_tree->SendTreeNotify(TVN_SELCHANGING, m_tree->action, old, target) != 0 || !IsWindow(m_tree->hWnd))
            return;
    }
    QItemSelectionModel::setCurrentIndex(index, command);
}

void TreeSelectionModel::select(const QModelIndex& index, QItemSelectionModel::SelectionFlags command)
{
    if (!m_tree->programmatic && index.isValid() && index != currentIndex())
        return; // the move was refused
    QItemSelectionModel::select(index, command);
}

// A mouse press first makes the item current and then selects it in a call of its own. After a
// refusal that second call names an item that is not the current one, and dropping it keeps the
// highlight on the old item. An empty selection passes, so that clearing still works.
void TreeSelectionModel::select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command)
{
    if (!m_tree->programmatic && !selection.isEmpty() && !selection.contains(currentIndex()))
        return;
    QItemSelectionModel::select(selection, command);
}

LabelDelegate::LabelDelegate(TreeWidget* tree) : QStyledItemDelegate(tree), m_tree(tree) {}

// Nothing is written to the model here: EndLabelEdit shows the text to the parent and sets it only
// if the parent agrees.
void LabelDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex&) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    const QString text = line ? line->text() : QString();
    m_tree->EndLabelEdit(&text);
}

// Where a new item goes; false for a parent that is not an item.
bool InsertPosition(TreeWidget* tree, const TVINSERTSTRUCT& insert, QTreeWidgetItem*& parentItem, int& index)
{
    parentItem = nullptr;
    if (insert.hParent && insert.hParent != TVI_ROOT) {
        parentItem = tree->Item(insert.hParent);
        if (!parentItem)
            return false;
    }
    const int count = parentItem ? parentItem->childCount() : tree->topLevelItemCount();
    auto childAt = [&](int i) { return parentItem ? parentItem->child(i) : tree->topLevelItem(i); };
    if (insert.hInsertAfter == TVI_FIRST) {
        index = 0;
    } else if (insert.hInsertAfter == TVI_SORT) {
        // Goes past every text that is smaller or equal, ignoring case, so equal texts keep the
        // order of insertion: "b" put among "a", "B", "c" gets index 2. This relies on the
        // siblings being in order already. A missing text counts as empty.
        const CString text = insert.item.pszText ? insert.item.pszText : "";
        index = 0;
        while (index < count && FromQString(childAt(index)->text(0)).CompareNoCase(text) <= 0)
            ++index;
    } else if (insert.hInsertAfter == TVI_LAST || !insert.hInsertAfter) {
        index = count;
    } else {
        // After the sibling with this handle; a handle that is not among the siblings puts the
        // item at the end.
        index = count;
        for (int i = 0; i < count; ++i) {
            if (HandleOf(childAt(i)) == insert.hInsertAfter) {
                index = i + 1;
                break;
            }
        }
    }
    return true;
}

// Takes over the fields the mask names, for new items and for TVM_SETITEM alike. The item must be
// in the tree already, since opening and selecting it work through the view.
void ApplyItem(TreeWidget* tree, TreeItem* item, const TVITEM& tv)
{
    if ((tv.mask & TVIF_TEXT) && tv.pszText)
        item->setText(0, ToQString(tv.pszText));
    if (tv.mask & TVIF_IMAGE)
        item->image = tv.iImage;
    if (tv.mask & TVIF_SELECTEDIMAGE)
        item->selectedImage = tv.iSelectedImage;
    if (tv.mask & TVIF_PARAM)
        item->lParam = tv.lParam;
    if (tv.mask & TVIF_CHILDREN)
        item->children = tv.cChildren;
    if (tv.mask & TVIF_STATE) {
        const UINT mask = tv.stateMask;
        // Only the bits in stateMask change: a bold item (0x10) given state 0x2000 with mask
        // 0xF000 ends as 0x2010.
        const UINT newState = (item->state & ~mask) | (tv.state & mask);
        item->state = newState & ~(TVIS_SELECTED | TVIS_EXPANDED);
        if (mask & TVIS_BOLD) {
            QFont font = item->font(0);
            font.setBold((tv.state & TVIS_BOLD) != 0);
            item->setFont(0, font);
        }
        // The program's own change of state, made without asking the parent or telling it.
        if (mask & TVIS_EXPANDED) {
            tree->programmatic = true;
            item->setExpanded((tv.state & TVIS_EXPANDED) != 0);
            tree->programmatic = false;
        }
        // Only setting the bit has an effect; clearing TVIS_SELECTED leaves the selection where it
        // is.
        if ((mask & TVIS_SELECTED) && (tv.state & TVIS_SELECTED)) {
            tree->programmatic = true;
            tree->setCurrentItem(item);
            tree->programmatic = false;
        }
        if (mask & TVIS_DROPHILITED)
            item->setBackground(0, (tv.state & TVIS_DROPHILITED) ? tree->palette().highlight() : QBrush());
    }
    tree->RefreshChildIndicator(item);
    tree->RefreshIcon(item);
}

// Fills in only what the caller's mask asks for. The text goes into the caller's own buffer,
// limited by cchTextMax, and is left out when there is no buffer.
void FillItem(TreeWidget* tree, TreeItem* item, TVITEM& tv)
{
    if ((tv.mask & TVIF_TEXT) && tv.pszText && tv.cchTextMax > 0)
        CopyText(FromQString(item->text(0)), static_cast<WPARAM>(tv.cchTextMax), reinterpret_cast<LPARAM>(tv.pszText));
    const TVITEM described = tree->Describe(item);
    if (tv.mask & TVIF_IMAGE)
        tv.iImage = item->image;
    if (tv.mask & TVIF_SELECTEDIMAGE)
        tv.iSelectedImage = item->selectedImage;
    if (tv.mask & TVIF_PARAM)
        tv.lParam = item->lParam;
    // An empty stateMask is taken as a request for all bits.
    if (tv.mask & TVIF_STATE)
        tv.state = described.state & (tv.stateMask ? tv.stateMask : 0xFFFFFFFF);
    // Real children count as 1 however many there are; without any, the declared value is
    // answered.
    if (tv.mask & TVIF_CHILDREN)
        tv.cChildren = item->childCount() > 0 ? 1 : item->children;
}

QTreeWidgetItem* NextVisible(TreeWidget* tree, QTreeWidgetItem* item)
{
    return tree->itemBelow(item);
}

LRESULT TreeProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // There may be no tree widget behind the window; its messages then get the default handling.
    auto* tree = ControlWidget<TreeWidget>(hWnd);
    if (!tree)
        return DefWindowProc(hWnd, message, wParam, lParam);
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN: {
        NMTVKEYDOWN key{};
        key.wVKey = static_cast<WORD>(wParam);
        NotifyParent(hWnd, &key.hdr, TVN_KEYDOWN);
        break;
    }
    case WM_SETFOCUS: {
        NMHDR header{};
        NotifyParent(hWnd, &header, NM_SETFOCUS);
        break;
    }
    case WM_KILLFOCUS: {
        NMHDR header{};
        NotifyParent(hWnd, &header, NM_KILLFOCUS);
        break;
    }
    case TVM_INSERTITEM: {
        const auto* insert = reinterpret_cast<const TVINSERTSTRUCT*>(lParam);
        if (!insert)
            return 0;
        QTreeWidgetItem* parentItem = nullptr;
        int index = 0;
        if (!InsertPosition(tree, *insert, parentItem, index))
            return 0;
        auto* item = new TreeItem;
        // Has to be known before it is placed and described, because handles are accepted only
        // from this set.
        tree->live.insert(item);
        tree->programmatic = true;
        if (parentItem)
            parentItem->insertChild(index, item);
        else
            tree->insertTopLevelItem(index, item);
        tree->programmatic = false;
        // Qt opens an editor only for items with this flag, so it is what makes label editing
        // possible under TVS_EDITLABELS.
        if (hWnd->style & TVS_EDITLABELS)
            item->setFlags(item->flags() | Qt::ItemIsEditable);
        ApplyItem(tree, item, insert->item);
        if (parentItem)
            tree->RefreshChildIndicator(static_cast<TreeItem*>(parentItem));
        return reinterpret_cast<LRESULT>(HandleOf(item));
    }
    case WM_DESTROY:
        // A tree deletes its items as it goes, telling the parent of each,
        // so that whatever their data hold is freed with the window.
        tree->DeleteAllItems();
        break;
    case TVM_DELETEITEM: {
        HTREEITEM handle = reinterpret_cast<HTREEITEM>(lParam);
        if (!handle || handle == TVI_ROOT) {
            tree->DeleteAllItems();
            return TRUE;
        }
        TreeItem* item = tree->Item(handle);
        if (!item)
            return FALSE;
        // Read before the deletion, after which the item can no longer be asked for its parent.
        auto* parentItem = static_cast<TreeItem*>(item->parent());
        tree->DeleteItemTree(item);
        if (parentItem)
            tree->RefreshChildIndicator(parentItem);
        return TRUE;
    }
    case TVM_EXPAND: {
        TreeItem* item = tree->Item(reinterpret_cast<HTREEITEM>(lParam));
        if (!item)
            return FALSE;
        // The two low bits hold the action, the rest are flags: 0x8001, a collapse with reset,
        // gives 1. Unlike a click, this message opens or closes the branch without the expanding
        // notices.
        const UINT how = static_cast<UINT>(wParam) & 0x3;
        const bool expand = how == TVE_EXPAND || (how == TVE_TOGGLE && !item->isExpanded());
        tree->programmatic = true;
        item->setExpanded(expand);
        tree->programmatic = false;
        // A reset also deletes the children, with a notice for each, and forgets that the item was
        // ever open, so the parent can fill it anew.
        if (wParam & TVE_COLLAPSERESET) {
            while (item->childCount() > 0)
                tree->DeleteItemTree(static_cast<TreeItem*>(item->child(0)));
            item->state &= ~TVIS_EXPANDEDONCE;
        }
        if (expand)
            item->state |= TVIS_EXPANDEDONCE;
        return TRUE;
    }
    case TVM_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        // The caller's rectangle holds the item's handle on entry, so it is read before the
        // rectangle is written over.
        TreeItem* item = rect ? tree->Item(*reinterpret_cast<HTREEITEM*>(lParam)) : nullptr;
        if (!item)
            return FALSE;
        QRect area = tree->visualItemRect(item);
        if (area.isEmpty())
            return FALSE;
        // With the row starting at 20, an icon 16 wide and a text of 50 pixels, the label starts
        // at 40, is 56 wide and is answered as 40 to 96.
        if (wParam) {
            // The label: right of the icon, as wide as the text.
            const int left = area.left() + tree->iconSize().width() + 4;
            area = QRect(left, area.top(), tree->fontMetrics().horizontalAdvance(item->text(0)) + 6, area.height());
        }
        *rect = RECT{area.left(), area.top(), area.right() + 1, area.bottom() + 1};
        return TRUE;
    }
    case TVM_GETCOUNT:
        return static_cast<LRESULT>(tree->live.size());
    case TVM_GETINDENT:
        return tree->indentation();
    case TVM_SETINDENT:
        tree->setIndentation(static_cast<int>(wParam));
        return 0;
    case TVM_SETIMAGELIST: {
        // Any value but TVSIL_STATE means the normal list. The old list is answered and not freed
        // here, and all icons are redrawn because their width depends on which lists are set.
        HIMAGELIST& slot = wParam == TVSIL_STATE ? tree->stateImages : tree->normalImages;
        HIMAGELIST old = slot;
        slot = reinterpret_cast<HIMAGELIST>(lParam);
        tree->RefreshIcons();
        return reinterpret_cast<LRESULT>(old);
    }
    case TVM_GETIMAGELIST:
        return reinterpret_cast<LRESULT>(wParam == TVSIL_STATE ? tree->stateImages : tree->normalImages);
    case TVM_GETNEXTITEM: {
        TreeItem* item = tree->Item(reinterpret_cast<HTREEITEM>(lParam));
        QTreeWidgetItem* result = nullptr;
        switch (wParam) {
        case TVGN_ROOT: result = tree->topLevelItem(0); break;
        case TVGN_CARET: result = tree->currentItem(); break;
        case TVGN_DROPHILITE: result = tree->dropHighlight; break;
        case TVGN_FIRSTVISIBLE: result = tree->itemAt(QPoint(1, 1)); break;
        case TVGN_CHILD:
            // Without an item, a null handle or TVI_ROOT asks for the first top-level item; the
            // handle of a deleted item gets null.
            result = item ? item->child(0) : (lParam == 0 || reinterpret_cast<HTREEITEM>(lParam) == TVI_ROOT ? tree->topLevelItem(0) : nullptr);
            break;
        case TVGN_PARENT: result = item ? item->parent() : nullptr; break;
        case TVGN_NEXT:
        case TVGN_PREVIOUS:
            if (item) {
                QTreeWidgetItem* parentItem = item->parent();
                const int index = parentItem ? parentItem->indexOfChild(item) : tree->indexOfTopLevelItem(item);
                // A step past either end, such as from 0 to -1, makes Qt answer null, which ends
                // the caller's walk.
                const int next = index + (wParam == TVGN_NEXT ? 1 : -1);
                result = parentItem ? parentItem->child(next) : tree->topLevelItem(next);
            }
            break;
        case TVGN_NEXTVISIBLE: result = item ? NextVisible(tree, item) : nullptr; break;
        case TVGN_PREVIOUSVISIBLE: result = item ? tree->itemAbove(item) : nullptr; break;
        default: break;
        }
        return result ? reinterpret_cast<LRESULT>(HandleOf(result)) : 0;
    }
    case TVM_SELECTITEM: {
        HTREEITEM handle = reinterpret_cast<HTREEITEM>(lParam);
        TreeItem* item = tree->Item(handle);
        // A null handle is a valid request to clear the selection or the highlight; a handle that
        // is not null but unknown fails.
        if (handle && !item)
            return FALSE;
        switch (wParam) {
        case TVGN_CARET: return tree->SelectWithConsent(item, TVC_UNKNOWN);
        case TVGN_DROPHILITE:
            // One item at most has the drop highlight, so the old one loses its background before
            // the new one gets it.
            if (tree->dropHighlight && tree->IsLive(HandleOf(tree->dropHighlight)))
                tree->dropHighlight->setBackground(0, QBrush());
            tree->dropHighlight = item;
            if (item)
                item->setBackground(0, tree->palette().highlight());
            return TRUE;
        case TVGN_FIRSTVISIBLE:
            if (item)
                tree->scrollToItem(item, QAbstractItemView::PositionAtTop);
            return TRUE;
        default: return FALSE;
        }
    }
    case TVM_GETITEM: {
        auto* tv = reinterpret_cast<TVITEM*>(lParam);
        TreeItem* item = tv ? tree->Item(tv->hItem) : nullptr;
        if (!item)
            return FALSE;
        FillItem(tree, item, *tv);
        return TRUE;
    }
    case TVM_SETITEM: {
        const auto* tv = reinterpret_cast<const TVITEM*>(lParam);
        TreeItem* item = tv ? tree->Item(tv->hItem) : nullptr;
        if (!item)
            return FALSE;
        ApplyItem(tree, item, *tv);
        return TRUE;
    }
    case TVM_EDITLABEL:
        return reinterpret_cast<LRESULT>(tree->BeginLabelEdit(tree->Item(reinterpret_cast<HTREEITEM>(lParam))));
    case TVM_GETEDITCONTROL:
        return reinterpret_cast<LRESULT>(IsWindow(tree->editWindow) ? tree->editWindow : nullptr);
    case TVM_ENDEDITLABELNOW:
        if (tree->editing) {
            if (wParam) {
                tree->EndLabelEdit(nullptr);
                tree->closePersistentEditor(tree->editing);
            }
            // Loss of focus makes the delegate commit and close the editor, and the commit hands
            // the text to EndLabelEdit. After a cancel editing is null by then, so the commit
            // reports nothing.
            if (QWidget* editor = tree->viewport()->findChild<QLineEdit*>())
                editor->clearFocus();
        }
        return TRUE;
    case TVM_GETVISIBLECOUNT: {
        // Qt answers -1 for the row height of an empty tree; the minimum of 1 keeps the division
        // valid. Only whole rows count: 200 pixels with rows of 18 give 11.
        const int row = std::max(tree->sizeHintForRow(0), 1);
        return tree->viewport()->height() / row;
    }
    case TVM_HITTEST: {
        auto* info = reinterpret_cast<TVHITTESTINFO*>(lParam);
        if (!info)
            return 0;
        const QPoint point(info->pt.x, info->pt.y);
        info->hItem = nullptr;
        info->flags = TVHT_NOWHERE;
        const QRect viewport = tree->viewport()->rect();
        // Above and below are tested before left and right, so a point outside a corner is
        // reported by its height.
        if (point.y() < 0)
            info->flags = TVHT_ABOVE;
        else if (point.y() >= viewport.height())
            info->flags = TVHT_BELOW;
        else if (point.x() < 0)
            info->flags = TVHT_TOLEFT;
        else if (point.x() >= viewport.width())
            info->flags = TVHT_TORIGHT;
        auto* item = static_cast<TreeItem*>(tree->itemAt(point));
        if (item && info->flags == TVHT_NOWHERE) {
            info->hItem = HandleOf(item);
            const QRect rect = tree->visualItemRect(item);
            int cx = 16;
            int cy = 16;
            ImageList_GetIconSize(tree->normalImages, &cx, &cy);
            // With the row at 40, an indentation of 20, both lists 16 wide and a text of 50
            // pixels, the button is 20 to 39, the state image up to 57, the icon up to 77 and the
            // label 78 to 133; further right is TVHT_ONITEMRIGHT. Left of the row, a point off the
            // button counts as indentation.
            const int stateWidth = tree->stateImages ? cx : 0;
            const int iconWidth = stateWidth + (tree->normalImages ? cx : 0);
            const int iconLeft = rect.left() + 2;
            const int textLeft = iconLeft + iconWidth + (iconWidth ? 4 : 0);
            const int textRight = textLeft + tree->fontMetrics().horizontalAdvance(item->text(0)) + 6;
            if (point.x() < rect.left())
                info->flags = (item->childCount() > 0 || item->children > 0) && point.x() >= rect.left() - tree->indentation()
                                  ? TVHT_ONITEMBUTTON
                                  : TVHT_ONITEMINDENT;
            else if (stateWidth && point.x() < iconLeft + stateWidth)
                info->flags = TVHT_ONITEMSTATEICON;
            else if (point.x() < textLeft)
                info->flags = TVHT_ONITEMICON;
            else if (point.x() < textRight)
                info->flags = TVHT_ONITEMLABEL;
            else
                info->flags = TVHT_ONITEMRIGHT;
        }
        return reinterpret_cast<LRESULT>(info->hItem);
    }
    case TVM_SORTCHILDREN: {
        TreeItem* item = tree->Item(reinterpret_cast<HTREEITEM>(lParam));
        // Sorting moves items but keeps their addresses, so the program's handles stay valid.
        tree->programmatic = true;
        if (item)
            item->sortChildren(0, Qt::AscendingOrder);
        else
            tree->sortItems(0, Qt::AscendingOrder);
        tree->programmatic = false;
        return TRUE;
    }
    case TVM_ENSUREVISIBLE: {
        TreeItem* item = tree->Item(reinterpret_cast<HTREEITEM>(lParam));
        if (!item)
            return FALSE;
        tree->programmatic = true;
        // The branches above the item are opened first, without notices, since an item in a closed
        // branch has no row to scroll to.
        for (QTreeWidgetItem* up = item->parent(); up; up = up->parent())
            up->setExpanded(true);
        tree->programmatic = false;
        tree->scrollToItem(item);
        return TRUE;
    }
    default:
        break;
    }
    return DefWindowProc(hWnd, message, wParam, lParam);
}

QWidget* CreateTreeView(HWND hWnd, QWidget* parent)
{
    auto* tree = new TreeWidget(hWnd, parent);
    // Qt delivers a tree's mouse events to its viewport, a child widget, so that has to lead to
    // the same window.
    MapWidgetToWindow(tree->viewport(), hWnd);
    return tree;
}

} // namespace
} // namespace vkalo::qt

namespace vkalo::peer {

WNDPROC TreeViewWindowProc()
{
    return &TreeProc;
}

WidgetFactory TreeViewWidgetFactory()
{
    return &CreateTreeView;
}

} // namespace vkalo::peer

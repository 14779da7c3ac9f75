// The "ListBox" control: items with a data value each, sorted with
// LBS_SORT, one or several selected; with LBS_NOTIFY the parent hears of
// the user's selection (LBN_SELCHANGE) and double clicks (LBN_DBLCLK).
#include "platform/qt/ControlSupport.h"
#include "platform/window/CWnd.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWindow.h"

#include <QListWidget>

using namespace vkalo::qt;

namespace vkalo::qt {
namespace {

// The Qt list behind the control. The window's style is read when a signal arrives, not when it is
// connected, so a later change of LBS_NOTIFY counts.
class ListWidget : public QListWidget {
public:
    ListWidget(HWND hWnd, QWidget* parent) : QListWidget(parent), m_hWnd(hWnd)
    {
        QObject::connect(this, &QListWidget::itemSelectionChanged, this, [this]() {
            if (!m_programmatic && (m_hWnd->style & LBS_NOTIFY))
                NotifyParent(m_hWnd, LBN_SELCHANGE);
        });
        QObject::connect(this, &QListWidget::itemDoubleClicked, this, [this]() {
            if (m_hWnd->style & LBS_NOTIFY)
                NotifyParent(m_hWnd, LBN_DBLCLK);
        });
    }
    // True while ListProc handles a message, so that a selection made through LB_SETCURSEL and the
    // like is not reported as the user's.
    bool m_programmatic = false;

private:
    HWND m_hWnd;
};

// Marks the list as changed by the program for as long as the object lives. It puts the previous
// value back rather than false because calls can nest: a parent told of LBN_SETFOCUS may send
// LB_SETCURSEL, and the end of that inner call must leave the outer mark set.
class Programmatic {
public:
    explicit Programmatic(ListWidget* list) : m_list(list), m_previous(list->m_programmatic)
    {
        list->m_programmatic = true;
    }
    ~Programmatic() { m_list->m_programmatic = m_previous; }
    Programmatic(const Programmatic&) = delete;
    Programmatic& operator=(const Programmatic&) = delete;

private:
    ListWidget* m_list;
    bool m_previous;
};

CString ItemText(ListWidget* list, int index)
{
    return FromQString(list->item(index)->text());
}

// Searches without regard to case, from the item behind "after" round to that item itself: with 5
// items and after 2 the order is 3, 4, 0, 1, 2. An index outside the list, such as -1, starts at
// the top.
int FindItem(ListWidget* list, int after, LPCTSTR text, bool exact)
{
    const int count = list->count();
    if (count == 0 || !text)
        return LB_ERR;
    const CString wanted(text);
    const int start = after < 0 || after >= count ? 0 : after + 1;
    for (int step = 0; step < count; ++step) {
        const int index = (start + step) % count;
        const CString item = ItemText(list, index);
        // Without "exact" the text needs to match only the beginning of the item; an item shorter
        // than the text does not match.
        if (exact ? item.CompareNoCase(wanted) == 0 : item.Left(wanted.GetLength()).CompareNoCase(wanted) == 0)
            return index;
    }
    return LB_ERR;
}

bool MultipleSelection(HWND hWnd)
{
    return (hWnd->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

LRESULT ListProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* list = ControlWidget<ListWidget>(hWnd);
    if (!list)
        return DefWindowProc(hWnd, message, wParam, lParam);
    const int count = list->count();
    // The cast through a signed type turns a wParam of -1 back into the index -1. For messages
    // whose wParam is no index the value means something else or nothing.
    const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
    Programmatic programmatic(list);
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
        const CString text = lParam ? reinterpret_cast<LPCTSTR>(lParam) : "";
        int at = message == LB_ADDSTRING || index < 0 || index > count ? count : index;
        // The new item goes behind those that compare equal, so duplicates stay in the order they
        // came: "B" added to "a", "b", "C" passes two items and lands at 2. The scan relies on the
        // items being in order already.
        if (hWnd->style & LBS_SORT) {
            at = 0;
            while (at < count && ItemText(list, at).CompareNoCase(text) <= 0)
                ++at;
        }
        auto* item = new QListWidgetItem(ToQString(text));
        // The item's data value lives under this role; until LB_SETITEMDATA changes it,
        // LB_GETITEMDATA answers 0.
        item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(0));
        list->insertItem(at, item);
        return at;
    }
    case LB_DELETESTRING:
        if (index < 0 || index >= count)
            return LB_ERR;
        // takeItem gives up ownership, so the item has to be deleted here. The count is then read
        // anew, because the one taken above still includes the item.
        delete list->takeItem(index);
        return list->count();
    case LB_RESETCONTENT:
        list->clear();
        return 0;
    case LB_GETCOUNT:
        return count;
    case LB_GETCURSEL:
        // With several selections the current row is the answer, selected or not. With a single
        // one the selection itself is asked, since LB_SETCARETINDEX can move the current row
        // without selecting it.
        if (MultipleSelection(hWnd))
            return list->currentRow();
        return list->selectedItems().isEmpty() ? LB_ERR : list->row(list->selectedItems().first());
    case LB_SETCURSEL:
        // An index outside the list clears both the selection and the current row; -1 counts as a
        // proper request to do so and is not answered with an error.
        if (index < 0 || index >= count) {
            list->clearSelection();
            list->setCurrentRow(-1);
            return index == -1 ? 0 : LB_ERR;
        }
        list->setCurrentRow(index);
        return index;
    case LB_GETSEL:
        return index < 0 || index >= count ? LB_ERR : list->item(index)->isSelected();
    case LB_SETSEL: {
        const int target = static_cast<int>(lParam);
        // A target of -1 applies the change to the whole list.
        for (int i = 0; i < count; ++i) {
            if (target == -1 || target == i)
                list->item(i)->setSelected(wParam != 0);
        }
        return 0;
    }
    case LB_GETSELCOUNT:
        return MultipleSelection(hWnd) ? list->selectedItems().size() : LB_ERR;
    case LB_GETSELITEMS: {
        int* out = reinterpret_cast<int*>(lParam);
        int written = 0;
        // Here the index is the number of entries the caller's array can take; the selected rows
        // are written from the top until it is full.
        for (int i = 0; i < count && written < index; ++i) {
            if (list->item(i)->isSelected())
                out[written++] = i;
        }
        return written;
    }
    case LB_GETTEXT:
        if (index < 0 || index >= count)
            return LB_ERR;
        // The message carries no buffer size, so the room stated is that of the text and its
        // terminator: 6 for an item of 5 characters. The caller's buffer must hold that much,
        // which LB_GETTEXTLEN helps to find out.
        return CopyText(ItemText(list, index), static_cast<WPARAM>(ItemText(list, index).GetLength() + 1), lParam);
    case LB_GETTEXTLEN:
        return index < 0 || index >= count ? LB_ERR : ItemText(list, index).GetLength();
    case LB_FINDSTRING:
        return FindItem(list, index, reinterpret_cast<LPCTSTR>(lParam), false);
    case LB_FINDSTRINGEXACT:
        return FindItem(list, index, reinterpret_cast<LPCTSTR>(lParam), true);
    case LB_SELECTSTRING: {
        const int found = FindItem(list, index, reinterpret_cast<LPCTSTR>(lParam), false);
        if (found != LB_ERR)
            list->setCurrentRow(found);
        return found;
    }
    case LB_GETITEMDATA:
        // A stored value of -1 cannot be told from LB_ERR.
        return index < 0 || index >= count ? LB_ERR
                                           : static_cast<LRESULT>(list->item(index)->data(Qt::UserRole).toLongLong());
    case LB_SETITEMDATA:
        if (index < 0 || index >= count)
            return LB_ERR;
        list->item(index)->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(lParam));
        return 0;
    case LB_GETTOPINDEX:
        // The top item is the one found just inside the upper left corner of the visible area.
        return list->indexAt(QPoint(1, 1)).row();
    case LB_SETTOPINDEX:
        if (index >= 0 && index < count)
            list->scrollToItem(list->item(index), QAbstractItemView::PositionAtTop);
        return 0;
    case LB_GETCARETINDEX:
        return list->currentRow();
    case LB_SETCARETINDEX:
        // NoUpdate moves the current row and leaves the selection alone.
        if (index >= 0 && index < count)
            list->setCurrentRow(index, QItemSelectionModel::NoUpdate);
        return 0;
    case LB_GETITEMRECT: {
        if (index < 0 || index >= count || !lParam)
            return LB_ERR;
        // The right and bottom of a QRect lie inside it, those of a RECT just outside, hence the 1
        // added: a left of 0 and a width of 100 give right() 99 and a RECT right of 100.
        const QRect rect = list->visualItemRect(list->item(index));
        *reinterpret_cast<RECT*>(lParam) = RECT{rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
        return 0;
    }
    // The parent is told first; the default handling follows after the switch.
    case WM_SETFOCUS:
        if (hWnd->style & LBS_NOTIFY)
            NotifyParent(hWnd, LBN_SETFOCUS);
        break;
    case WM_KILLFOCUS:
        if (hWnd->style & LBS_NOTIFY)
            NotifyParent(hWnd, LBN_KILLFOCUS);
        break;
    default:
        break;
    }
    return DefWindowProc(hWnd, message, wParam, lParam);
}

QWidget* CreateListBox(HWND hWnd, QWidget* parent)
{
    auto* list = new ListWidget(hWnd, parent);
    // The order decides when styles are combined: LBS_NOSEL wins over the others, and
    // LBS_EXTENDEDSEL over LBS_MULTIPLESEL.
    if (hWnd->style & LBS_NOSEL)
        list->setSelectionMode(QAbstractItemView::NoSelection);
    else if (hWnd->style & LBS_EXTENDEDSEL)
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    else if (hWnd->style & LBS_MULTIPLESEL)
        list->setSelectionMode(QAbstractItemView::MultiSelection);
    else
        list->setSelectionMode(QAbstractItemView::SingleSelection);
    if (!(hWnd->style & WS_BORDER) && !(hWnd->exStyle & WS_EX_CLIENTEDGE))
        list->setFrameStyle(QFrame::NoFrame);
    list->setVerticalScrollBarPolicy((hWnd->style & LBS_DISABLENOSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    // In a Qt scroll area the mouse acts on the viewport and the items are placed in its
    // coordinates, so the viewport stands for the window too.
    MapWidgetToWindow(list->viewport(), hWnd);
    return list;
}

} // namespace
} // namespace vkalo::qt

namespace vkalo::peer {

WNDPROC ListBoxWindowProc()
{
    return &ListProc;
}

WidgetFactory ListBoxWidgetFactory()
{
    return &CreateListBox;
}

} // namespace vkalo::peer

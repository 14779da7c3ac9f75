// The "ComboBox" control in its kinds by style & 3: drop-down list (no
// typing), drop-down and simple (typing allowed, with an "Edit" child of id
// 1001, which takes the focus given to the combo box). Items carry a data
// value each; CBS_SORT keeps them sorted. The parent hears of the user's
// choices (CBN_SELCHANGE, CBN_SELENDOK), of the list opening and closing,
// of typing and of focus.
#include "platform/qt/ControlSupport.h"
#include "platform/dialog/CEdit.h"
#include "platform/window/CWnd.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWindow.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

using namespace vkalo::qt;

namespace vkalo::qt {
namespace {

constexpr int kEditId = 1001;

bool IsEditable(HWND hWnd)
{
    return (hWnd->style & 3) != CBS_DROPDOWNLIST;
}

class ComboWidget : public QComboBox {
public:
    ComboWidget(HWND hWnd, QWidget* parent) : QComboBox(parent), m_hWnd(hWnd)
    {
        setInsertPolicy(QComboBox::NoInsert);
        setMaxVisibleItems(12);
        QObject::connect(this, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
            m_editedAway = false;
            m_lastIndex = index;
            NotifyParent(m_hWnd, CBN_SELCHANGE);
            NotifyParent(m_hWnd, CBN_SELENDOK);
        });
    }

    void showPopup() override
    {
        NotifyParent(m_hWnd, CBN_DROPDOWN);
        QComboBox::showPopup();
    }

    void hidePopup() override
    {
        QComboBox::hidePopup();
        NotifyParent(m_hWnd, CBN_CLOSEUP);
    }

    // The selection: none after the user typed a text of his own.
    int Selected() const { return m_editedAway ? -1 : currentIndex(); }
    void Select(int index)
    {
        NotificationBlocker quiet(m_hWnd);
        m_editedAway = false;
        setCurrentIndex(index);
        if (index < 0 && isEditable())
            setEditText(QString());
    }
    void ConnectEdit()
    {
        if (QLineEdit* edit = lineEdit()) {
            QObject::connect(edit, &QLineEdit::textEdited, this, [this]() {
                m_editedAway = true;
                NotifyParent(m_hWnd, CBN_EDITUPDATE);
                NotifyParent(m_hWnd, CBN_EDITCHANGE);
            });
        }
    }

    bool m_editedAway = false;
    int m_lastIndex = -1;

private:
    HWND m_hWnd;
};

CString ItemText(ComboWidget* combo, int index)
{
    return FromQString(combo->itemText(index));
}

// The first item from start (after the index given; -1 from the top) that
// begins with the text (exact: that is the text), without regard to case;
// the search goes round.
int FindItem(ComboWidget* combo, int after, LPCTSTR text, bool exact)
{
    const int count = combo->count();
    if (count == 0 || !text)
        return CB_ERR;
    const CString wanted(text);
    const int start = after < 0 || after >= count ? 0 : after + 1;
    for (int step = 0; step < count; ++step) {
        const int index = (start + step) % count;
        const CString item = ItemText(combo, index);
        if (exact ? item.CompareNoCase(wanted) == 0 : item.Left(wanted.GetLength()).CompareNoCase(wanted) == 0)
            return index;
    }
    return CB_ERR;
}

int InsertItem(HWND hWnd, ComboWidget* combo, int index, LPCTSTR text)
{
    const CString item = text ? text : "";
    if (index < 0 || index > combo->count())
        index = combo->count();
    if (hWnd->style & CBS_SORT) {
        index = 0;
        while (index < combo->count() && ItemText(combo, index).CompareNoCase(item) <= 0)
            ++index;
    }
    NotificationBlocker quiet(hWnd);
    const int selected = combo->Selected();
    const bool editedAway = combo->m_editedAway;
    const QString editText = combo->isEditable() ? combo->currentText() : QString();
    combo->insertItem(index, ToQString(item), QVariant::fromValue<qlonglong>(0));
    // Adding items leaves the selection as it was.
    if (selected < 0) {
        combo->setCurrentIndex(-1);
        if (combo->isEditable())
            combo->setEditText(editText);
        combo->m_editedAway = editedAway;
    }
    return index;
}

LRESULT ComboProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* combo = ControlWidget<ComboWidget>(hWnd);
    if (!combo)
        return DefWindowProc(hWnd, message, wParam, lParam);
    const int count = combo->count();
    const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
    switch (message) {
    case WM_CREATE:
        if ((hWnd->style & 3) != CBS_SIMPLE) {
            hWnd->rect.bottom = hWnd->rect.top + combo->sizeHint().height();
            combo->setGeometry(hWnd->rect.left, hWnd->rect.top, hWnd->rect.Width(), hWnd->rect.Height());
        }
        if (IsEditable(hWnd) && combo->lineEdit()) {
            // The edit part is a window of its own, as programs expect.
            AdoptWidgetForNextWindow(combo->lineEdit());
            auto* edit = new CEdit;
            if (edit->CreateEx(0, "Edit", nullptr, WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(0, 0, 0, 0),
                               CWnd::FromHandle(hWnd), kEditId))
                edit->m_hWnd->objectOwnedByPlatform = true;
            else
                delete edit;
        }
        break;
    case WM_WINDOWPOSCHANGING: {
        // The height of a drop-down combo box is its closed field; the rest
        // of the template's height is the list's.
        auto* pos = reinterpret_cast<WINDOWPOS*>(lParam);
        if (pos && (hWnd->style & 3) != CBS_SIMPLE && !(pos->flags & SWP_NOSIZE))
            pos->cy = combo->sizeHint().height();
        break;
    }
    case WM_SETTEXT: {
        const CString text = lParam ? reinterpret_cast<LPCTSTR>(lParam) : "";
        if (IsEditable(hWnd)) {
            combo->setEditText(ToQString(text));
            combo->m_editedAway = true;
            return TRUE;
        }
        const int found = FindItem(combo, -1, text, true);
        if (found == CB_ERR)
            return CB_ERR;
        combo->Select(found);
        return TRUE;
    }
    case WM_GETTEXT:
        return CopyText(FromQString(combo->currentText()), wParam, lParam);
    case WM_GETTEXTLENGTH:
        return FromQString(combo->currentText()).GetLength();
    case WM_GETDLGCODE:
        // While the list is open every key is the list's.
        if (combo->view() && combo->view()->isVisible())
            return DLGC_WANTALLKEYS;
        return DLGC_WANTCHARS | DLGC_WANTARROWS | (IsEditable(hWnd) ? DLGC_HASSETSEL : 0);
    case CB_ADDSTRING:
        return InsertItem(hWnd, combo, -1, reinterpret_cast<LPCTSTR>(lParam));
    case CB_INSERTSTRING:
        return InsertItem(hWnd, combo, index, reinterpret_cast<LPCTSTR>(lParam));
    case CB_DELETESTRING:
        if (index < 0 || index >= count)
            return CB_ERR;
        {
            NotificationBlocker quiet(hWnd);
            combo->removeItem(index);
        }
        return combo->count();
    case CB_RESETCONTENT: {
        NotificationBlocker quiet(hWnd);
        combo->clear();
        combo->m_editedAway = false;
        return CB_OKAY;
    }
    case CB_GETCOUNT:
        return count;
    case CB_GETCURSEL:
        return combo->Selected();
    case CB_SETCURSEL:
        if (index < -1 || index >= count) {
            combo->Select(-1);
            return CB_ERR;
        }
        combo->Select(index);
        return index;
    case CB_GETLBTEXT:
        if (index < 0 || index >= count)
            return CB_ERR;
        return CopyText(ItemText(combo, index), static_cast<WPARAM>(ItemText(combo, index).GetLength() + 1), lParam);
    case CB_GETLBTEXTLEN:
        return index < 0 || index >= count ? CB_ERR : ItemText(combo, index).GetLength();
    case CB_FINDSTRING:
        return FindItem(combo, index, reinterpret_cast<LPCTSTR>(lParam), false);
    case CB_FINDSTRINGEXACT:
        return FindItem(combo, index, reinterpret_cast<LPCTSTR>(lParam), true);
    case CB_SELECTSTRING: {
        const int found = FindItem(combo, index, reinterpret_cast<LPCTSTR>(lParam), false);
        if (found != CB_ERR)
            combo->Select(found);
        return found;
    }
    case CB_GETITEMDATA:
        return index < 0 || index >= count ? CB_ERR : static_cast<LRESULT>(combo->itemData(index).toLongLong());
    case CB_SETITEMDATA:
        if (index < 0 || index >= count)
            return CB_ERR;
        combo->setItemData(index, QVariant::fromValue<qlonglong>(lParam));
        return CB_OKAY;
    case CB_LIMITTEXT:
        if (QLineEdit* edit = combo->lineEdit())
            edit->setMaxLength(wParam == 0 ? 32767 : std::min(static_cast<int>(wParam), 32767));
        return TRUE;
    case CB_GETEDITSEL:
        if (QLineEdit* edit = combo->lineEdit()) {
            const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
            const int end = edit->hasSelectedText() ? start + static_cast<int>(edit->selectedText().size()) : start;
            if (wParam)
                *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(start);
            if (lParam)
                *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(end);
            return MAKELRESULT(start, end);
        }
        return CB_ERR;
    case CB_SETEDITSEL:
        if (QLineEdit* edit = combo->lineEdit()) {
            const int start = static_cast<short>(LOWORD(lParam));
            const int end = static_cast<short>(HIWORD(lParam));
            if (start < 0)
                edit->deselect();
            else
                edit->setSelection(start, (end < 0 ? static_cast<int>(edit->text().size()) : end) - start);
            return TRUE;
        }
        return CB_ERR;
    case CB_SHOWDROPDOWN:
        if (wParam)
            combo->showPopup();
        else
            combo->hidePopup();
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return combo->view() && combo->view()->isVisible();
    case CB_SETITEMHEIGHT:
    case CB_SETDROPPEDWIDTH:
    case CB_SETEXTENDEDUI:
        return CB_OKAY;
    case WM_SETFOCUS:
        NotifyParent(hWnd, CBN_SETFOCUS);
        // A combo box the user types into passes the focus on to its edit,
        // which then hears of it and of its loss.
        if (HWND edit = ::GetDlgItem(hWnd, kEditId); edit && IsEditable(hWnd)) {
            ::SetFocus(edit);
            return 0;
        }
        break;
    case WM_KILLFOCUS:
        // The focus going to the combo box's own edit stays in the box.
        if (reinterpret_cast<HWND>(wParam) == ::GetDlgItem(hWnd, kEditId) && IsEditable(hWnd))
            return 0;
        NotifyParent(hWnd, CBN_KILLFOCUS);
        break;
    case WM_COMMAND:
        // The box's own edit losing the focus to a window outside the box:
        // the box has lost it.
        if (LOWORD(wParam) == kEditId && HIWORD(wParam) == EN_KILLFOCUS && IsEditable(hWnd)) {
            HWND focus = ::GetFocus();
            if (focus != hWnd && focus != ::GetDlgItem(hWnd, kEditId))
                NotifyParent(hWnd, CBN_KILLFOCUS);
            return 0;
        }
        break;
    case WM_CUT:
    case WM_COPY:
    case WM_PASTE:
    case WM_CLEAR:
        if (HWND edit = ::GetDlgItem(hWnd, kEditId))
            return ::SendMessage(edit, message, wParam, lParam);
        break;
    default:
        break;
    }
    return DefWindowProc(hWnd, message, wParam, lParam);
}

QWidget* CreateComboBox(HWND hWnd, QWidget* parent)
{
    auto* combo = new ComboWidget(hWnd, parent);
    combo->setEditable(IsEditable(hWnd));
    combo->ConnectEdit();
    return combo;
}

} // namespace

HWND KeyWindowOf(HWND hWnd)
{
    if (!ControlWidget<ComboWidget>(hWnd) || !IsEditable(hWnd))
        return hWnd;
    HWND edit = ::GetDlgItem(hWnd, kEditId);
    return edit ? edit : hWnd;
}

} // namespace vkalo::qt

namespace vkalo::peer {

WNDPROC ComboBoxWindowProc()
{
    return &ComboProc;
}

WidgetFactory ComboBoxWidgetFactory()
{
    return &CreateComboBox;
}

} // namespace vkalo::peer

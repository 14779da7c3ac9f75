/*
 * Ties the selected item of a combo box or list box to a bound field, in both directions.
 * IQvListItems hides which window messages are sent, so the show, store, copy and paste functions
 * serve both kinds of control. Showing reads the field and selects an item; storing reads the
 * selection and writes the field within an undo action. Index mode works on positions or mapped
 * values, the other mode on item texts, which StoreText parses by the user's regional settings.
 */
#include "framework/ui/QvListChoice.h"

#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvCountrySettings.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "framework/ui/CQvControlSource.h"
#include "framework/ui/CQvStringMap.h"
#include "framework/ui/QvClipboardText.h"
#include "platform/window/CWnd.h"

namespace {

CString ItemText(CWnd* window, UINT lengthMessage, UINT textMessage, int index)
{
    const auto length = static_cast<int>(window->SendMessage(lengthMessage, static_cast<WPARAM>(index)));
    // The control answers -1 for an index it doesn't have, which must not reach
    // GetBufferSetLength.
    if (length < 0)
        return CString();
    CString text;
    window->SendMessage(textMessage, static_cast<WPARAM>(index),
                        reinterpret_cast<LPARAM>(text.GetBufferSetLength(length)));
    text.ReleaseBuffer(length);
    return text;
}

// The selected item's text as a value of the field's type; 0 when it is
// none.
int StoreText(CQvControlSource& source, const CString& text, UINT flags, CObject* sender)
{
    CQvCountrySettings& settings = CQvCountrySettings::Instance();
    // The parsers answer 0 for success. Text that doesn't parse gives 0 here and no setter is
    // called, so the field keeps its value.
    switch (source.GetFieldType()) {
    case QV_TYPE_BYTE: {
        int value = 0;
        return settings.ParseInt(text, value) == 0 ? source.SetByte(static_cast<BYTE>(value), flags, sender) : 0;
    }
    case QV_TYPE_BOOL:
    case QV_TYPE_INT: {
        int value = 0;
        return settings.ParseInt(text, value) == 0 ? source.SetInt(value, flags, sender) : 0;
    }
    case QV_TYPE_LONG: {
        LONG value = 0;
        return settings.ParseLong(text, value) == 0 ? source.SetLong(value, flags, sender) : 0;
    }
    case QV_TYPE_FLOAT: {
        float value = 0.0f;
        return settings.ParseFloat(text, value) == 0 ? source.SetFloat(value, flags, sender) : 0;
    }
    case QV_TYPE_DOUBLE: {
        double value = 0.0;
        return settings.ParseDouble(text, value) == 0 ? source.SetDouble(value, flags, sender) : 0;
    }
    case QV_TYPE_STRING:
        return source.SetString(text, flags, sender);
    default:
        return 0;
    }
}

} // namespace

// The message results are passed on unchanged, so without a selection Selected gives -1, and
// selecting -1 clears the selection.
int CQvComboItems::Count() const { return static_cast<int>(m_pWnd->SendMessage(CB_GETCOUNT)); }
CString CQvComboItems::Text(int index) const { return ItemText(m_pWnd, CB_GETLBTEXTLEN, CB_GETLBTEXT, index); }

int CQvComboItems::Add(LPCTSTR text)
{
    return static_cast<int>(m_pWnd->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}

void CQvComboItems::Select(int index) { m_pWnd->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index)); }
int CQvComboItems::Selected() const { return static_cast<int>(m_pWnd->SendMessage(CB_GETCURSEL)); }

int CQvListBoxItems::Count() const { return static_cast<int>(m_pWnd->SendMessage(LB_GETCOUNT)); }
CString CQvListBoxItems::Text(int index) const { return ItemText(m_pWnd, LB_GETTEXTLEN, LB_GETTEXT, index); }

int CQvListBoxItems::Add(LPCTSTR text)
{
    return static_cast<int>(m_pWnd->SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}

void CQvListBoxItems::Select(int index) { m_pWnd->SendMessage(LB_SETCURSEL, static_cast<WPARAM>(index)); }
int CQvListBoxItems::Selected() const { return static_cast<int>(m_pWnd->SendMessage(LB_GETCURSEL)); }

int QvFindItemExact(const IQvListItems& items, LPCTSTR text)
{
    const int count = items.Count();
    for (int i = 0; i < count; ++i) {
        // Compare heeds case, unlike the find messages of the controls: "Oslo" doesn't match
        // "oslo". The first of several equal items wins, and a null text looks for an empty item.
        if (items.Text(i).Compare(text ? text : "") == 0)
            return i;
    }
    return -1;
}

void QvShowChoice(IQvListItems& items, CQvControlSource* source, const CQvStringMap* map, bool indexMode)
{
    if (!source || !source->GetCell().GetRecord()) {
        items.Select(-1);
        return;
    }
    if (indexMode) {
        int value = 0;
        source->GetInt(value);
        const int position = map ? map->IndexOfValue(value) : value;
        // A value outside the list clears the selection rather than picking a neighbour: with
        // three items, 0 to 2 select and 5 does not. In index mode no item is added.
        items.Select(position >= 0 && position < items.Count() ? position : -1);
        return;
    }
    CString text;
    source->FormatCell(text);
    int index = QvFindItemExact(items, text);
    // The position comes from Add and not from the count, because a sorted list may insert the
    // text anywhere.
    if (index < 0)
        index = items.Add(text);
    items.Select(index);
}

void QvStoreChoice(const IQvListItems& items, CQvControlSource* source, const CQvStringMap* map, bool indexMode,
                   bool binaryForOtherTypes, UINT flags, CObject* sender)
{
    if (!source)
        return;
    CQvRecordDocument* document = source->GetLayout() ? source->GetLayout()->GetDocument() : nullptr;
    CQvUndoActionScope action(document ? document->GetUndoList() : nullptr, IDS_QV_ACTION_WRITE_DATA);
    const int selected = items.Selected();
    if (selected >= 0 && source->GetCell().GetRecord()) {
        if (indexMode) {
            int value = map ? map->ValueAt(selected) : selected;
            // Overrides the map as well. If item 2 maps to 20, an int field stores 20, but another
            // type stores 1 with binaryForOtherTypes set and 20 without it.
            if (binaryForOtherTypes && source->GetFieldType() != QV_TYPE_INT)
                value = selected != 0 ? 1 : 0;
            source->SetInt(value, flags, sender);
        } else {
            StoreText(*source, items.Text(selected), flags, sender);
        }
        // Runs whatever StoreText answered, so also after a text that didn't parse.
        source->SetModified();
        source->Refresh();
    }
    // Reached without a selection or a record too, so the action opened above is committed on that
    // path as well.
    action.Commit();
}

void QvCopyChoice(const IQvListItems& items)
{
    const int selected = items.Selected();
    if (selected >= 0)
        QvSetClipboardText(items.Text(selected));
}

bool QvPasteChoice(IQvListItems& items)
{
    CString clipboard;
    if (!QvGetClipboardText(clipboard))
        return false;
    const int index = QvFindItemExact(items, QvFirstClipboardCell(clipboard));
    if (index < 0)
        return false;
    // Changes the selection only; the field keeps its old value until QvStoreChoice runs.
    items.Select(index);
    return true;
}

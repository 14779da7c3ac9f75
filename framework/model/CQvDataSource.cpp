/*
 * Keeps the register of who watches a data source and tells them when a field changes. Layout
 * columns are entered under a field id, and Notify tells the entries of that field and then those
 * entered for all fields, before the derived class reacts in OnNotified. The entries, the list of
 * bound layouts and the project-tree descriptors share one block that is made on first need.
 * Callbacks may change these lists, so the loops that call out work on copies or read the list
 * anew. Messages, undo and file questions go to the document when there is one, and the remaining
 * hooks give base answers.
 */
#include "framework/model/CQvDataSource.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvDataCell.h"
#include "framework/model/CQvDataDestination.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/CQvSpreadInfoCol.h"
#include "framework/model/CQvUndoItem.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/QvProgram.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/QvChangeFlags.h"
#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"
#include "platform/base/CList.h"
#include "platform/base/CMap.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StringTable.h"

#include <utility>
#include <vector>

// The versionable flag lets an object stored with another schema number reach Serialize, where the
// number can be read; without it the archive would refuse the object with a bad-schema exception.
IMPLEMENT_SERIAL(CQvDataSource, CObject, 510 | VERSIONABLE_SCHEMA)

namespace {

// One value for the whole process, not one per document. CloseOnce reads it to find out why a
// source is being closed.
int g_documentOperation = QV_DOCOP_IDLE;
int g_changeTracking = 1;

WORD KeyOf(int fieldId)
{
    // The map has 16-bit keys, so an id outside 0 to 65535 wraps: -1 becomes 65535. Storing and
    // looking up must both convert here to meet at the same key.
    return static_cast<WORD>(fieldId);
}

} // namespace

CQvDataSource::CQvDataSource() = default;

// The layouts are told before the entries are deleted, so a layout can still unregister its
// columns in the normal way. The derived parts are already destroyed at this point, so virtual
// calls from here reach the versions of this class.
CQvDataSource::~CQvDataSource()
{
    // A place that hangs in no tree of places has no other owner: it goes
    // with its source. The others stay with their tree, without a source.
    if (m_pViews) {
        for (CQvChangeView*& view : m_pViews->m_changeViews) {
            // The slot is emptied before the place is touched, so nothing that runs during the
            // calls below can find it here again.
            CQvChangeView* place = std::exchange(view, nullptr);
            if (!place)
                continue;
            place->SetSource(nullptr);
            // A place with children but no parent is the top of a tree and is kept.
            if (!place->GetParent() && !place->GetFirstChild())
                delete place;
        }
        m_pViews->m_changeViews.RemoveAll();
    }
    DetachSpreadBindings();
    ClearDestinations();
    // No undo step may reach this source after it is gone.
    if (m_pDocument) {
        if (CQvUndoList* undo = m_pDocument->GetUndoList())
            undo->ForgetSource(this);
    }
}

void CQvDataSource::Serialize(CArchive& ar)
{
    // Nothing is written when storing. The schema is kept in a member because an MFC archive hands
    // it out only once for each object.
    if (ar.IsLoading())
        m_nObjectSchema = static_cast<int>(ar.GetObjectSchema());
}

int CQvDataSource::GetDocumentOperation()
{
    return g_documentOperation;
}

void CQvDataSource::SetDocumentOperation(int operation)
{
    g_documentOperation = operation;
}

int CQvDataSource::GetChangeTracking()
{
    return g_changeTracking;
}

void CQvDataSource::SetChangeTracking(int on)
{
    g_changeTracking = on;
}

CQvDataSourceViews& CQvDataSource::Views()
{
    // Code that only looks goes through the accessors that accept a missing block, so a question
    // never allocates one.
    if (!m_pViews)
        m_pViews = std::make_unique<CQvDataSourceViews>();
    return *m_pViews;
}

// Layout registration.

void CQvDataSource::AddSpreadBinding(CQvSpreadInfo* layout)
{
    CObList*& bindings = Views().m_pSpreadBindings;
    if (!bindings)
        bindings = new CObList;
    // A layout is listed once however many columns it has: three columns make three destination
    // entries but one binding.
    if (!bindings->Find(layout))
        bindings->AddTail(layout);
}

void CQvDataSource::RemoveSpreadBinding(CQvSpreadInfo* layout)
{
    if (!GetSpreadBindings())
        return;
    CObList*& bindings = m_pViews->m_pSpreadBindings;
    if (POSITION pos = bindings->Find(layout))
        bindings->RemoveAt(pos);
    // An empty list is freed, so a null pointer stands for no layouts. A caller that holds the
    // list pointer must fetch it again after this call.
    if (bindings->IsEmpty()) {
        delete bindings;
        bindings = nullptr;
    }
}

// Looks only. Null means that the field has no list, and nothing is created.
CObList* CQvDataSource::FindDestinations(int fieldId) const
{
    CObject* list = nullptr;
    const CMapWordToOb* destinations = DestinationMap();
    if (destinations && destinations->Lookup(KeyOf(fieldId), list))
        return static_cast<CObList*>(list);
    return nullptr;
}

// Creates the list when it is missing, and with it the map. Use FindDestinations for a mere
// question, because an empty list left behind keeps the map alive and Notify then does its full
// work.
CObList* CQvDataSource::GetDestinations(int fieldId)
{
    if (CObList* list = FindDestinations(fieldId))
        return list;
    CMapWordToOb*& destinations = Views().m_pDestinations;
    if (!destinations)
        destinations = new CMapWordToOb;
    auto* list = new CObList;
    destinations->SetAt(KeyOf(fieldId), list);
    return list;
}

void CQvDataSource::AddDestination(int fieldId, CQvSpreadInfo* layout, int column)
{
    // The list owns the new entry until one of the removal methods deletes it. Duplicates are not
    // looked for here; AddDestinationOnce does that.
    GetDestinations(fieldId)->AddTail(new CQvSpreadInfoCol(layout, column));
    AddSpreadBinding(layout);
}

void CQvDataSource::AddDestinationOnce(int fieldId, CQvSpreadInfo* layout, int column)
{
    if (const CObList* list = FindDestinations(fieldId)) {
        for (POSITION pos = list->GetHeadPosition(); pos;) {
            const auto* entry = static_cast<const CQvSpreadInfoCol*>(list->GetNext(pos));
            // Both layout and column must match, so two columns of one layout can watch the same
            // field.
            if (entry->m_pLayout == layout && entry->m_nColumn == column)
                return;
        }
    }
    AddDestination(fieldId, layout, column);
}

// The list does not own its elements, so the entries are deleted one by one before it. When the
// last key goes the map goes too, and callers must not use a map pointer they fetched earlier.
void CQvDataSource::DeleteDestinationList(WORD key)
{
    CObject* list = nullptr;
    const CMapWordToOb* found = DestinationMap();
    if (!found || !found->Lookup(key, list))
        return;
    auto* entries = static_cast<CObList*>(list);
    for (POSITION pos = entries->GetHeadPosition(); pos;)
        delete entries->GetNext(pos);
    delete entries;
    CMapWordToOb*& destinations = m_pViews->m_pDestinations;
    destinations->RemoveKey(key);
    if (destinations->IsEmpty()) {
        delete destinations;
        destinations = nullptr;
    }
}

void CQvDataSource::RemoveDestination(int fieldId, CQvSpreadInfo* layout)
{
    if (CObList* list = FindDestinations(fieldId)) {
        for (POSITION pos = list->GetHeadPosition(); pos;) {
            // GetNext moves pos on to the following node, so the current one is remembered for
            // RemoveAt and the walk can continue after the removal.
            const POSITION at = pos;
            auto* entry = static_cast<CQvSpreadInfoCol*>(list->GetNext(pos));
            if (entry->m_pLayout == layout) {
                list->RemoveAt(at);
                delete entry;
            }
        }
        if (list->IsEmpty())
            DeleteDestinationList(KeyOf(fieldId));
    }
    // The binding goes only with the layout's last entry. A layout that watches fields 3 and 7
    // stays bound when 3 is removed and is let go when 7 is.
    if (!HasDestinationFor(layout))
        RemoveSpreadBinding(layout);
}

bool CQvDataSource::HasDestinationFor(const CQvSpreadInfo* layout) const
{
    const CMapWordToOb* destinations = DestinationMap();
    if (!destinations)
        return false;
    WORD key = 0;
    CObject* value = nullptr;
    for (POSITION pos = destinations->GetStartPosition(); pos;) {
        destinations->GetNextAssoc(pos, key, value);
        const auto* list = static_cast<const CObList*>(value);
        for (POSITION at = list->GetHeadPosition(); at;) {
            if (static_cast<const CQvSpreadInfoCol*>(list->GetNext(at))->m_pLayout == layout)
                return true;
        }
    }
    return false;
}

// Moves the layout's columns to the target under the same field ids; with a null target they are
// just dropped. The pairs are noted and the old entries deleted first, and the target gets new
// entries afterwards, so no list is extended while it is being walked.
void CQvDataSource::MoveBinding(CQvSpreadInfo* layout, CQvDataSource* target)
{
    struct Entry {
        WORD fieldId;
        int column;
    };
    std::vector<Entry> moved;
    std::vector<WORD> emptied;
    if (const CMapWordToOb* destinations = DestinationMap()) {
        WORD key = 0;
        CObject* value = nullptr;
        for (POSITION pos = destinations->GetStartPosition(); pos;) {
            destinations->GetNextAssoc(pos, key, value);
            auto* list = static_cast<CObList*>(value);
            for (POSITION at = list->GetHeadPosition(); at;) {
                const POSITION here = at;
                auto* entry = static_cast<CQvSpreadInfoCol*>(list->GetNext(at));
                if (entry->m_pLayout == layout) {
                    moved.push_back({key, entry->m_nColumn});
                    list->RemoveAt(here);
                    delete entry;
                }
            }
            if (list->IsEmpty())
                emptied.push_back(key);
        }
    }
    // Keys are removed only after the walk, since removing them would disturb the map position and
    // the last one frees the map itself.
    for (const WORD key : emptied)
        DeleteDestinationList(key);
    if (target) {
        for (const Entry& entry : moved)
            target->AddDestination(entry.fieldId, layout, entry.column);
    }
    // Removed here before it is added to the target, so that a move onto the same source still
    // ends with the layout bound. The target is bound even when no column was moved.
    RemoveSpreadBinding(layout);
    if (target)
        target->AddSpreadBinding(layout);
}

void CQvDataSource::ClearDestinations()
{
    const CMapWordToOb* destinations = DestinationMap();
    if (!destinations)
        return;
    // The keys are copied because DeleteDestinationList changes the map and frees it with the last
    // key.
    std::vector<WORD> keys;
    WORD key = 0;
    CObject* value = nullptr;
    for (POSITION pos = destinations->GetStartPosition(); pos;) {
        destinations->GetNextAssoc(pos, key, value);
        keys.push_back(key);
    }
    for (const WORD each : keys)
        DeleteDestinationList(each);
    // After the loop the pointer is normally null already and the delete does nothing; it matters
    // for a map that held no keys.
    delete m_pViews->m_pDestinations;
    m_pViews->m_pDestinations = nullptr;
}

void CQvDataSource::DetachSpreadBindings()
{
    const CObList* bindings = GetSpreadBindings();
    if (!bindings)
        return;
    // Copied because OnSourceGone may lead to RemoveSpreadBinding, which changes the list or frees
    // it.
    std::vector<CQvSpreadInfo*> layouts;
    for (POSITION pos = bindings->GetHeadPosition(); pos;)
        layouts.push_back(static_cast<CQvSpreadInfo*>(bindings->GetNext(pos)));
    for (CQvSpreadInfo* layout : layouts) {
        // A layout told before may have let go of the others.
        bindings = GetSpreadBindings();
        // The pointer is only compared, not followed, until the list confirms that the layout is
        // still bound.
        if (bindings && bindings->Find(layout))
            layout->OnSourceGone(this);
    }
    // The list may have been freed by the last layout that let go, in which case this deletes a
    // null pointer.
    delete m_pViews->m_pSpreadBindings;
    m_pViews->m_pSpreadBindings = nullptr;
}

// Project-tree descriptors.

CQvChangeView* CQvDataSource::GetChangeView(int index, bool lookupOnly)
{
    if (index < 0)
        return nullptr;
    // A lookup makes neither block nor descriptor, and answers null for an empty slot as well as
    // for an index past the end.
    if (lookupOnly)
        return index < GetChangeViewCount() ? m_pViews->m_changeViews[index] : nullptr;
    auto& views = Views().m_changeViews;
    // Pads the gap with null slots: with 2 slots and index 5 the size becomes 5, the Add below
    // makes slot 5, and slots 2 to 4 stay empty.
    if (index > views.GetSize())
        views.SetSize(index);
    if (index == views.GetSize())
        views.Add(nullptr);
    CQvChangeView*& slot = views[index];
    if (!slot)
        slot = new CQvChangeView;
    if (!slot->GetSource())
        slot->SetSource(this);
    return slot;
}

bool CQvDataSource::SetChangeView(CQvChangeView* view, int index)
{
    // A source that is already set is left alone, so a descriptor that changes hands must have its
    // source cleared first, as MoveChangeViews does.
    if (!view->GetSource())
        view->SetSource(this);
    auto& views = Views().m_changeViews;
    if (index > views.GetSize())
        views.SetSize(index);
    // A negative index appends, and so does an index just past the end.
    if (index < 0 || index == views.GetSize())
        views.Add(view);
    else
        views[index] = view;
    return true;
}

int CQvDataSource::IndexOfChangeView(const CQvChangeView* view) const
{
    for (int i = 0; i < GetChangeViewCount(); ++i) {
        if (m_pViews->m_changeViews[i] == view)
            return i;
    }
    return -1;
}

bool CQvDataSource::RemoveChangeView(CQvChangeView* view, bool deleteIt)
{
    // A null view is turned away before the search, which would otherwise match the first empty
    // slot.
    const int index = view ? IndexOfChangeView(view) : -1;
    if (index < 0)
        return false;
    // The slot is emptied and not taken out, so the other descriptors keep their index.
    m_pViews->m_changeViews[index] = nullptr;
    view->SetSource(nullptr);
    if (deleteIt)
        delete view;
    return true;
}

// The calls below go back to the block for every slot: a descriptor may add
// or drop others while it is told. The block, once made, lasts as long as
// the source.

bool CQvDataSource::RemoveAllChangeViews(bool deleteThem)
{
    if (!m_pViews)
        return true;
    auto& views = m_pViews->m_changeViews;
    bool allFound = true;
    for (int i = 0; i < views.GetSize(); ++i) {
        // The removal stands before the "and", so it still runs for the remaining slots after one
        // has failed.
        if (CQvChangeView* view = views[i])
            allFound = RemoveChangeView(view, deleteThem) && allFound;
    }
    views.RemoveAll();
    return allFound;
}

void CQvDataSource::MoveChangeViews(CQvDataSource* target)
{
    if (!m_pViews)
        return;
    auto& views = m_pViews->m_changeViews;
    for (int i = 0; i < views.GetSize(); ++i) {
        CQvChangeView* view = views[i];
        if (!view)
            continue;
        views[i] = nullptr;
        // Needed before the hand-over, because SetChangeView gives a source only to a descriptor
        // that has none. Each keeps its index in the target; without a target they are left with
        // no source and are not deleted.
        view->SetSource(nullptr);
        if (target)
            target->SetChangeView(view, i);
    }
    views.RemoveAll();
}

void CQvDataSource::NotifyChangeViews(int code)
{
    if (!m_pViews)
        return;
    auto& views = m_pViews->m_changeViews;
    for (int i = 0; i < views.GetSize(); ++i) {
        if (CQvChangeView* view = views[i])
            view->UpdateTreeNodes(code);
    }
}

// Change notification.

int CQvDataSource::Notify(CQvDataSource* source, UINT flags, CObject* sender, int fieldId, int row, int refused)
{
    // With no map there is no entry to tell. The tree update is passed over as well, and
    // OnNotified gives the result.
    if (HasDestinationMap()) {
        CQvDataCell cell(source, fieldId, row);
        CQvDataDestination* skip = nullptr;
        if (flags & QV_CHANGE_ECHO) {
            // The sender can be any object, so its class is checked before the cast. A destination
            // that asked for the echo is told first, even when the change was refused, and is then
            // handed to the entries as the one to skip.
            if (sender && sender->IsKindOf(RUNTIME_CLASS(CQvDataDestination))) {
                auto* destination = static_cast<CQvDataDestination*>(sender);
                destination->OnChange(cell);
                skip = destination;
            }
        }
        // A refusal ends the call here: the registered entries, the tree and OnNotified hear
        // nothing, and the caller gets the code back unchanged.
        if (refused)
            return refused;
        // The entries are taken first, and each is looked for again before it
        // is told: a destination may unregister others while it reacts.
        std::vector<std::pair<WORD, CQvSpreadInfoCol*>> entries;
        const auto collect = [&](WORD key) {
            if (const CObList* list = FindDestinations(key)) {
                for (POSITION pos = list->GetHeadPosition(); pos;)
                    entries.emplace_back(key, static_cast<CQvSpreadInfoCol*>(list->GetNext(pos)));
            }
        };
        collect(KeyOf(fieldId));
        // The converted keys are compared, so a notice that is itself for all fields does not
        // collect the same list twice.
        if (KeyOf(fieldId) != QV_ALL_FIELDS)
            collect(QV_ALL_FIELDS);
        for (const auto& [key, entry] : entries) {
            const CObList* list = FindDestinations(key);
            // Find compares pointers only, so an entry deleted in the meantime is never followed.
            // The list is fetched anew each time because it may be gone too. Entries added during
            // the loop are not told of this change.
            if (list && list->Find(entry))
                entry->OnFieldChanged(cell, skip);
        }
        if (UpdatesTreeOnChange())
            NotifyChangeViews(1);
    }
    return OnNotified(source, flags, sender, fieldId, row);
}

int CQvDataSource::OnNotified(CQvDataSource*, UINT, CObject*, int, int)
{
    return 0;
}

// Undo.

bool CQvDataSource::IsRecordingUndo() const
{
    if (HasState(QV_SOURCE_DESTROYING) || !m_pDocument)
        return false;
    const CQvUndoList* undo = m_pDocument->GetUndoList();
    return undo && !undo->IsSuspended();
}

// The caller gives the item away. If nothing is being recorded, it is told and deleted here, so
// the pointer must not be used after the call.
bool CQvDataSource::RecordUndo(CQvUndoItem* item)
{
    if (IsRecordingUndo())
        return m_pDocument->GetUndoList()->AddItem(item) != 0;
    item->OnDiscard();
    delete item;
    return false;
}

// File support and the document.

void CQvDataSource::TellUser(LPCTSTR text, UINT type) const
{
    if (CQvRecordDocument* document = GetDocument())
        document->Tell(text, type);
    else
        AfxMessageBox(text, type);
}

void CQvDataSource::TellUser(UINT textId, UINT type) const
{
    if (CQvRecordDocument* document = GetDocument())
        document->Tell(textId, type);
    else
        AfxMessageBox(textId, type);
}

int CQvDataSource::AskUser(LPCTSTR text, UINT type) const
{
    CQvRecordDocument* document = GetDocument();
    return document ? document->Ask(text, type) : AfxMessageBox(text, type);
}

int CQvDataSource::AskUser(UINT textId, UINT type) const
{
    CQvRecordDocument* document = GetDocument();
    return document ? document->Ask(textId, type) : AfxMessageBox(textId, type);
}

int CQvDataSource::RunCollectingMessages(const std::function<int()>& steps) const
{
    CQvRecordDocument* document = GetDocument();
    // Without a document the steps simply run, and what they report through TellUser on such a
    // source appears at once.
    return document ? document->RunCollectingMessages(steps) : steps();
}

int CQvDataSource::GetFileDataVersion() const
{
    return m_pDocument ? m_pDocument->GetFileDataVersion() : 0;
}

int CQvDataSource::RequireFileFormatFlags()
{
    int flags = 0;
    // A zero answer means that the flags could not be had, and the method then ends in the
    // exception and never returns. The message comes only for a file newer than the program:
    // version 500 reading 520 shows it, while 500 reading 490 just throws.
    if (GetFileFormatFlags(flags))
        return flags;
    if (QvProgramVersion() < GetFileDataVersion())
        AfxMessageBox(LoadStringText(IDS_QV_NEWER_VERSION), MB_OK | MB_ICONEXCLAMATION);
    AfxThrowArchiveException(CArchiveException::badSchema);
}

int CQvDataSource::GetFileFormatFlags(int& flags)
{
    if (m_pDocument)
        return m_pDocument->GetFileFormatFlags(flags);
    // Without a document the flags are 0 and the answer is success, so RequireFileFormatFlags does
    // not throw.
    flags = 0;
    return 1;
}

int CQvDataSource::GetFieldIdShift(int) const
{
    return 0;
}

bool CQvDataSource::IsFieldInFile(int) const
{
    return true;
}

void CQvDataSource::OnFieldRead(int, CArchive&) {}

bool CQvDataSource::IsMemberInFile(CObject*) const
{
    return true;
}

void CQvDataSource::OnChildListChanged(CQvRecordList*) {}

CQvRecord* CQvDataSource::GetRootRecord() const
{
    return m_pDocument ? m_pDocument->GetRootRecord() : nullptr;
}

int CQvDataSource::GetCalcState() const
{
    return m_pDocument ? m_pDocument->GetCalcState() : 0;
}

// The remaining hooks' base answers.

CQvRecord* CQvDataSource::GetAt(int) const
{
    return nullptr;
}

bool CQvDataSource::CanAdd(int) const
{
    return false;
}

bool CQvDataSource::CanRemove(int) const
{
    return false;
}

bool CQvDataSource::CanRemoveAt(int) const
{
    // CanRemove refuses in the base while this answers yes for a row, so a derived class that
    // allows removal in general must override this one to protect single rows.
    return true;
}

bool CQvDataSource::CanRemoveRecord(CQvRecord*) const
{
    return true;
}

POSITION CQvDataSource::GetPosition(int) const
{
    // A null position ends a walk before it starts, so a loop over a source without records never
    // gets to GetNext.
    return nullptr;
}

CQvRecord* CQvDataSource::GetNext(POSITION&) const
{
    return nullptr;
}

CQvRecord* CQvDataSource::InsertAtIndex(int, bool, UINT, CObject*)
{
    return nullptr;
}

CQvRecord* CQvDataSource::AddRecord(bool, UINT, CObject*)
{
    return nullptr;
}

void CQvDataSource::DeleteAtIndex(int, UINT, CObject*) {}

void CQvDataSource::DeleteRange(int, int, UINT, CObject*) {}

void CQvDataSource::NotifySelection(int, int, bool, bool, bool, CObject*) {}

bool CQvDataSource::CanEditRow(int, CQvDataCell*) const
{
    return true;
}

void CQvDataSource::CloseOnce()
{
    if (HasState(QV_SOURCE_CLOSED))
        return;
    // The members close before the source itself. The closed flag is set last, so during both
    // steps the source does not yet count as closed; a later call then returns at once.
    CloseMembers();
    const int operation = GetDocumentOperation();
    // True tells the derived class that the close belongs to closing the document or to an undo or
    // redo step.
    OnClose(operation == QV_DOCOP_CLOSING || operation == QV_DOCOP_UNDO_REDO);
    SetState(QV_SOURCE_CLOSED);
}

void CQvDataSource::ResetState(bool)
{
    // Clears the whole state, the closed flag included, so that CloseOnce can run again. A source
    // that is being replaced keeps its state.
    if (!HasState(QV_SOURCE_REPLACING))
        m_nState = 0;
}

void CQvDataSource::OnClose(bool) {}

CObject* CQvDataSource::CreateTreeNode(CQvChangeView*)
{
    // The node class is found by its name at run time, so this code needs no header of the tree. A
    // renamed class would not show up as a compile error here.
    return CRuntimeClass::CreateObject("CVrkTreeNode");
}

void CQvDataSource::RemoveChild(CQvDataSource*) {}

void CQvDataSource::PasteFromClipboard(COleDataObject*) {}

int CQvDataSource::ReturnZeroHook(int)
{
    return 0;
}

void CQvDataSource::OnRelatedChanged(CQvUndoItem*, int) {}

/*
 * Holds the state a document shares with its records and passes changes of it on. New calculation
 * bits reach the views as two window messages, the state change before the tree refresh. Warnings
 * are kept as one bit mask per index, and WarnOnce sends its text through Tell.
 * RunCollectingMessages keeps a collector on its stack; while it is installed, Tell adds to it and
 * Ask shows it before opening a box, so the boxes keep their order.
 */
#include "framework/model/CQvRecordDocument.h"

#include "framework/model/CKjoringRecord.h"
#include "framework/model/CQvCalcProgress.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvDeletedRecords.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/QvWindowMessages.h"
#include "platform/base/CArchive.h"
#include "platform/base/CalcMessages.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StringTable.h"

#include <utility>

CQvRecordDocument::CQvRecordDocument() : m_pUndoList(new CQvUndoList)
{
    m_pUndoList->SetDocument(this);
}

CQvRecordDocument::~CQvRecordDocument()
{
    DeleteModel();
}

void CQvRecordDocument::DeleteModel()
{
    // Each member is null before its object is destroyed, so a destructor that looks back at the
    // document finds no dying object. A second call, as from a derived destructor and then the
    // base one, deletes null here.
    delete std::exchange(m_pUndoList, nullptr);
    delete std::exchange(m_pRootRecord, nullptr);
    delete std::exchange(m_pChangeViewHead, nullptr);
    CQvDeletedRecords::Instance().DeleteRecordsOf(this);
}

CKjoringRecord* CQvRecordDocument::GetRunRecord() const
{
    return DynamicDowncast<CKjoringRecord>(m_pRootRecord);
}

int CQvRecordDocument::SetCalcState(int bits)
{
    if (bits == m_nCalcState)
        return bits;
    m_nCalcState = bits;
    SendToViews(WM_QV_CALCSTATECHANGED, static_cast<WPARAM>(bits), 0, nullptr);
    SendToViews(WM_QV_REFRESHTREE, 1, 0, nullptr);
    return bits;
}

void CQvRecordDocument::WarnOnce(int bit, bool asError, int index)
{
    if (!m_bWarnings || index < 0)
        return;
    if (index >= m_shownWarnings.GetSize())
        m_shownWarnings.SetSize(index + 1);
    const UINT mask = static_cast<UINT>(bit);
    if (m_shownWarnings[index] & mask)
        return;
    // Without a text the bit stays unmarked, so a later call asks again.
    const int textId = GetCalcStepText(bit, index);
    if (textId <= 0)
        return;
    Tell(LoadStringText(static_cast<UINT>(textId)), MB_OK | (asError ? MB_ICONERROR : MB_ICONINFORMATION));
    m_shownWarnings[index] |= mask;
}

void CQvRecordDocument::MarkWarningsShown(UINT bits, int index)
{
    if (!m_bWarnings || index < 0)
        return;
    if (index >= m_shownWarnings.GetSize())
        m_shownWarnings.SetSize(index + 1);
    m_shownWarnings[index] |= bits;
}

UINT CQvRecordDocument::GetShownWarnings(int index) const
{
    return index >= 0 && index < m_shownWarnings.GetSize() ? m_shownWarnings[index] : 0;
}

void CQvRecordDocument::ForgetShownWarnings()
{
    if (m_bWarnings)
        m_shownWarnings.RemoveAll();
}

int CQvRecordDocument::GetCalcStepText(int, int)
{
    return 0;
}

void CQvRecordDocument::SetCalcProgress(CQvCalcProgress* progress)
{
    m_pCalcProgress = progress;
    if (progress)
        progress->ClearCancel();
}

CQvRecordDocument* RecordDocumentOf(CArchive& ar)
{
    // The cast is made only when the archive's document has changed. Comparing documents, not the
    // cast's result, lets a failed cast (null) be remembered too.
    if (ar.m_pDocumentViewOf != ar.m_pDocument) {
        ar.m_pDocumentView = dynamic_cast<CQvRecordDocument*>(ar.m_pDocument);
        ar.m_pDocumentViewOf = ar.m_pDocument;
    }
    return static_cast<CQvRecordDocument*>(ar.m_pDocumentView);
}

int CQvRecordDocument::RunCollectingMessages(const std::function<int()>& steps)
{
    if (m_pCalcMessages)
        return steps();
    CCalcMessages messages;
    m_pCalcMessages = &messages;
    int answer = 0;
    try {
        answer = steps();
    } catch (...) {
        // Detached before Show, so that a Tell raised while the boxes are open shows its own box
        // instead of adding to the list being shown.
        m_pCalcMessages = nullptr;
        messages.Show();
        throw;
    }
    m_pCalcMessages = nullptr;
    messages.Show();
    return answer;
}

void CQvRecordDocument::Tell(LPCTSTR text, UINT type)
{
    if (m_pCalcMessages)
        m_pCalcMessages->Add(text, type);
    else
        AfxMessageBox(text, type);
}

void CQvRecordDocument::Tell(UINT textId, UINT type)
{
    if (m_pCalcMessages)
        m_pCalcMessages->Add(textId, type);
    else
        AfxMessageBox(textId, type);
}

int CQvRecordDocument::Ask(LPCTSTR text, UINT type)
{
    if (m_pCalcMessages)
        m_pCalcMessages->Show();
    return AfxMessageBox(text, type);
}

int CQvRecordDocument::Ask(UINT textId, UINT type)
{
    if (m_pCalcMessages)
        m_pCalcMessages->Show();
    return AfxMessageBox(textId, type);
}

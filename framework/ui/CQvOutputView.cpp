/*
 * Repaints a view when the data behind its layout changes. The change messages in the map arrive
 * at the window directly or by way of OnUpdate, which sends a document's hint on as a message.
 * CreateLayout has to come first: without a layout AttachRecord and BindColumn do nothing.
 */
#include "framework/ui/CQvOutputView.h"

#include "framework/model/CQvRecord.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/QvWindowMessages.h"

IMPLEMENT_DYNCREATE(CQvOutputView, CView)

BEGIN_MESSAGE_MAP(CQvOutputView, CView)
    ON_MESSAGE(WM_QV_FIELDCHANGED, OnLayoutChange)
    ON_MESSAGE(WM_QV_RECORDINSERTED, OnLayoutChange)
    ON_MESSAGE(WM_QV_RECORDSREMOVED, OnLayoutChange)
    ON_MESSAGE(WM_QV_DATAREPLACED, OnLayoutChange)
    ON_MESSAGE(WM_QV_RELOAD, OnLayoutChange)
END_MESSAGE_MAP()

CQvOutputView::~CQvOutputView()
{
    delete m_pLayout;
}

void CQvOutputView::CreateLayout(CQvDataSource* mainSource, CQvRecord* record)
{
    delete m_pLayout;
    m_pLayout = new CQvSpreadInfo;
    m_pLayout->SetMainSource(mainSource);
    m_pLayout->SetSource(record);
}

void CQvOutputView::AttachRecord(CQvRecord* record)
{
    if (m_pLayout)
        m_pLayout->SetSource(record);
}

void CQvOutputView::BindColumn(int fieldId, int column)
{
    if (m_pLayout)
        m_pLayout->SetColumn(column, fieldId, -1);
}

LRESULT CQvOutputView::OnLayoutChange(WPARAM, LPARAM)
{
    Invalidate(TRUE);
    return 0;
}

void CQvOutputView::OnUpdate(CView*, LPARAM lHint, CObject* pHint)
{
    switch (lHint) {
    case WM_QV_SETMODIFIED:
    case WM_QV_DATAREPLACED:
    case WM_QV_VIEWHINT:
    case WM_QV_UNDONE:
    case WM_QV_TREEEDITED:
        // The hint's value is itself the message number, so WM_QV_DATAREPLACED ends in
        // OnLayoutChange; the other four have no entry in this class's map.
        SendMessage(static_cast<UINT>(lHint), 1, reinterpret_cast<LPARAM>(pHint));
        break;
    default:
        break;
    }
}

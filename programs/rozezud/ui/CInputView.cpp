/*
 * Builds a property sheet with the pages of one element type inside the view and keeps it as large
 * as the view. The first OnInitialUpdate that finds a document calls CreateSheet, which makes five
 * pages and the sheet window, and then binds the pages to the document. From then on OnSize passes
 * size changes on to the sheet. The view owns the sheet and the pages and deletes them itself.
 */
#include "programs/rozezud/ui/CInputView.h"

#include "programs/rozezud/ui/CInputDoc.h"
#include "programs/rozezud/ui/CPropArmType.h"
#include "programs/rozezud/ui/CPropArmering.h"
#include "programs/rozezud/ui/CPropBeregnRamme.h"
#include "programs/rozezud/ui/CPropBeregning.h"
#include "programs/rozezud/ui/CPropGeoRamme.h"
#include "programs/rozezud/ui/CPropLastRamme.h"
#include "programs/rozezud/ui/CPropLoadcase.h"
#include "programs/rozezud/ui/CPropMaterial2.h"
#include "programs/rozezud/ui/CPropertyGeometri.h"
#include "programs/rozezud/ui/CPropertyMaterial.h"
#include "programs/rozezud/ui/RozezudIds.h"

#include "platform/dialog/CPropertySheet.h"

IMPLEMENT_DYNCREATE(CInputView, CView)

BEGIN_MESSAGE_MAP(CInputView, CView)
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

// The sheet: a visible child without caption.
constexpr DWORD kSheetStyle = 0x50002040; // WS_CHILD | WS_VISIBLE | DS_CONTEXTHELP | DS_SETFONT

} // namespace

CInputView::CInputView() = default;

CInputView::~CInputView()
{
    // The sheet goes first because it was given pointers to the pages. The pages of the element
    // type not in use are null, and deleting null does nothing.
    delete m_pSheet;
    delete m_pGeometri;
    delete m_pMaterial;
    delete m_pArmType;
    delete m_pLoadcase;
    delete m_pBeregning;
    delete m_pGeoRamme;
    delete m_pMaterial2;
    delete m_pArmering;
    delete m_pLastRamme;
    delete m_pBeregnRamme;
}

void CInputView::SettleFields()
{
    // The active page is enough, since a page settles its own fields in OnKillActive when the user
    // leaves it.
    if (auto* page = m_pSheet ? DynamicDowncast<CInputPage>(m_pSheet->GetActivePage()) : nullptr)
        page->SettleFields();
}

BOOL CInputView::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    // The view never paints over the sheet.
    return CView::Create(lpszClassName, lpszWindowName, dwStyle | WS_CLIPCHILDREN, rect, pParentWnd, nID, pContext);
}

// May run only while m_pSheet is null: it overwrites the pointers through which the destructor
// deletes the sheet and pages.
bool CInputView::CreateSheet(int elementType)
{
    // Any type other than the corbel gets the frame corner's pages, so the member holds one of
    // these two values afterwards.
    m_nPageElementType = elementType == ELEMENT_TYPE_CORBEL ? ELEMENT_TYPE_CORBEL : ELEMENT_TYPE_FRAME_CORNER;
    m_pSheet = new CPropertySheet(static_cast<LPCTSTR>(""), this);
    if (m_nPageElementType == ELEMENT_TYPE_CORBEL) {
        m_pGeometri = new CPropertyGeometri;
        m_pMaterial = new CPropertyMaterial;
        m_pArmType = new CPropArmType;
        m_pLoadcase = new CPropLoadcase;
        m_pBeregning = new CPropBeregning;
        m_pSheet->AddPage(m_pGeometri);
        m_pSheet->AddPage(m_pMaterial);
        m_pSheet->AddPage(m_pArmType);
        m_pSheet->AddPage(m_pLoadcase);
        m_pSheet->AddPage(m_pBeregning);
    } else {
        m_pGeoRamme = new CPropGeoRamme;
        m_pMaterial2 = new CPropMaterial2;
        m_pArmering = new CPropArmering;
        m_pLastRamme = new CPropLastRamme;
        m_pBeregnRamme = new CPropBeregnRamme;
        // The frame corner starts with its calculation page, where the design
        // standard is chosen.
        m_pSheet->AddPage(m_pBeregnRamme);
        m_pSheet->AddPage(m_pGeoRamme);
        m_pSheet->AddPage(m_pMaterial2);
        m_pSheet->AddPage(m_pArmering);
        m_pSheet->AddPage(m_pLastRamme);
    }
    if (!m_pSheet->Create(this, kSheetStyle, 0))
        return false;
    m_pSheet->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Leaves the sheet just those caption bits the view itself has. WS_CAPTION is two bits, border
    // and dialog frame, so a view with only a border passes on only that.
    m_pSheet->ModifyStyle(WS_CAPTION, GetStyle() & WS_CAPTION);
    // A size message that came before the sheet existed was passed over by OnSize, so the present
    // size is applied by hand.
    CRect client;
    GetClientRect(&client);
    OnSize(SIZE_RESTORED, client.Width(), client.Height());
    return true;
}

// The sheet is built once. A later call keeps its pages and only hands them the document again.
void CInputView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    auto* document = DynamicDowncast<CInputDoc>(GetDocument());
    if (!document)
        return;
    // The pages are those of the document's element: a document read from a
    // file gets the pages of the element the file holds.
    if (!m_pSheet && !CreateSheet(document->GetDiskDoc()->m_nElementType))
        return;
    // Chosen by the type the pages were made for, not by the document's, so the loop meets no null
    // page.
    if (m_nPageElementType == ELEMENT_TYPE_CORBEL) {
        for (CInputPage* page : std::initializer_list<CInputPage*>{m_pGeometri, m_pMaterial, m_pArmType, m_pLoadcase,
                                                                    m_pBeregning})
            page->SetDocument(document);
    } else {
        for (CInputPage* page : std::initializer_list<CInputPage*>{m_pBeregnRamme, m_pGeoRamme, m_pMaterial2,
                                                                    m_pArmering, m_pLastRamme})
            page->SetDocument(document);
    }
}

// Nothing to draw, as the sheet covers the whole client area.
void CInputView::OnDraw(CDC*)
{
}

void CInputView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    // Minimizing and maximizing are passed over, as is a size that arrives before the sheet has a
    // window.
    if (nType != SIZE_RESTORED || !m_pSheet || !m_pSheet->GetSafeHwnd())
        return;
    m_pSheet->MoveWindow(0, 0, cx, cy, TRUE);
    m_pSheet->SetActivePage(m_pSheet->GetActiveIndex());
    // Paints the sheet now instead of when the message queue next runs empty, so it follows while
    // the pane is being resized.
    m_pSheet->UpdateWindow();
}

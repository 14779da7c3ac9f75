/*
 * Edits the corbel's eight dimensions and draws the corbel beside them. The texts are filled from
 * the corbel record both when a document is set and on each activation, and a keystroke goes
 * through one handler that finds the matching text and record value. The page shares its document
 * pointers between the handlers, the drawing and the clearing of results, and drops them when its
 * window is destroyed.
 */
#include "programs/rozezud/ui/CPropertyGeometri.h"

#include "programs/rozezud/ui/CDrawGeo.h"

#include "programs/rozezud/model/CDiskDoc.h"
#include "programs/rozezud/model/NumberText.h"
#include "programs/rozezud/ui/CInputDoc.h"
#include "programs/rozezud/ui/RozezudIds.h"

#include "platform/dialog/CDataExchange.h"

IMPLEMENT_DYNCREATE(CPropertyGeometri, CInputPage)

BEGIN_MESSAGE_MAP(CPropertyGeometri, CInputPage)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_GEO_H, IDC_GEO_LS, OnChangeDimension)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

// A dimension: not negative, at most 100 m, and stored as at least 0.1 mm.
const NumericEditRule kDimension{{0, false, "dimensjon har negativ verdi"},
                                 kDimensionRange,
                                 false,
                                 0.1,
                                 1.0,
                                 true,
                                 true,
                                 false,
                                 HINT_GEOMETRY};

} // namespace

CPropertyGeometri::CPropertyGeometri() : CInputPage(IDD_CORBEL_GEOMETRY)
{
    SetPictureLayout(IDC_GEO_PICTURE, IDC_GEO_LS, 30, false);
}

void CPropertyGeometri::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_GEO_B, m_strB);
    DDX_Text(pDX, IDC_GEO_L2, m_strL2);
    DDX_Text(pDX, IDC_GEO_H, m_strH);
    DDX_Text(pDX, IDC_GEO_H1, m_strH1);
    DDX_Text(pDX, IDC_GEO_L, m_strL);
    DDX_Text(pDX, IDC_GEO_L1, m_strL1);
    DDX_Text(pDX, IDC_GEO_T, m_strT);
    DDX_Text(pDX, IDC_GEO_LS, m_strLs);
}

// May run before the page has a window. The texts are then only prepared in the members, and
// ShowGeometry leaves the controls alone.
void CPropertyGeometri::SetDocument(CInputDoc* pDoc)
{
    CInputPage::SetDocument(pDoc);
    m_pKonsDoc = m_pDiskDoc ? m_pDiskDoc->GetKonsDoc() : nullptr;
    ShowGeometry(m_pKonsDoc);
}

void CPropertyGeometri::ResetResults()
{
    if (m_pDiskDoc)
        m_pDiskDoc->GetKonsRes()->Reset();
}

void CPropertyGeometri::ShowGeometry(const CKonsDoc* pRecord)
{
    if (!pRecord)
        return;
    m_strB = DoubleToText(pRecord->b, 0);
    m_strL2 = DoubleToText(pRecord->l2, 0);
    m_strH = DoubleToText(pRecord->h, 0);
    m_strH1 = DoubleToText(pRecord->h1, 0);
    m_strL = DoubleToText(pRecord->l, 0);
    m_strL1 = DoubleToText(pRecord->l1, 0);
    m_strT = DoubleToText(pRecord->t, 0);
    m_strLs = DoubleToText(pRecord->ls, 0);
    // UpdateData needs existing controls, so it is skipped until the window has been created.
    if (GetSafeHwnd())
        UpdateData(FALSE);
}

BOOL CPropertyGeometri::OnSetActive()
{
    if (m_pKonsDoc)
        ShowGeometry(m_pKonsDoc);
    return CInputPage::OnSetActive();
}

// The message map sends the ids from IDC_GEO_H to IDC_GEO_LS here, so a new dimension needs an id
// in that range and a row in this table. All eight share kDimension: typing 0 passes as not
// negative, yet the record receives 0.1.
void CPropertyGeometri::OnChangeDimension(UINT nID)
{
    CKonsDoc* record = m_pKonsDoc;
    struct Field {
        int id;
        CString* buffer;
        double* value;
    };
    const Field fields[] = {
        {IDC_GEO_H, &m_strH, record ? &record->h : nullptr},    {IDC_GEO_H1, &m_strH1, record ? &record->h1 : nullptr},
        {IDC_GEO_L, &m_strL, record ? &record->l : nullptr},    {IDC_GEO_B, &m_strB, record ? &record->b : nullptr},
        {IDC_GEO_T, &m_strT, record ? &record->t : nullptr},    {IDC_GEO_L1, &m_strL1, record ? &record->l1 : nullptr},
        {IDC_GEO_L2, &m_strL2, record ? &record->l2 : nullptr}, {IDC_GEO_LS, &m_strLs, record ? &record->ls : nullptr},
    };
    for (const Field& field : fields) {
        if (field.id == static_cast<int>(nID))
            OnNumericEdit(field.id, *field.buffer, field.value, kDimension);
    }
}

// Clears all three pointers once the base class has handled the destruction. DrawPicture then
// passes a null document, ResetResults does nothing and OnChangeDimension has no value to store
// to, until SetDocument is called again.
void CPropertyGeometri::OnDestroy()
{
    CInputPage::OnDestroy();
    // The page paints nothing without its document.
    m_pInputDoc = nullptr;
    m_pDiskDoc = nullptr;
    m_pKonsDoc = nullptr;
}

void CPropertyGeometri::DrawPicture(CDC* pDC, const CRect& box)
{
    CDrawGeo picture(box, m_pInputDoc ? m_pInputDoc->GetDiskDoc() : nullptr);
    picture.DrawOn(pDC);
}

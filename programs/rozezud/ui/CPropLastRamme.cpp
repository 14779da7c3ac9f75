/*
 * Shows the six loads at the frame corner's joint as editable texts and keeps the frame record in
 * step with the typing. At first the page holds only the input document; the disk document and the
 * frame record are fetched on the first activation, when the record's values become texts. After
 * that each edit passes through one handler that pairs a control with its text and its record
 * value, while the picture takes its data from the input document directly.
 */
#include "programs/rozezud/ui/CPropLastRamme.h"

#include "programs/rozezud/ui/CDrawRammeForce.h"

#include "programs/rozezud/model/CDiskDoc.h"
#include "programs/rozezud/model/NumberText.h"
#include "programs/rozezud/ui/CInputDoc.h"
#include "programs/rozezud/ui/RozezudIds.h"

#include "platform/dialog/CDataExchange.h"

#include <cfloat>

IMPLEMENT_DYNCREATE(CPropLastRamme, CInputPage)

BEGIN_MESSAGE_MAP(CPropLastRamme, CInputPage)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_LOAD_M1, IDC_LOAD_N1B, OnChangeLoad)
END_MESSAGE_MAP()

namespace {

// Every value is a load of either sign: stored, told and drawn.
const NumericEditRule kSectionForce{{-DBL_MAX, false, ""}, kLoadRange, false, -DBL_MAX, 1.0, true, true, true,
                                    HINT_LOADS};

} // namespace

CPropLastRamme::CPropLastRamme() : CInputPage(IDD_FRAME_LOADS)
{
    SetPictureLayout(IDC_LOAD_PICTURE, IDC_LOAD_N1B, 0, true);
}

void CPropLastRamme::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_LOAD_M1, m_strM1);
    DDX_Text(pDX, IDC_LOAD_M1B, m_strM1b);
    DDX_Text(pDX, IDC_LOAD_N1, m_strN1);
    DDX_Text(pDX, IDC_LOAD_N1B, m_strN1b);
    DDX_Text(pDX, IDC_LOAD_V1, m_strV1);
    DDX_Text(pDX, IDC_LOAD_V1B, m_strV1b);
}

// Keeps only the input document. This page sets m_pDiskDoc and m_pRammeDoc later, in OnSetActive,
// so ResetResults relies on its null test until then.
void CPropLastRamme::SetDocument(CInputDoc* pDoc)
{
    m_pInputDoc = pDoc;
}

void CPropLastRamme::ResetResults()
{
    if (m_pDiskDoc)
        m_pDiskDoc->GetRammeRes()->Reset();
}

BOOL CPropLastRamme::OnSetActive()
{
    // m_bShown limits the filling to one activation, so coming back to the page does not replace
    // the texts with whole-number ones from the record. Without an input document the flag stays
    // false and a later activation can still fill them.
    if (!m_bShown && m_pInputDoc) {
        m_bShown = true;
        m_pDiskDoc = m_pInputDoc->GetDiskDoc();
        m_pRammeDoc = m_pDiskDoc->GetRammeDoc();
        m_strM1 = DoubleToText(m_pRammeDoc->M1, 0);
        m_strM1b = DoubleToText(m_pRammeDoc->M1s, 0);
        m_strN1 = DoubleToText(m_pRammeDoc->N1, 0);
        m_strN1b = DoubleToText(m_pRammeDoc->N1s, 0);
        m_strV1 = DoubleToText(m_pRammeDoc->V1, 0);
        m_strV1b = DoubleToText(m_pRammeDoc->V1s, 0);
        UpdateData(FALSE);
    }
    return CInputPage::OnSetActive();
}

// The message map sends a whole range of ids here, so the six edits must have ids between
// IDC_LOAD_M1 and IDC_LOAD_N1B. An id in the range without an entry in the table does nothing.
// Without a record the value pointer is null.
void CPropLastRamme::OnChangeLoad(UINT nID)
{
    CRammeDoc* record = m_pRammeDoc;
    struct Field {
        int id;
        CString* buffer;
        double* value;
    };
    const Field fields[] = {
        {IDC_LOAD_M1, &m_strM1, record ? &record->M1 : nullptr},    {IDC_LOAD_V1, &m_strV1, record ? &record->V1 : nullptr},
        {IDC_LOAD_N1, &m_strN1, record ? &record->N1 : nullptr},    {IDC_LOAD_M1B, &m_strM1b, record ? &record->M1s : nullptr},
        {IDC_LOAD_V1B, &m_strV1b, record ? &record->V1s : nullptr}, {IDC_LOAD_N1B, &m_strN1b, record ? &record->N1s : nullptr},
    };
    for (const Field& field : fields) {
        if (field.id == static_cast<int>(nID))
            OnNumericEdit(field.id, *field.buffer, field.value, kSectionForce);
    }
}

void CPropLastRamme::DrawPicture(CDC* pDC, const CRect& box)
{
    CDrawRammeForce picture(box, m_pInputDoc ? m_pInputDoc->GetDiskDoc() : nullptr);
    picture.DrawOn(pDC);
}

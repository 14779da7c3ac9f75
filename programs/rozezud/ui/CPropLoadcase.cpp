/*
 * Edits the corbel's loads and their position, moving them between the corbel record and six
 * texts. Each activation reads the record afresh, each keystroke goes through a numeric rule
 * chosen by control, and leaving the page writes all six texts back. The ultimate limit state
 * values and the two serviceability loads differ in their rules: a change in the latter is stored
 * without telling the document or redrawing the picture. All of this works on one record pointer,
 * which is null while there is no document.
 */
#include "programs/rozezud/ui/CPropLoadcase.h"

#include "programs/rozezud/ui/CDrawForce.h"

#include "programs/rozezud/model/CDiskDoc.h"
#include "programs/rozezud/model/NumberText.h"
#include "programs/rozezud/ui/CInputDoc.h"
#include "programs/rozezud/ui/RozezudIds.h"

#include "platform/dialog/CDataExchange.h"

#include <cfloat>

IMPLEMENT_DYNCREATE(CPropLoadcase, CInputPage)

BEGIN_MESSAGE_MAP(CPropLoadcase, CInputPage)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_LOAD_F, IDC_LOAD_HB, OnChangeLoad)
END_MESSAGE_MAP()

namespace {

constexpr const char* kNegativeVerticalLoad = "Vertikallasten kan ikke være negativ";

// A value that may have either sign.
constexpr LeastValue kAnySign{-DBL_MAX, false, ""};
// A vertical load: not negative.
constexpr LeastValue kNotNegativeLoad{0, false, kNegativeVerticalLoad};
// Starts at 0 to agree with kNotNegativeLoad, and shares its upper end with the loads that may
// have either sign.
constexpr ValueRange kVerticalLoadRange{0, kLoadRange.most};

// A value of the ultimate limit state: stored, told and drawn.
NumericEditRule UltimateValue(const LeastValue& own, const ValueRange& range)
{
    return NumericEditRule{own, range, false, -DBL_MAX, 1.0, true, true, true, HINT_LOADS};
}

// A serviceability load: only stored.
NumericEditRule ServiceabilityLoad(const LeastValue& own, const ValueRange& range)
{
    return NumericEditRule{own, range, false, -DBL_MAX, 1.0, false, false, true, HINT_LOADS};
}

} // namespace

CPropLoadcase::CPropLoadcase() : CInputPage(IDD_CORBEL_LOADS)
{
    SetPictureLayout(IDC_LOAD_PICTURE, IDC_LOAD_HB, 80, false);
}

void CPropLoadcase::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_LOAD_A, m_strA);
    DDX_Text(pDX, IDC_LOAD_E, m_strE);
    DDX_Text(pDX, IDC_LOAD_F, m_strF);
    DDX_Text(pDX, IDC_LOAD_H, m_strH);
    DDX_Text(pDX, IDC_LOAD_FB, m_strFb);
    DDX_Text(pDX, IDC_LOAD_HB, m_strHb);
}

void CPropLoadcase::SetDocument(CInputDoc* pDoc)
{
    // The base class goes first because the next line reads the m_pDiskDoc it sets.
    CInputPage::SetDocument(pDoc);
    m_pKonsDoc = m_pDiskDoc ? m_pDiskDoc->GetKonsDoc() : nullptr;
}

void CPropLoadcase::ResetResults()
{
    if (m_pDiskDoc)
        m_pDiskDoc->GetKonsRes()->Reset();
}

// Changes the text members first and the controls last, in one UpdateData(FALSE). Three decimals
// are also what StoreLoads later reads back: a record value of 12.3454 is shown as 12.345 and
// returns as 12.345 when the page is left.
void CPropLoadcase::ShowLoads(const CKonsDoc& record)
{
    m_strA = DoubleToText(record.a, 3);
    m_strE = DoubleToText(record.e, 3);
    m_strF = DoubleToText(record.F, 3);
    m_strH = DoubleToText(record.H, 3);
    m_strHb = DoubleToText(record.Hb, 3);
    m_strFb = DoubleToText(record.Fb, 3);
    UpdateData(FALSE);
}

void CPropLoadcase::StoreLoads(CKonsDoc& record)
{
    record.a = TextToDouble(m_strA);
    record.e = TextToDouble(m_strE);
    record.F = TextToDouble(m_strF);
    record.H = TextToDouble(m_strH);
    record.Fb = TextToDouble(m_strFb);
    record.Hb = TextToDouble(m_strHb);
}

BOOL CPropLoadcase::OnSetActive()
{
    if (m_pKonsDoc)
        ShowLoads(*m_pKonsDoc);
    return CInputPage::OnSetActive();
}

// The order matters: SettleFields finishes the pending edits, UpdateData(TRUE) copies the controls
// into the text members, and only then does StoreLoads turn those members into numbers. Storing
// before the copy would write old texts to the record.
BOOL CPropLoadcase::OnKillActive()
{
    SettleFields();
    if (m_pKonsDoc) {
        UpdateData(TRUE);
        StoreLoads(*m_pKonsDoc);
    }
    return CInputPage::OnKillActive();
}

// Passes the control's text and the address of its record value to OnNumericEdit, with the least
// value and range for that field. F and Fb may not be negative, H and Hb may have either sign, and
// a and e are lengths from 0 upwards with messages of their own.
void CPropLoadcase::OnChangeLoad(UINT nID)
{
    CKonsDoc* record = m_pKonsDoc;
    switch (nID) {
    case IDC_LOAD_F:
        OnNumericEdit(IDC_LOAD_F, m_strF, record ? &record->F : nullptr,
                      UltimateValue(kNotNegativeLoad, kVerticalLoadRange));
        break;
    case IDC_LOAD_H:
        OnNumericEdit(IDC_LOAD_H, m_strH, record ? &record->H : nullptr, UltimateValue(kAnySign, kLoadRange));
        break;
    case IDC_LOAD_A:
        OnNumericEdit(IDC_LOAD_A, m_strA, record ? &record->a : nullptr,
                      UltimateValue({0, false, "Avsett har negativ verdi"}, kDimensionRange));
        break;
    case IDC_LOAD_E:
        OnNumericEdit(IDC_LOAD_E, m_strE, record ? &record->e : nullptr,
                      UltimateValue({0, false, "Eksentrisiteten må gis med positiv verdi"}, kDimensionRange));
        break;
    case IDC_LOAD_FB:
        OnNumericEdit(IDC_LOAD_FB, m_strFb, record ? &record->Fb : nullptr,
                      ServiceabilityLoad(kNotNegativeLoad, kVerticalLoadRange));
        break;
    case IDC_LOAD_HB:
        OnNumericEdit(IDC_LOAD_HB, m_strHb, record ? &record->Hb : nullptr, ServiceabilityLoad(kAnySign, kLoadRange));
        break;
    default:
        break;
    }
}

void CPropLoadcase::DrawPicture(CDC* pDC, const CRect& box)
{
    CDrawForce picture(box, m_pInputDoc ? m_pInputDoc->GetDiskDoc() : nullptr);
    picture.DrawOn(pDC);
}

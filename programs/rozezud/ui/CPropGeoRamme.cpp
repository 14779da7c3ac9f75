/*
 * Edits the four dimensions and the joint type of a frame corner and draws a picture of it. The
 * document is only remembered when it is set; the first activation fetches its records and fills
 * the fields and buttons. From then on edits go straight into the geometry record, while a click
 * on a joint button stores the type, clears the results, tells the document and has the picture
 * redrawn.
 */
#include "programs/rozezud/ui/CPropGeoRamme.h"

#include "programs/rozezud/ui/CDrawGeoFrame.h"

#include "programs/rozezud/model/CDiskDoc.h"
#include "programs/rozezud/model/NumberText.h"
#include "programs/rozezud/ui/CInputDoc.h"
#include "programs/rozezud/ui/InputPictures.h"
#include "programs/rozezud/ui/RozezudIds.h"

#include "platform/dialog/CDataExchange.h"

IMPLEMENT_DYNCREATE(CPropGeoRamme, CInputPage)

BEGIN_MESSAGE_MAP(CPropGeoRamme, CInputPage)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_FGEO_HX, IDC_FGEO_B, OnChangeDimension)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_FGEO_BS, IDC_FGEO_HY, OnChangeDimension)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_FGEO_L_JOINT, IDC_FGEO_T_JOINT, OnJoint)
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

CPropGeoRamme::CPropGeoRamme() : CInputPage(IDD_FRAME_GEOMETRY)
{
    SetPictureLayout(IDC_FGEO_PICTURE, IDC_FGEO_UNIT, 0, false);
    // The picture numbers are the joint types: 1 for the L joint, 2 for the T joint.
    MakeJointPicture(m_bmpLJoint, 1);
    MakeJointPicture(m_bmpTJoint, 2);
}

void CPropGeoRamme::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_FGEO_B, m_strB);
    DDX_Text(pDX, IDC_FGEO_HX, m_strHx);
    DDX_Text(pDX, IDC_FGEO_BS, m_strBs);
    DDX_Text(pDX, IDC_FGEO_HY, m_strHy);
}

BOOL CPropGeoRamme::OnInitDialog()
{
    m_btnTJoint.SubclassDlgItem(IDC_FGEO_T_JOINT, this);
    m_btnLJoint.SubclassDlgItem(IDC_FGEO_L_JOINT, this);
    return CInputPage::OnInitDialog();
}

void CPropGeoRamme::SetDocument(CInputDoc* pDoc)
{
    // Nothing is read yet: m_pDiskDoc and m_pRammeDoc are set in OnSetActive, so the handlers have
    // no record to write to before the page is first activated.
    m_pInputDoc = pDoc;
}

void CPropGeoRamme::ResetResults()
{
    if (m_pDiskDoc)
        m_pDiskDoc->GetRammeRes()->Reset();
}

void CPropGeoRamme::SetVariantChecks(int variant)
{
    m_btnLJoint.SetCheck(variant == 1);
    m_btnTJoint.SetCheck(variant == 2);
}

BOOL CPropGeoRamme::OnSetActive()
{
    if (!m_bShown && m_pInputDoc) {
        m_bShown = true;
        // The disk document must be fetched before the geometry record, which comes from it, and
        // the texts must be filled before UpdateData puts them in the fields.
        m_pDiskDoc = m_pInputDoc->GetDiskDoc();
        m_pRammeDoc = m_pDiskDoc->GetRammeDoc();
        m_strB = DoubleToText(m_pRammeDoc->b, 0);
        m_strHx = DoubleToText(m_pRammeDoc->hx, 0);
        m_strBs = DoubleToText(m_pRammeDoc->bs, 0);
        m_strHy = DoubleToText(m_pRammeDoc->hy, 0);
        m_btnLJoint.SetBitmap(m_bmpLJoint);
        m_btnTJoint.SetBitmap(m_bmpTJoint);
        m_nVariant = m_pRammeDoc->JointType;
        SetVariantChecks(m_nVariant);
        UpdateData(FALSE);
    }
    return CInputPage::OnSetActive();
}

void CPropGeoRamme::OnChangeDimension(UINT nID)
{
    // Each edit is paired with its own text and record field; without a record a null target is
    // passed. Ids in the mapped ranges that are not one of the four edits are ignored.
    CRammeDoc* record = m_pRammeDoc;
    switch (nID) {
    case IDC_FGEO_B: OnNumericEdit(IDC_FGEO_B, m_strB, record ? &record->b : nullptr, kDimension); break;
    case IDC_FGEO_HX: OnNumericEdit(IDC_FGEO_HX, m_strHx, record ? &record->hx : nullptr, kDimension); break;
    case IDC_FGEO_HY: OnNumericEdit(IDC_FGEO_HY, m_strHy, record ? &record->hy : nullptr, kDimension); break;
    case IDC_FGEO_BS: OnNumericEdit(IDC_FGEO_BS, m_strBs, record ? &record->bs : nullptr, kDimension); break;
    default: break;
    }
}

void CPropGeoRamme::OnJoint(UINT nID)
{
    // An id other than the L joint's counts as the T joint, so the mapped range must hold just
    // these two buttons.
    const int variant = nID == IDC_FGEO_L_JOINT ? 1 : 2;
    m_nVariant = variant;
    SetVariantChecks(variant);
    if (!m_pRammeDoc)
        return;
    // The type is stored before the document is told and the picture invalidated, because the
    // picture is drawn from the document and not from m_nVariant.
    m_pRammeDoc->JointType = variant;
    ResetResults();
    TellDocument(HINT_GEOMETRY);
    InvalidatePicture(FALSE);
}

void CPropGeoRamme::DrawPicture(CDC* pDC, const CRect& box)
{
    // The drawing is built afresh at each call and keeps nothing between calls. It asks
    // m_pInputDoc for the data, which is set earlier than m_pDiskDoc, and gets null when no
    // document has been set.
    CDrawGeoFrame picture(box, m_pInputDoc ? m_pInputDoc->GetDiskDoc() : nullptr);
    picture.DrawOn(pDC);
}

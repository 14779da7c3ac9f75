// The frame corner's geometry page (tab "Geometri"): the width and the
// depths of beam and column that meet in the corner, and the form of the
// joint (an L-shaped corner; the T-joint cannot be chosen), with a picture.
// Its texts are filled once, on the first showing.
#pragma once

#include "programs/rozezud/ui/CInputPage.h"

#include "platform/dialog/CButton.h"
#include "platform/dialog/CStatic.h"
#include "platform/gdi/CBitmap.h"

class CRammeDoc;

class CPropGeoRamme : public CInputPage {
    DECLARE_DYNCREATE(CPropGeoRamme)
public:
    CPropGeoRamme();

    void SetDocument(CInputDoc* pDoc) override;
    void ResetResults() override;
    BOOL OnSetActive() override;
    // Presses the button of the joint form and releases the other.
    void SetVariantChecks(int variant);

    CButton m_btnTJoint;
    CButton m_btnLJoint;
    CString m_strB;
    CString m_strHx;
    CString m_strBs;
    CString m_strHy;
    CBitmap m_bmpLJoint;
    CBitmap m_bmpTJoint;
    int m_nVariant = 1;

protected:
    // The frame corner drawn afresh in the picture box on every paint.
    void DrawPicture(CDC* pDC, const CRect& box) override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeDimension(UINT nID);
    void OnJoint(UINT nID);

    bool m_bShown = false;
    CRammeDoc* m_pRammeDoc = nullptr;

    DECLARE_MESSAGE_MAP()
};

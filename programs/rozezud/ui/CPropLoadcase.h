// The corbel's load page (tab "Belastning"): the vertical and horizontal
// loads, the load's distance from the column face and its eccentricity
// across the width, and the two serviceability loads, with a picture.
#pragma once

#include "programs/rozezud/ui/CInputPage.h"

class CKonsDoc;

class CPropLoadcase : public CInputPage {
    DECLARE_DYNCREATE(CPropLoadcase)
public:
    CPropLoadcase();

    void SetDocument(CInputDoc* pDoc) override;
    void ResetResults() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    // The loads with three decimals.
    void ShowLoads(const CKonsDoc& record);
    // The loads as their texts say.
    void StoreLoads(CKonsDoc& record);

    CString m_strA = "0.000";
    CString m_strE = "0.000";
    CString m_strF = "0.000";
    CString m_strH = "0.000";
    CString m_strFb = "0.000";
    CString m_strHb = "0.000";

protected:
    // The corbel drawn afresh in the picture box on every paint.
    void DrawPicture(CDC* pDC, const CRect& box) override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnChangeLoad(UINT nID);

    CKonsDoc* m_pKonsDoc = nullptr;

    DECLARE_MESSAGE_MAP()
};

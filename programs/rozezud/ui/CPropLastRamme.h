// The frame corner's load page (tab "Belastning"): the moment, shear force
// and normal force at the joint, with a picture. Its texts are filled once,
// on the first showing; afterwards only the user's typing changes them.
#pragma once

#include "programs/rozezud/ui/CInputPage.h"

class CRammeDoc;

class CPropLastRamme : public CInputPage {
    DECLARE_DYNCREATE(CPropLastRamme)
public:
    CPropLastRamme();

    void SetDocument(CInputDoc* pDoc) override;
    void ResetResults() override;
    BOOL OnSetActive() override;

    CString m_strM1;
    CString m_strM1b;
    CString m_strN1;
    CString m_strN1b;
    CString m_strV1;
    CString m_strV1b;

protected:
    // The frame corner and its loads drawn afresh in the picture box on every paint.
    void DrawPicture(CDC* pDC, const CRect& box) override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnChangeLoad(UINT nID);

    bool m_bShown = false;
    CRammeDoc* m_pRammeDoc = nullptr;

    DECLARE_MESSAGE_MAP()
};

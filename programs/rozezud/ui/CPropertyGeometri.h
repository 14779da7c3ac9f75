// The corbel's geometry page (tab "Geometri"): the depths at the column and
// at the nose, the corbel's length and width, the bearing plate and the
// column or wall, with a picture of the corbel.
#pragma once

#include "programs/rozezud/ui/CInputPage.h"

class CKonsDoc;

class CPropertyGeometri : public CInputPage {
    DECLARE_DYNCREATE(CPropertyGeometri)
public:
    CPropertyGeometri();

    void SetDocument(CInputDoc* pDoc) override;
    void ResetResults() override;
    // Shows the record's dimensions in whole millimetres.
    void ShowGeometry(const CKonsDoc* pRecord);

    BOOL OnSetActive() override;

    // The texts of the edits.
    CString m_strB = "0";
    CString m_strL2 = "0";
    CString m_strH = "0";
    CString m_strH1 = "0";
    CString m_strL = "0";
    CString m_strL1 = "0";
    CString m_strT = "0";
    CString m_strLs = "0";

protected:
    // The corbel drawn afresh in the picture box on every paint.
    void DrawPicture(CDC* pDC, const CRect& box) override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnChangeDimension(UINT nID);
    void OnDestroy();

    CKonsDoc* m_pKonsDoc = nullptr;

    DECLARE_MESSAGE_MAP()
};

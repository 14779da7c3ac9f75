// The input pane of a document window (upper left): a property sheet without
// caption, as a child window covering the whole view, whose tabs are the
// five input pages of the document's element. The view keeps the sheet the
// size of the pane and hands the document to every page.
#pragma once

#include "platform/window/CView.h"

class CInputPage;
class CPropertySheet;
class CPropertyGeometri;
class CPropertyMaterial;
class CPropArmType;
class CPropLoadcase;
class CPropBeregning;
class CPropGeoRamme;
class CPropMaterial2;
class CPropArmering;
class CPropLastRamme;
class CPropBeregnRamme;

class CInputView : public CView {
    DECLARE_DYNCREATE(CInputView)
public:
    CInputView();
    ~CInputView() override;

    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, CCreateContext* pContext = nullptr) override;
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;

    CPropertySheet* GetSheet() const { return m_pSheet; }
    // The element type whose pages the sheet holds (0 before they exist).
    int GetPageElementType() const { return m_nPageElementType; }
    // Brings the fields of the page shown back to what the record holds
    // where their text is unfinished or no item of their list.
    void SettleFields();

    CPropertyGeometri* m_pGeometri = nullptr;
    CPropertyMaterial* m_pMaterial = nullptr;
    CPropArmType* m_pArmType = nullptr;
    CPropLoadcase* m_pLoadcase = nullptr;
    CPropBeregning* m_pBeregning = nullptr;
    CPropGeoRamme* m_pGeoRamme = nullptr;
    CPropMaterial2* m_pMaterial2 = nullptr;
    CPropArmering* m_pArmering = nullptr;
    CPropLastRamme* m_pLastRamme = nullptr;
    CPropBeregnRamme* m_pBeregnRamme = nullptr;

protected:
    // Makes the pages of the element type and the sheet that holds them;
    // false when the sheet's window cannot be made.
    bool CreateSheet(int elementType);
    void OnSize(UINT nType, int cx, int cy);

    CPropertySheet* m_pSheet = nullptr;
    int m_nPageElementType = 0;

    DECLARE_MESSAGE_MAP()
};

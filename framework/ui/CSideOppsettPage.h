// "Sideoppsett": the page-number text and first number, the margins, the
// frame pen width (enabled while a frame is drawn), the page options, and
// the buttons that fetch and store the standard format and templates.
#pragma once

#include "framework/ui/CUtskriftPropPage.h"

class CSideOppsettPage : public CUtskriftPropPage {
    DECLARE_DYNAMIC(CSideOppsettPage)
public:
    CSideOppsettPage();

    void LoadPage() override;
    void StorePage() override;
    void PrepareControls() override;
    void UpdateControlStates() override;

    // The buttons.
    void OnReadStandard();
    void OnWriteStandard();
    void OnReadTemplate();
    void OnWriteTemplate();

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    CString m_prefix;
    int m_firstPage = 1;
    float m_margins[4] = {0, 0, 0, 0}; // top, bottom, left, right
    float m_penWidth = 0;

    DECLARE_MESSAGE_MAP()
};

// What the print and preview loop of a view knows of one run: the print
// dialog with the pages asked for, whether it is a preview, the page being
// printed, whether printing may go on, how many pages the preview shows at
// a time, and the drawing rectangle of the page.
#pragma once

#include "platform/base/CRect.h"
#include "platform/base/CString.h"

#include <memory>

class CPrintDialog;

class CPrintInfo {
public:
    CPrintInfo();
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    void SetMinPage(UINT page);
    void SetMaxPage(UINT page);
    UINT GetMinPage() const;
    // 0xFFFF until the view knows its last page.
    UINT GetMaxPage() const;
    UINT GetFromPage() const;
    UINT GetToPage() const;
    UINT GetOffsetPage() const { return 0; }

    std::unique_ptr<CPrintDialog> m_pPDOwned;
    CPrintDialog* m_pPD = nullptr; // the print dialog with its pages
    BOOL m_bDocObject = FALSE;
    BOOL m_bDirect = FALSE;         // printed without the dialog
    BOOL m_bPreview = FALSE;
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    UINT m_nNumPreviewPages = 1;
    CString m_strPageDesc;
    void* m_lpUserData = nullptr;
    CRect m_rectDraw;
};

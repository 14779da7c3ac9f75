// The table pane of a document window (the lower row): the report tables of
// the document as text on white paper pages standing on the workspace
// background, one table at a time (modes 1 to 5) or the two-page report
// (mode 6), scrolled over the pages and printed. It draws in twips with y
// growing upward, so that screen and paper share one layout; the pages are
// composed of drawing objects.
#pragma once

#include "platform/base/GdiTypes.h"
#include "platform/window/CView.h"

// The table modes.
constexpr int TABLE_GEOMETRY = 1;
constexpr int TABLE_MATERIAL = 2;
constexpr int TABLE_LOADS = 3;
constexpr int TABLE_REINFORCEMENT = 4;
constexpr int TABLE_CONCRETE = 5;
constexpr int TABLE_REPORT = 6;

class CTableView : public CView {
    DECLARE_DYNCREATE(CTableView)
public:
    CTableView();

    int m_nTableMode = TABLE_REPORT;

    // Composes one page of the mode in the text box (twips, top > bottom).
    void ComposePage(int left, int top, int right, int bottom, CDC* pDC, int page);
    // The offset in twips of a scroll position: page count x position x
    // size / range, at most 31000; 0 for an empty range.
    int ScrollOffset(int position, int range, int size) const;
    // The three fonts from their descriptions.
    void InitFonts();
    // Whether the mode shows results of the calculation (the load table
    // holds the section forces and the eccentricity factor).
    bool ShowsResults() const;

    int GetPageCount() const { return m_nPageCount; }
    // The table text of the last composition (a single table's mode, or the
    // report's material table on page 1).
    const CString& GetTableText() const { return m_strTable; }
    int GetXOffset() const { return m_nXOffset; }
    int GetYOffset() const { return m_nYOffset; }
    int GetVScrollPos() const { return m_nVScrollPos; }
    int GetHScrollPos() const { return m_nHScrollPos; }
    // The pages the last paint drew: 1 for page 1, 2 for page 2, 3 for both.
    int GetPagesDrawn() const { return m_nPagesDrawn; }
    const LOGFONT& GetTitleFont() const { return m_lfTitle; }

    void OnDraw(CDC* pDC) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    BOOL OnEraseBkgnd(CDC* pDC);
    // The wheel moves the pages by a line a notch, up as far as down; the
    // keys step as the scroll bars do: the arrows a line, Page Up and Page
    // Down a window height, Home and End to the ends.
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

protected:
    DECLARE_MESSAGE_MAP()

private:
    CRect m_rcClient;
    int m_nXOffset = 0;
    int m_nYOffset = 0;
    int m_nVScrollPos = 0;
    int m_nVScrollMax = 1000;
    int m_nHScrollPos = 0;
    int m_nHScrollMax = 200;
    int m_nPageWidth = 12240;
    int m_nPageHeight = 15840;
    int m_nVLineStep = 20;
    int m_nHLineStep = 10;
    int m_nPrintLeft = 800;
    int m_nPageGap = 400;
    int m_nTextMargin = 586;
    RECT m_rcText{1971, 986, 11869, 16240};
    RECT m_rcPage{800, 400, 13040, 16826};
    CString m_strTable;
    int m_nPageCount = 1;
    CRect m_rcClientLogical;
    LOGFONT m_lfTitle{};
    LOGFONT m_lfLine{};
    LOGFONT m_lfHeading{};
    int m_nPagesDrawn = 0;
    int m_nWheelDelta = 0; // the wheel's turn not yet scrolled
};

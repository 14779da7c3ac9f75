// A view: a child window of a frame that shows a document. Commands reach
// the view first, then its document. Painting calls OnDraw with a device
// context (see ViewPaint.h).
#pragma once

#include "platform/window/CWnd.h"

class CDC;
class CDocument;
class CFrameWnd;
class CPreviewWnd;
class CPrintInfo;

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CView() = default;
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    // Whether the view stands in a frame: as its own pane, or in a frame
    // that is itself a pane of it.
    BOOL IsInFrame(const CFrameWnd* pFrame) const;

    virtual BOOL IsSelected(const CObject* pDocItem) const;
    // Called once when the frame is first shown; by default OnUpdate(0, 0).
    virtual void OnInitialUpdate();
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    virtual void OnActivateFrame(UINT nState, CFrameWnd* pFrameWnd);
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
    virtual void OnDraw(CDC* pDC);
    // Prepares the device context and draws: what painting the view does.
    void PaintOn(CDC* pDC);

    // Printing: the print loop calls these (the defaults print one page
    // through OnDraw).
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    // The print command: OnPreparePrinting (which shows the print dialog
    // through DoPreparePrinting), then the pages asked for on the printer
    // chosen while OnPrepareDC lets printing go on.
    void OnFilePrint();
    // The preview command: OnPreparePrinting (on the default printer, no
    // dialog), then a preview window that asks for pages as it shows them.
    void OnFilePrintPreview();
    // The print dialog, or for a preview the default printer; FALSE when
    // the user cancelled.
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    // The preview window closed; by default nothing.
    virtual void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CPreviewWnd* pView);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override;

    // Tells the view of a change of its document; by default repaints it.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnPaint();
    int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    LRESULT OnInitialUpdateMessage(WPARAM wParam, LPARAM lParam);
    // F6 and Shift+F6: the next (previous) pane of the view's splitters.
    BOOL OnNextPaneCmd(UINT nID);
    void OnUpdateNextPaneMenu(CCmdUI* pCmdUI);

    CDocument* m_pDocument = nullptr;
    friend class CDocument;

    DECLARE_MESSAGE_MAP()
};

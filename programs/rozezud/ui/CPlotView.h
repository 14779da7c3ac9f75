// The plot pane of a document window (upper right): it shows the drawing of
// the document's element (a corbel's CDrawing, a frame corner's
// CDrawingRamme) in the plot mode the frame's
// Plot commands set, fitted to the pane, and zooms about a clicked point,
// pans and zooms to a dragged rectangle with the mouse tools. A marked
// rectangle of the pane is copied to the clipboard as a bitmap; printing
// puts what the pane shows of the drawing on one page, as large as the page
// takes it. A mode that shows results says so while the document has none
// of its input.
//
// Dragged rectangles are rubber bands: drawn with the inverting NOT XOR pen
// and a white brush, so that drawing the same rectangle again removes it
// without repainting the drawing.
//
// A logical point p of the drawing is shown at device position
// p x scale - offset: the mapping keeps the window extent at the pane's size
// and the viewport extent at that size times the scale.
#pragma once

#include "programs/rozezud/ui/IPlotWindow.h"

#include "platform/window/CView.h"

#include <memory>

class CCmdUI;
class CDrawObject;

// The plot modes.
constexpr int PLOT_GEOMETRY = 1;
constexpr int PLOT_LOADS = 2;
constexpr int PLOT_REINFORCEMENT = 3;
constexpr int PLOT_STRESS_FIELD = 4; // the stress field of a frame corner, the strut-and-tie model of a corbel

// What a mode that shows results says while the document has no results of
// its input.
constexpr const char* kPlotNotCalculated = "Ikke beregnet. Velg «Utfør Beregning» i menyen «Beregn».";

// The mouse tools.
constexpr int TOOL_ZOOM_IN = 0;
constexpr int TOOL_ZOOM_OUT = 1;
constexpr int TOOL_PAN = 2;
constexpr int TOOL_ZOOM_AREA = 3;
constexpr int TOOL_MARK_AREA = 5;

class CPlotView : public CView, public IPlotWindow {
    DECLARE_DYNCREATE(CPlotView)
public:
    CPlotView() = default;
    ~CPlotView() override;

    // Chooses a mouse tool; a marked rectangle goes.
    void SetTool(int tool);
    int GetTool() const { return m_nTool; }
    // Removes the marked rectangle from the screen; nothing is marked then.
    void EraseMark();
    bool IsMarkShown() const { return m_bMarkShown != FALSE; }
    // The marked screen area: left, top, width and height in pixels.
    CRect GetMarkedArea() const
    {
        return CRect(m_rcMarked.left, m_rcMarked.top, m_rcMarked.left + m_rcMarked.width,
                     m_rcMarked.top + m_rcMarked.height);
    }

    // The drawing shown; the view owns it from its initial update on.
    void SetDrawObject(CDrawObject* object) override;
    CDrawObject* GetDrawObject() const { return m_pDrawObject; }
    // Fits the drawing to the pane: its extent centred on its origin, or,
    // when something is drawn beyond the extent, everything drawn.
    void FitToObject() override;
    // What the drawing draws, in its logical units, when the pane shows it
    // at the scale (empty: nothing).
    CRect DrawnBounds(double scale);
    // The part of the drawing the pane shows, in its logical units.
    CRect VisibleRegion() const;
    int GetPlotMode() const override { return m_nPlotMode; }
    // Whether the plot mode draws results of the calculation: the
    // reinforcement and the strut-and-tie model or stress field, and the
    // loads of a frame corner, which stand on the joint of its results.
    // Without results of its input such a mode shows only a note.
    bool ShowsResults() const;

    // The mouse tools' steps: the point moves to the pane's centre and the
    // picture grows or shrinks by the factor about it; the pan moves the
    // point to the centre; the rectangle fills the pane in its tighter
    // direction unless it is a line or would zoom by 100 or more.
    void ZoomAt(CPoint point, double factor);
    void PanTo(CPoint point);
    void ZoomToRectangle(CPoint start, CPoint release);

    double GetScale() const { return m_dScale; }
    CPoint GetOffset() const { return m_ptOffset; }
    CSize GetViewportSize() const { return m_sizeViewport; }

    int m_nPlotMode = PLOT_GEOMETRY;

    void OnDraw(CDC* pDC) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnEditCopy();
    void OnUpdateEditCopy(CCmdUI* pCmdUI);
    void OnFilePrintCommand();
    DECLARE_MESSAGE_MAP()

    int m_nTool = TOOL_ZOOM_IN;

private:
    void ResetMapping();
    void Redraw();
    // A rubber rectangle between two client points, on the pane's screen.
    void DrawRubberBand(CPoint from, CPoint to);
    // The rectangle being dragged follows the mouse.
    void DragRubberBand(CPoint point);
    CRect ExtentSquare() const;
    // The scale at which the region fills the pane in its tighter direction.
    double ScaleToShow(const CRect& region) const;
    int Width() const { return m_rcClient.right; }
    int Height() const { return m_rcClient.bottom; }

    CRect m_rcClient;
    CSize m_sizeWindow;
    CSize m_sizeViewport;
    double m_dScale = 1.0;
    CPoint m_ptOffset;
    CPoint m_ptWindowOrg;
    CPoint m_ptStart;
    CPoint m_ptEnd;
    CPoint m_ptRelease;
    struct MarkedArea {
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
    } m_rcMarked;
    BOOL m_bCapture = FALSE;
    BOOL m_bMarkShown = FALSE;
    BOOL m_bShown = FALSE; // the pane has shown its drawing
    CDrawObject* m_pDrawObject = nullptr;
    std::unique_ptr<CDrawObject> m_pOwnedDrawing;
};

// The rulers of a graphic window: along the top of the draw view and along
// its left side, each a scale of the model coordinates of the view's first
// figure with labelled major ticks (the view's ruler size: its first value)
// and shorter minor ticks (its second value), following scrolling and
// zooming, and a dotted red marker line at the mouse position, drawn and
// removed by exclusive-or on the ruler alone. A double click opens the
// graphics options.
#pragma once

#include "platform/base/GdiTypes.h"
#include "platform/window/CControlBar.h"

#include <utility>
#include <vector>

class CQvDrawView;
class CDrawMDIChildWnd;

class CQvRuler : public CControlBar {
    DECLARE_DYNAMIC(CQvRuler)
public:
    CQvRuler();
    // The last ruler deletes the shared font and pen.
    ~CQvRuler() override;

    // Creates the window in the frame and takes the frame's view.
    BOOL Create(CFrameWnd* frame, DWORD barStyle, UINT id);
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    virtual void CalcThickness(const CRect& inside, const TEXTMETRIC& metrics) = 0;
    // The mouse moved in the view (client pixels): the marker follows it
    // along the ruler.
    virtual void SetPosition(UINT flags, int x, int y);
    // Paint again at once: the horizontal ruler on the first, the vertical
    // ruler on the second.
    virtual void RedrawHorz();
    virtual void RedrawVert();
    // The major ticks with their labels and the minor ticks between.
    virtual void DrawScale(CDC* dc);
    // The marker at a position of the view (-1: none), drawn with the
    // raster operation; unless forced, nothing for the same position.
    virtual void DrawMarker(CDC* dc, int position, BOOL force, int rasterOperation);
    // The labelled ticks (left to right, or from the top down): their place
    // in the ruler and the value they show, as DrawScale places them, for
    // the view as it is now.
    std::vector<std::pair<int, double>> MajorTicks();

    void DoPaint(CDC* pDC) override;
    // Removes a drawn marker.
    void EraseMarker();
    // After a repaint: no marker drawn, nothing to remove.
    void ForgetMarker() { m_nMarker = -1; }
    int GetMarker() const { return m_nMarker; }
    CQvDrawView* GetView() const { return m_pView; }
    void SetView(CQvDrawView* view) { m_pView = view; }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    int GetXOffset() const { return m_nXOffset; }
    int GetYOffset() const { return m_nYOffset; }

    // Where the ticks of a scale stand: from ceil(low / step) x step while
    // not past floor(high / step) x step + a tenth of a step. Empty for a
    // step of 0 or less.
    static std::vector<double> TickValues(double low, double high, double step);
    // The same downwards, for the vertical scale (top to bottom).
    static std::vector<double> TickValuesDown(double top, double bottom, double step);
    // The label of a tick: the value in the view's format, a negative zero
    // (a tick a rounding below 0) written as 0.
    static CString LabelText(const CString& format, double value);
    // Where a view position stands in the ruler (ViewStart added).
    int RulerPosition(int viewPosition) const;
    static HFONT GetSharedFont();
    static HPEN GetMarkerPen();

protected:
    CDrawMDIChildWnd* GetDrawFrame() const;
    // The client width of the frame's vertical ruler, 0 without one.
    int VertRulerWidth() const;
    // Where the view's client area begins in the ruler, across (the
    // horizontal ruler) or down (the vertical one): as the windows lie on
    // the screen, else the offset and the vertical ruler's width.
    int ViewStart(bool across) const;
    CRect InsideRect() const;
    // Whether the ruler lies across the top of the view (else down its
    // left side).
    bool IsAcross() const;
    // The value a tick shows for its model coordinate.
    virtual double ShownValue(double coordinate) const { return coordinate; }
    // The model coordinates at the view's two ends along the ruler (left
    // and right, or top and bottom) and the view's client pixels along it;
    // false without a figure or a client area.
    bool ViewAxis(double& start, double& end, int& pixels) const;
    // The ticks of a step from start to end: their place in the ruler and
    // their model coordinate.
    std::vector<std::pair<int, double>> TickPlaces(double start, double end, double perUnit, double step) const;
    // A line across the ruler at a place, from one depth to another.
    void TickLine(CDC& dc, int place, int from, int to) const;
    // The ruler's depth across its length.
    int Depth() const;

    void OnSize(UINT nType, int cx, int cy);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);

    HFONT m_hFont = nullptr;
    int m_nMarker = -1;
    CQvDrawView* m_pView = nullptr;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nXOffset = 3;
    int m_nYOffset = 2;

    DECLARE_MESSAGE_MAP()
};

class CHorzRuler : public CQvRuler {
    DECLARE_DYNCREATE(CHorzRuler)
public:
    BOOL Create(CFrameWnd* frame);
    void CalcThickness(const CRect& inside, const TEXTMETRIC& metrics) override;
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
};

class CVertRuler : public CQvRuler {
    DECLARE_DYNCREATE(CVertRuler)
public:
    BOOL Create(CFrameWnd* frame);
    void CalcThickness(const CRect& inside, const TEXTMETRIC& metrics) override;
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;

protected:
    // The view's vertical ruler value.
    double ShownValue(double coordinate) const override;
};

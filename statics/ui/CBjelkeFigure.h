// The base of the figures drawn along the continuous beam: the beam axis in
// the vertical middle, x in mm from the beam start, and the band of the
// spans (one rectangle per span between dotted help lines at the supports).
// It follows the span list of the run record through a layout over the
// span lengths, so that a span edit redraws the figure. It has no pieces.
#pragma once

#include "framework/graphics/CQvFigure.h"
#include "framework/model/CQvSpreadInfo.h"

class CQvRecord;
class CStatBjelkQvRec;
class CStavKBList;

// The centre of a world area (the view's visible area before a zoom) in
// the middle of the figure's view.
void ScrollToArea(CQvFigure& figure, const CQvRect& area);

class CBjelkeFigure : public CQvFigure {
    DECLARE_DYNAMIC(CBjelkeFigure)
public:
    // The figure's width (view units), the model's width (mm along the
    // beam) and the model's origin offset x; 300 high over a model 3000
    // high, the axis in the middle.
    CBjelkeFigure(float figureWidth, float modelWidth, float originX);
    ~CBjelkeFigure() override;

    // Follows the span list of the run record of the view's document (or of
    // the figure's own document when it has no view).
    virtual void AttachToRunRecord();
    // Draws what belongs to one span into the span's rectangle of the band;
    // nothing here.
    virtual void DrawSpan(CQvDrawing* surface, CQvRecord* span, int index, const CQvRect& rect);

    // After a zoom the centre of the area seen before stays in the middle
    // of the view.
    void OnZoomed(const CQvRect& oldVisibleArea) override;

    void CreateObjects() override {}
    void DrawAll(CQvDrawing* surface) override;
    void OnDataChanged(CQvDataCell& cell, CQvDataDestination* destination) override;
    void OnRecordInserted(CQvRecordRow& row) override;
    void OnRecordsRemoved(CQvRecordRange& range) override;

    CStavKBList* GetSpanList() const { return m_pSpans; }
    float GetBandHeight() const { return m_bandHeight; }
    // The run record of the figure's document; null without one.
    CStatBjelkQvRec* FindRunRecord() const;

protected:
    // The band of the spans.
    void DrawBand(CQvDrawing* surface);
    // The view's window is drawn again (not erased).
    void InvalidateView();

    float m_bandHeight = 100.0f;
    CStavKBList* m_pSpans = nullptr; // not owned
    CQvSpreadInfo m_layout;
};

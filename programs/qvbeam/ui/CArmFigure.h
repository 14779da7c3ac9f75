// The base of the beam-long figures of the reinforcement window (the
// longitudinal bars and the stirrups): the beam's length across, a fixed
// schematic height of 5000 with the axis 2500 above the foot, a printed
// title, the span grid with the beam's band, the curves of the laid-in and
// the required reinforcement of the sections, and a mouse position turned
// into a position along the beam and in its span.
#pragma once

#include "framework/graphics/CQvFigure.h"

#include <vector>

class CArmGrafFrame;
class CBetBjelkeQvRec;
class CQvRecord;
class CStatikkBetTverrKB;

// Scrolls the figure's view so that the middle of a piece's rectangle
// (client pixels, as last drawn) is in the window: centred when it was
// outside, no scrolling when it is in already.
void ScrollPieceIntoView(CQvFigure& figure, const CRect& pieceRect);

class CArmFigure : public CQvFigure {
    DECLARE_DYNAMIC(CArmFigure)
public:
    // The schematic height, the axis above the foot and the title's band.
    static constexpr float kModelHeight = 5000.0f;
    static constexpr float kAxisY = 2500.0f;
    static constexpr float kTitleHeight = 500.0f;

    // The view's width, the model's width and x offset, whether the curves
    // are drawn and the title's string id (0 for none). The window passes
    // 5000, 50000 and 500: ten model units to one of the view.
    CArmFigure(float viewWidth, float modelWidth, float offsetX, BOOL curves, UINT titleId);

    // The title, then the parts.
    void DrawAll(CQvDrawing* surface) override;
    // The length shown while a handle was dragged goes from the status bar.
    void OnHandleDragEnd(CQvDrawObject* piece, int handle, POINT point) override;
    void OnZoomed(const CQvRect& oldVisibleArea) override;
    // A piece's rectangle brought into the window.
    using CQvFigure::EnsureVisible;
    void EnsureVisible(const CRect& pieceRect);

    // Dotted lines at the beam's start and at every span's end over the
    // figure's height, and the beam's band, 100 high, centred on y.
    void DrawSpanGrid(CQvDrawing* surface, float y);
    // Every station's place along the beam with its required-reinforcement
    // record (null when it has none), in the beam's order: read once for
    // all the curves of a drawing.
    struct RequiredAt {
        float x = 0.0f;
        const CQvRecord* required = nullptr;
    };
    std::vector<RequiredAt> ReadRequiredAlongBeam() const;
    // The curve of the field of every station's required-reinforcement
    // record, scaled and drawn from base y, from the beam's start to its end.
    void DrawCurve(CQvDrawing* surface, const std::vector<RequiredAt>& stations, float scale, float baseY,
                   int field);
    // The largest magnitude of the bar areas (fields 0 to 3; main set) or of
    // the stirrup areas (fields 4 and 5); 0 without spans.
    float GetCurveMaximum(BOOL main) const;
    static float GetCurveMaximum(const std::vector<RequiredAt>& stations, BOOL main);
    // The x of the last node; 0 without nodes.
    float GetBeamEnd() const;
    // The client point as snapped model x along the beam, and in its span
    // (less the spans that end at or before it). True.
    BOOL ModelToSpan(POINT client, float& x, float& local) const;

    CBetBjelkeQvRec* GetRunRecord() const;
    // The required-reinforcement record of a station; null when the station
    // has none.
    static CQvRecord* RequiredOf(CQvRecord* station);
    // The document's calculation state; 0 without a document.
    int GetCalcState() const;

    BOOL HasCurves() const { return m_bCurves; }
    UINT GetTitleId() const { return m_nTitleId; }
    float GetYScale() const { return m_yScale; }
    void SetYScale(float scale) { m_yScale = scale; }
    void SetFrame(CArmGrafFrame* frame) { m_pFrame = frame; }
    CArmGrafFrame* GetFrame() const { return m_pFrame; }
    // The length in the frame's status bar, and clearing it.
    void ShowExtent(float length) const;
    void ClearExtent() const;
    // x on the view's grid when the view snaps.
    float SnapX(float x) const;

protected:
    BOOL m_bCurves;
    UINT m_nTitleId;
    float m_yScale = 1.0f;
    CArmGrafFrame* m_pFrame = nullptr; // not owned
};

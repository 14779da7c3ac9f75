// The lower figure of the main-geometry window and the editor of the loads
// of one load case: each kind of load in its own band above the beam's
// axis, every load labelled with its intensity, on the same x as the beam
// figure. The load tools add loads by clicking or dragging, the select
// tool moves and stretches them, a load tool clicked on a load changes its
// type, and the load page edits its values. All edits go through the load
// table's layout of the shown load case, as the figure's own change, so
// that they land in the statics model with undo and the table follows.
#pragma once

#include "framework/graphics/CQvFigure.h"
#include "framework/graphics/CQvFigureObject.h"
#include "statics/model/CLastKBInfo.h"

class CKnuteOpplKBGrafFrame;
class CLoadDrawObject;
class CStatBjelkQvRec;
class CStavKBList;

// "Har ikke noe lasttilfelle å legge lasten i."
constexpr UINT IDS_BJ_NO_LOAD_CASE_SHOWN = 5172;

// The one part of the load figure: one piece per row of the load table.
class CLoadFigObj : public CQvFigureObject {
    DECLARE_DYNAMIC(CLoadFigObj)
};

class CLoadFigure : public CQvFigure {
    DECLARE_DYNAMIC(CLoadFigure)
public:
    // The bands: 400 between them, 1000 for the largest load, no symbol
    // below 150.
    static constexpr float kGap = 400.0f;
    static constexpr float kReferenceHeight = 1000.0f;
    static constexpr float kMinimumHeight = 150.0f;

    // The figure's width (view units), the model's width (mm) and the
    // model's origin offset x; 4300 high in the model, 430 in the view.
    CLoadFigure(float figureWidth, float modelWidth, float originX);
    ~CLoadFigure() override;

    // Without a view; else when the view edits the loads of a load case.
    BOOL CanDraw() override;
    CQvDrawObject* GetDrawObjectFor(CQvRecord* record) override;
    // Only a layout bound to a load list: the figure hears of its rows and
    // of its columns 0 to 5.
    void SetSpreadInfo(CQvSpreadInfo* layout) override;
    void CreateObjects() override;
    void OnDataChanged(CQvDataCell& cell, CQvDataDestination* destination) override;
    void DrawAll(CQvDrawing* surface) override;
    void DeletePiece(CQvDrawObject* piece) override;
    void OnRecordInserted(CQvRecordRow& row) override;
    void OnRecordsRemoved(CQvRecordRange& range) override;
    void OnHandleDragBegin(CQvDrawObject* piece) override;
    void OnHandleDragEnd(CQvDrawObject* piece, int handle, POINT point) override;
    // After a zoom the centre of the area seen before stays in the middle
    // of the view.
    void OnZoomed(const CQvRect& oldVisibleArea) override;
    BOOL CanShowProperties() override { return TRUE; }
    void ShowProperties() override;

    virtual void AttachToRunRecord();
    // Without a view; else when the view shows (or edits) the loads.
    virtual BOOL MayShowLoads();

    // The loads of the load case from now on.
    void ShowLoadCase(CQvRecord* loadCase);
    // The span at x and the x within it; -1 before the beam and past it.
    int LocateOnBeam(float x, float& local) const;
    int CountSpans() const;
    CQvRecord* GetSpan(int index) const;
    // 1000 when there is no such span.
    float GetSpanLength(int index) const;
    // The x where the spans end.
    float GetBeamLength() const;
    // x on the view's grid when the view snaps in x.
    float SnapX(float x) const;
    CQvRecord* GetLoadRecord(int row) const;
    // A load of the type at x (from x to x2 for a range; x2 -1 for a
    // point), with the intensity a new load of the type takes.
    void AddLoadAt(int type, float x, float x2);
    // A load row at the end with these values; without a load case shown
    // "Har ikke noe lasttilfelle å legge lasten i.".
    void AddLoad(int spanIndex, int type, float x1, float extent, float q1, float q2);
    void ChangeLoadType(CLoadDrawObject* piece, int type);
    // The printout's height of the figure.
    void FitHeight(float height);
    // The bands from the largest intensities of the shown load case (or of
    // every load case, as the printout asks, so that all share one scale).
    void LayoutBands();
    void ComputeMaxima(bool allLoadCases);
    // The bands from the largest intensities computed last: the printout
    // computes them once over every load case and lays out each load case's
    // figure on that one scale.
    void LayoutBandsFromMaxima();

    // The writes of the pieces: span (column 1) and x1, extent, q1, q2
    // (columns 2 to 5) of the row, as the figure's own change; the piece
    // takes the values too.
    void WriteSpan(int row, CQvRecord* span);
    void WriteValue(int row, int column, float value);

    CEnkLastKBInfo& GetLoadLayout() { return m_layout; }
    bool HasLoadList() const;
    CStatBjelkQvRec* FindRunRecord() const;
    CStavKBList* GetSpanList() const;
    CLoadDrawObject* GetLoadPiece(int row) const;
    int GetLoadPieceCount() const;
    void SetFrame(CKnuteOpplKBGrafFrame* frame) { m_pFrame = frame; }
    CKnuteOpplKBGrafFrame* GetFrame() const { return m_pFrame; }
    // The extent of a load being stretched in the frame's status bar.
    void ShowExtent(float extent);

    float GetPointBase() const { return m_pointBase; }
    float GetMomentBase() const { return m_momentBase; }
    float GetUniformBase() const { return m_uniformBase; }
    float GetTrapezoidBase() const { return m_trapezoidBase; }
    float GetTotalHeight() const { return m_totalHeight; }
    float GetIntensityScale() const { return m_scale; }

protected:
    CLoadFigObj* GetLoadPart() const;
    // A piece made anew from the row's record.
    void ReplacePiece(int row);
    void Invalidate();
    // The intensity a new load of the type takes.
    float DefaultIntensity(int type, bool firstStepOnly) const;

    int m_bReacting = 0;
    float m_pointBase = 0.0f;
    float m_momentBase = 0.0f;
    float m_uniformBase = 0.0f;
    float m_trapezoidBase = 0.0f;
    float m_totalHeight = 0.0f;
    float m_scale = 1.0f;
    // The largest intensities per type (uniform, point, moment, trapezoid).
    float m_largest[4] = {};
    CEnkLastKBInfo m_layout;
    CStatBjelkQvRec* m_pRun = nullptr;          // not owned
    CKnuteOpplKBGrafFrame* m_pFrame = nullptr;  // not owned
};

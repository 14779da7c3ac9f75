// The reinforcement sections of the reinforcement window: one marker per
// record of the section list along the beam (those drawn on the drawing),
// dragged along the beam with the selection tool and placed new with the
// section tool.
#pragma once

#include "framework/graphics/CQvFigure.h"
#include "framework/graphics/CQvFigureObject.h"
#include "framework/model/CQvSpreadInfo.h"
#include "programs/qvbeam/model/CArmSnittListInfo.h" // the section layout's columns

class CArmGrafFrame;
class CArmSnittDrawObject;
class CBetBjelkeQvRec;
class CQvRecordList;

class CArmSnittFigObj : public CQvFigureObject {
    DECLARE_DYNAMIC(CArmSnittFigObj)
};

class CArmSnittFigure : public CQvFigure {
    DECLARE_DYNAMIC(CArmSnittFigure)
public:
    CArmSnittFigure(float viewWidth, float modelWidth, float offsetX);
    ~CArmSnittFigure() override;

    // The run record's section list; the figure follows its rows and
    // columns.
    void BindLayout();
    CQvDrawObject* GetDrawObjectFor(CQvRecord* record) override;
    void SetSpreadInfo(CQvSpreadInfo* layout) override;
    void CreateObjects() override;
    void OnDataChanged(CQvDataCell& cell, CQvDataDestination* destination) override;
    void DrawAll(CQvDrawing* surface) override;
    void DeletePiece(CQvDrawObject* piece) override;
    void OnRecordInserted(CQvRecordRow& row) override;
    void OnRecordsRemoved(CQvRecordRange& range) override;
    void BeginDrag(CQvDrawObject* piece, BOOL add) override;
    void EndDrag(CQvDrawObject* piece, SIZE totalOffset) override;
    void OnZoomed(const CQvRect& oldVisibleArea) override;
    // A marker's rectangle brought into the window.
    using CQvFigure::EnsureVisible;
    void EnsureVisible(const CRect& pieceRect);
    // At most one marker selected and a current one.
    BOOL CanShowProperties() override;
    // "Armeringssnitt" for the section of the marker under the mouse.
    void ShowProperties() override;

    // A new section at x along the beam (nothing outside the beam).
    void AddSectionAt(float x);
    // The span at x and the x in it; -1 outside the beam.
    int LocateOnBeam(float x, float& local) const;
    // As the reinforcement figures: snapped x along the beam and in its span.
    BOOL ModelToSpan(POINT client, float& x, float& local) const;
    // The record's marker may be moved: it has a span and the sections'
    // reinforcement is calculated.
    BOOL IsEditable(const CQvRecord* section) const;
    // Writes the section's span and distance as the figure's own change.
    void WritePlace(int row, CQvRecord* span, float distance);

    CBetBjelkeQvRec* GetRunRecord() const;
    CQvRecordList* GetSectionList() const;
    CQvRecordList* GetSpanList() const;
    CArmSnittDrawObject* GetMarker(int row) const;
    int GetMarkerCount() const;
    float GetBaseY() const { return m_baseY; }
    float GetYScale() const { return m_yScale; }
    void SetFrame(CArmGrafFrame* frame) { m_pFrame = frame; }

protected:
    CArmSnittFigObj* GetMarkerPart() const;
    CArmSnittDrawObject* MakeMarker(CQvRecord* section) const;
    void InvalidateView();

    CQvSpreadInfo m_layout;
    float m_baseY = 0.0f;
    float m_yScale = 1.0f;
    CArmGrafFrame* m_pFrame = nullptr; // not owned
};

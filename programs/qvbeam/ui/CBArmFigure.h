// The stirrup figure of the reinforcement window: one zone per record of
// the stirrup list, in list order, under the beam's band, with the curves
// of the laid-in and the required stirrup areas above it. The zones move
// and stretch along the beam with the mouse and open "Bøylearmering
// egenskaper", which edits several selected zones at once.
#pragma once

#include "framework/graphics/CQvFigureObject.h"
#include "programs/qvbeam/model/CKLArmBKBInfo.h"
#include "programs/qvbeam/ui/CArmFigure.h"

class CBArmDrawObject;

// The layout's columns the figure follows.
enum BArmColumn : int {
    BAC_SPAN = 0,
    BAC_DIAMETER = 1,
    BAC_LEGS = 2,
    BAC_SPACING = 3,
    BAC_START = 5,
    BAC_END = 6
};

class CBArmFigObj : public CQvFigureObject {
    DECLARE_DYNAMIC(CBArmFigObj)
};

class CBArmFigure : public CArmFigure {
    DECLARE_DYNAMIC(CBArmFigure)
public:
    // The curves scaled so that the largest fills 4500 x 0.45454544.
    static constexpr float kCurveFill = (5000.0f - 500.0f) * 0.45454544f;
    static constexpr float kBandY = 500.0f;

    CBArmFigure(float viewWidth, float modelWidth, float offsetX, BOOL curves);
    ~CBArmFigure() override;

    // The run record's stirrup list; the figure follows its rows and
    // columns.
    void BindLayout();
    void SetSpreadInfo(CQvSpreadInfo* layout) override;
    CQvDrawObject* GetDrawObjectFor(CQvRecord* record) override;
    void CreateObjects() override;
    void OnDataChanged(CQvDataCell& cell, CQvDataDestination* destination) override;
    void DrawAll(CQvDrawing* surface) override;
    void DeletePiece(CQvDrawObject* piece) override;
    void OnRecordInserted(CQvRecordRow& row) override;
    void OnRecordsRemoved(CQvRecordRange& range) override;
    void ShowProperties() override;

    // 1.0, or the fill over the largest stirrup area when it is at least
    // 1e-20.
    float GetCurveScale() const;
    CKLArmBKBInfo& GetLayout() { return m_layout; }
    CQvRecordList* GetStirrupList() const;
    CBArmDrawObject* GetZone(int row) const;
    int GetZoneCount() const;
    // The zone of a stirrup record.
    CBArmDrawObject* MakeZone(CQvRecord* stirrups) const;
    // The start of the record's span along the beam.
    static float SpanStartOf(const CQvRecord* stirrups);

protected:
    CBArmFigObj* GetZonePart() const;
    void InvalidateView();

    CKLArmBKBInfo m_layout;
};

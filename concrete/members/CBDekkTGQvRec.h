// The section geometry of a slab: a strip 1000 mm wide of thickness t
// (kind 3). It owns the slab's minimum reinforcement (list 293).
#pragma once

#include "concrete/members/CBDeBjTGQvRec.h"

class CMinArmDekRec;

// Field ids (besides those of CBetTGQvRec).
enum BDekkTGField : int {
    DT_THICKNESS = 10 // float, mm
};

// The width of a slab strip, mm.
constexpr double CM_SLAB_STRIP_WIDTH = 1000.0;

class CBDekkTGQvRec : public CBDeBjTGQvRec {
    DECLARE_SERIAL(CBDekkTGQvRec)
    DECLARE_FIELD_MAP()
public:
    CBDekkTGQvRec() { m_nKindCode = 3; }

    float GetThickness() const { return m_thickness; }
    CMinArmDekRec* GetSlabMinimum() const;

    // The slab minimum with the model's first material; 0 without the
    // record or the material.
    int ComputeMinimumReinforcement(int mode) override;
    // The slab minimum once computed.
    CQvRecord* GetMinimumRecord() override;
    void BeginFigure(CQvDrawing& drawing, int mode) override;
    void DrawFigure(CQvDrawing& drawing, bool outlineOnly) override;

    void DefineFields(CQvDataExchange& dx) override;
    void Initialize() override;
    void ResetState(bool loading) override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;

protected:
    bool ComputeShape(Shape& shape) const override;
    void ComputeStrips(double (&strips)[kStrips], const Shape& shape) const override;

    float m_thickness = 0.0f;
    CQvRecordList* m_slabMinimum = nullptr; // 293
};

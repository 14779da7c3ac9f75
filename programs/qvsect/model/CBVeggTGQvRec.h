// The section geometry of a wall (kind 12): a strip 1000 mm long of
// thickness t (field 10), whose section values and 20 strips are those of
// a slab of that thickness (area 1000 t, second moment 1000 t^3 / 12, h0 =
// t). The double- and the single-reinforced wall derive from it, each with
// the minimum record of its kind in list 295.
#pragma once

#include "concrete/plates/CBSoyTGQvRec.h"

// Field ids (besides those of the section geometry).
enum BVeggTGField : int {
    VG_THICKNESS = 10 // float, t, mm
};

// The width of the wall strip, mm.
constexpr double QS_WALL_STRIP = 1000.0;

class CBVeggTGQvRec : public CBSoyTGQvRec {
    DECLARE_SERIAL(CBVeggTGQvRec)
    DECLARE_FIELD_MAP()
public:
    CBVeggTGQvRec() { m_nKindCode = 12; }

    float GetThickness() const { return m_thickness; }

    // The first record of list 295 computes the minimum with the model's
    // first material; 0 without the record or the material.
    int ComputeMinimumReinforcement(int mode) override;
    // The minimum record once computed.
    CQvRecord* GetMinimumRecord() override;

    // The figure of the strip [0, t] x [0, 1000] with margins e = 0.1
    // max(1000, t) sideways and f above and below (2.5 e in mode 1, else e).
    void BeginFigure(CQvDrawing& drawing, int mode) override;
    // The faces (solid), the cut ends (dashed) and, unless only the outline
    // is asked for, the dimension of t below the strip.
    void DrawFigure(CQvDrawing& drawing, bool outlineOnly) override;

    void DefineFields(CQvDataExchange& dx) override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;

protected:
    // The minimum record of the kind for list 295; none here.
    virtual CQvRecord* CreateWallMinimum() { return nullptr; }
    // Lets the kind's record compute; false when it is none of the kind.
    virtual bool ComputeWallMinimum(CQvRecord& record, CBMatQvRec& material)
    {
        (void)record;
        (void)material;
        return false;
    }
    bool ComputeShape(Shape& shape) const override;
    void ComputeStrips(double (&strips)[kStrips], const Shape& shape) const override;

    float m_thickness = 0.0f;
};

// The geometry of a double-reinforced wall (kind 13).
class CBVeggDobbGQvRec : public CBVeggTGQvRec {
    DECLARE_SERIAL(CBVeggDobbGQvRec)
public:
    CBVeggDobbGQvRec() { m_nKindCode = 13; }

protected:
    CQvRecord* CreateWallMinimum() override;
    bool ComputeWallMinimum(CQvRecord& record, CBMatQvRec& material) override;
};

// The geometry of a single-reinforced wall (kind 14).
class CBVeggEnkGQvRec : public CBVeggTGQvRec {
    DECLARE_SERIAL(CBVeggEnkGQvRec)
public:
    CBVeggEnkGQvRec() { m_nKindCode = 14; }

protected:
    CQvRecord* CreateWallMinimum() override;
    bool ComputeWallMinimum(CQvRecord& record, CBMatQvRec& material) override;
};

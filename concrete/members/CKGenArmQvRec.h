// The general reinforcement data of a concrete material: the bar diameters
// that members use by default in the bottom face, the top face and for
// stirrups, and the covers that follow from them and from the material's
// cover requirement (recomputed whenever the exposure data, the placing
// tolerance or the stirrup diameter change). The slab flag (no stirrups)
// is kept after the fields in the file.
#pragma once

#include "framework/model/CQvRecord.h"

class CBMatQvRec;

// Field ids.
enum KGenArmField : int {
    GA_BOTTOM_DIAMETER = 0,  // float, mm
    GA_TOP_DIAMETER = 1,     // float, mm
    GA_STIRRUP_DIAMETER = 2, // float, mm; 0 in slabs
    GA_BOTTOM_COVER = 3,     // float, mm, derived (the user may raise it)
    GA_TOP_COVER = 4,        // float, mm, derived (the user may raise it)
    GA_SIDE_COVER = 5,       // float, mm: the cover the material requires of the main bars
    GA_VALUE_6 = 6           // float, declared and stored
};

class CKGenArmQvRec : public CQvRecord {
    DECLARE_SERIAL(CKGenArmQvRec)
    DECLARE_FIELD_MAP()
public:
    CKGenArmQvRec() = default;

    // The material that owns the data; null outside a material.
    CBMatQvRec* GetMaterial() const;
    int GetSlabFlag() const { return m_slab; }

    // Slab (1) or beam (0): the flag, the default diameters and the covers.
    void SetCoverFlag(int slab);
    // Diameters 12, 12, 0 for slabs, else 16, 16, 10.
    virtual void SetDefaults();
    // The covers from the material's requirement and the stirrup diameter.
    virtual void ComputeCovers(CBMatQvRec* material);
    // The covers anew from the material that owns the data.
    void RecomputeFrom(CQvRecord* parent) override;
    // From the face (bottom when true) to the centre of its bars.
    float BarCentreDistance(bool bottom) const;
    // The cover of the stirrups at the bottom face.
    float BottomStirrupCover() const;
    // The face's cover becomes its bar diameter when it is smaller.
    void RaiseCoverToDiameter(bool bottom);
    // Whether edits of the bar groups of a section may change these data.
    virtual bool AcceptsSectionEdits() const { return true; }
    // The factor k of the largest stirrup spacing 0.6 (1 + k)(h - depths);
    // 0 for the general data.
    virtual double GetSpacingFactor() const { return 0.0; }

    // The slab flag follows the fields in the file.
    void Serialize(CArchive& ar) override;
    void DefineFields(CQvDataExchange& dx) override;
    void ResetState(bool loading) override;
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;
    // The stirrup diameter of a slab (no stirrups) is 0 by rule.
    bool IsDerivedField(int fieldId) const override;

protected:
    // The fields 0 to 6 (declared in the order 0 to 4, 6, 5).
    void DefineGeneralFields(CQvDataExchange& dx);

    float m_bottomDiameter = 0.0f;
    float m_topDiameter = 0.0f;
    float m_stirrupDiameter = 0.0f;
    float m_bottomCover = 0.0f;
    float m_topCover = 0.0f;
    float m_sideCover = 0.0f;
    float m_value6 = 0.0f;
    int m_slab = 0; // not a field
};

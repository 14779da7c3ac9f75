// The soils of the geotechnical models: the backfill behind a retaining
// wall and the soil under a foundation, each of the kind sand, clay or (under
// the foundation only) rock, the kind fixed by the record's class. A soil
// keeps the design parameters the user enters; a change of kind replaces
// the record by one of the other class that keeps every value entered.
#pragma once

#include "framework/model/CQvRecord.h"

class CVrkPrintFile;

// Field ids of every soil.
enum JordMatField : int {
    GJ_KIND = 0,          // int, selects the record's kind: 0 sand, 1 clay, 2 rock
    GJ_MATERIAL_FACTOR = 1, // float, material factor (rock: safety factor against overturning)
    GJ_UNIT_WEIGHT = 2      // float, kN/m3
};

// The kinds.
constexpr int GJ_SAND = 0;
constexpr int GJ_CLAY = 1;
constexpr int GJ_ROCK = 2;

// The fields a change of kind carries over.
constexpr int GJ_FIELDS_KEPT = 7;

class CGJordMatRec : public CQvRecord {
    DECLARE_SERIAL(CGJordMatRec)
    DECLARE_FIELD_MAP()
public:
    CGJordMatRec() = default;

    int GetKind() const { return m_kind; }

    // The soil table of the printout; false when nothing was printed.
    virtual bool Print(CVrkPrintFile& file, bool footing);

    void DefineFields(CQvDataExchange& dx) override;
    // A material factor that is not above 0 is refused with a message.
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;
    // The values entered in the record of the other kind.
    void CopyFrom(CQvRecord* other) override;
    bool CanCopy() override { return true; }
    bool CanPaste() override { return true; }

protected:
    int m_kind = -1;
    float m_materialFactor = 0.0f;
    float m_unitWeight = 0.0f;
};

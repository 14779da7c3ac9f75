// The stirrups of a concrete section (lists 257 and 258): diameter, cover,
// spacing and legs. A new record takes the stirrup diameter and cover of
// the general reinforcement data and the legs that the section's width
// asks for; a diameter or cover the user gives goes back to those data.
#pragma once

#include "framework/model/CQvRecord.h"

class CKGenArmQvRec;
class CZavudaTverr;

// Field ids.
enum BTArmBField : int {
    BQ_DIAMETER = 0, // float, mm
    BQ_COVER = 1,    // float, concrete cover to the stirrup, mm
    BQ_SPACING = 2,  // float, mm
    BQ_LEGS = 3      // int
};

class CBTArmBQvRec : public CQvRecord {
    DECLARE_SERIAL(CBTArmBQvRec)
    DECLARE_FIELD_MAP()
public:
    CBTArmBQvRec() = default;

    CZavudaTverr* GetSection() const;
    CKGenArmQvRec* GetReinforcementData() const;
    // legs x pi/4 x d x d / required into the spacing (with undo); status 0,
    // or 20007 and nothing stored without diameter or legs. Answers the
    // spacing.
    double SpacingForArea(double required, int& status);
    // The legs of stirrups in the section: 2, or more for wide sections.
    int LegsForSection() const;
    // The values of a new record (stored without undo): the stirrup
    // diameter of the general reinforcement data, their bottom cover less
    // that diameter, and the legs of the section. A record made before its
    // section reaches the data (its member without material) keeps its
    // declared defaults until it is asked again.
    void TakeSectionDefaults();
    // The general reinforcement data take the diameter as their stirrup
    // diameter; 1, or 0 without the data.
    int SetStirrupDiameter(float diameter);
    // The covers of the general reinforcement data (bottom, top and side)
    // become the value plus their stirrup diameter, with the flag each only
    // where that is larger; 1, or 0 without the data.
    int RaiseCoversByStirrup(float value, bool onlyIfLarger);
    // The stirrup's diameter and cover go to the general reinforcement data
    // as the two operations above pass them (the covers only where they
    // rise); 1 when both took them.
    int PassToReinforcementData();

    void DefineFields(CQvDataExchange& dx) override;
    void ResetState(bool loading) override;
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;

private:
    float m_diameter = 0.0f;
    float m_cover = 0.0f;
    float m_spacing = 0.0f;
    int m_legs = 0;
};

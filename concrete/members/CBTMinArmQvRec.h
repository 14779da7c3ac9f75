// The minimum reinforcement of a concrete section (the first record of the
// section's list 261), which depends on the faces in tension there: face
// case 1 (tension at the bottom only) reduces the top minimum, face case 2
// (tension at the top only) the bottom minimum. The kinds of slabs, beams
// and T-beams derive from it; this class has no fields. In files before
// data version 613 a section's minimum record is of this class, followed by
// 44 bytes of an earlier layout, which reading drops.
#pragma once

#include "framework/model/CQvRecord.h"

class CBMatQvRec;
class CBetTGQvRec;

// The face cases of a section.
enum MinFaceCase : int {
    CM_FACES_BOTH = 0,
    CM_TENSION_AT_BOTTOM = 1, // the top minimum is reduced
    CM_TENSION_AT_TOP = 2     // the bottom minimum is reduced
};

class CBTMinArmQvRec : public CQvRecord {
    DECLARE_SERIAL(CBTMinArmQvRec)
    DECLARE_FIELD_MAP()
public:
    CBTMinArmQvRec() = default;

    // The diameters, stored with the post-change hook.
    void SetBottomBarDiameter(float diameter);
    void SetTopBarDiameter(float diameter);

    // The minimum for the section's geometry and material in the face case;
    // the mode goes to the refresh hooks.
    virtual void Compute(CBetTGQvRec* geometry, CBMatQvRec* material, int mode, int faceCase);
    // The larger of the face's minimum area and the area of its chosen bars,
    // less 0.3 mm2 (per metre in slabs); 0 here.
    virtual double GoverningArea(bool bottom) const;

    void DefineFields(CQvDataExchange& dx) override;
    int GetFileFormatFlags(int& flags) override;
    void OnFieldRead(int fieldId, CArchive& ar) override;

protected:
    // What the program takes from its reinforcement data before computing;
    // nothing here.
    virtual void RefreshBottomDiameter(int mode) { (void)mode; }
    virtual void RefreshTopDiameter(int mode) { (void)mode; }
    // The fields of the class and its bases, in order.
    virtual void DeclareFields(CQvDataExchange& dx);
    // The id its column formats are registered under; 0 for none.
    virtual int GetFormatTypeId() const { return 0; }
};

// What the governing area leaves out.
constexpr double CM_GOVERNING_AREA_ALLOWANCE = 0.3;

// The concrete section base: a station of a concrete bar. Its kind code is
// 1; the concrete section kinds derive from it. It owns one
// minimum-reinforcement record (list 261) of the class its kind asks for,
// and finds its material (the bar's), its geometry and its general
// reinforcement data (the material's).
#pragma once

#include "concrete/members/CBTToynQvRec.h"
#include "statics/model/CQvTverrElem.h"

#include <vector>

class CBMatQvRec;
class CBTArmBoyleRec;
class CBTArmStrekk;
class CBTMinArmQvRec;
class CBetTGQvRec;
class CQvDrawing;
class CKGenArmQvRec;

class CZavudaTverr : public CQvTverrElem {
    DECLARE_SERIAL(CZavudaTverr)
public:
    CZavudaTverr() { m_nKindCode = 1; }

    CQvRecordList* GetMinimumList() const { return m_minimum; }
    // The material of the bar that holds the section.
    CBMatQvRec* GetMaterial() const;
    // The section geometry at the section's position.
    CBetTGQvRec* GetGeometry() const;
    // The first record of list 261; null when it is empty.
    CBTMinArmQvRec* GetMinReinforcement() const;
    // The material's general reinforcement data; null without them.
    virtual CKGenArmQvRec* GetReinforcementData() const;
    // The strain state of the section's analyses.
    CBTToynQvRec& GetStrainState() { return m_strain; }

    // The design and the checks of the section: 1 when they passed (a
    // section without reinforcement has nothing to do), 0 after a failure
    // that went to the report. Mode 0 takes every capacity or crack
    // section, mode -1 (1 for cracks) the one of the key.
    virtual int DesignUltimate(CQvRecord* key, int mode);
    virtual int CheckCapacity(CQvRecord* key, int mode);
    virtual int CheckCracks(CQvRecord* key, int mode);
    // The torsion check of the torsion sections of the capacity list (mode
    // 0 every one, -1 the key itself) on the active stirrups and bottom
    // bars, into their torsion results: a thin-walled section on the outer
    // dimensions or on the stirrup centrelines, its capacity, the
    // stirrups and the longitudinal bars it needs. 1; 0 after a failure
    // that went to the report (no stirrup or bottom group, or stirrups
    // that leave the wall no core).
    int CheckTorsion(CQvRecord* key, int mode);
    // Kind 1 makes the lists of the design active, any other kind those of
    // the checks; true when the lists are sorted.
    bool SelectBarLists(int kind) override;
    virtual bool SortBarLists() { return true; }
    virtual bool ClearFirstPair() { return true; }
    virtual int SuppressCapacityWarnings() { return 1; }
    // The minimum for the section in the face case k.
    virtual bool ComputeMinReinforcement(int faceCase);
    // The minimum and the starting reinforcement of a design; 0 or a
    // message id (1 for a section without reinforcement).
    virtual int PrepareReinforcement(int faceCase, bool reset, bool longOnly);
    // The active bar list of the bottom face (flag) or of the top face.
    virtual CBTArmStrekk* GetBarList(bool bottom) const;
    virtual CBTArmBoyleRec* GetStirrupList() const { return nullptr; }
    // Stirrups for the required area per length (mm2 per mm), spacing
    // capped at the maximum when above 0; 0 or a message id.
    virtual int DesignStirrups(double required, double maxSpacing);
    // The actual cover of the face's tension bars.
    virtual double StirrupCover(bool bottom);

    // Whether the capacity carries the design moment: design / capacity in
    // [0, 1.001], never for a capacity below 1.
    static bool IsCapacitySufficient(double capacity, double design);
    // a / b, except that a ratio that shows as the limit at the decimals
    // given is not reported above it.
    static double UtilizationRatio(double a, double b, int decimals);
    // Hands the failure and the section's reinforcement to the program.
    void ReportReinforcement(UINT status, UINT flags);
    // 0 when the section's geometry has sizes a design can work with;
    // "Noen staver mangler geometridata." (20033) without a geometry or for
    // sizes that no field allows (left by a file or a program), which the
    // design and the checks report before they begin.
    UINT CheckSizes() const;
    // The 1-based number of the bar of the section in its list.
    int BarNumber() const;

    // The geometry's outline and, in mode 1, the given reinforcement in the
    // reinforcement colours.
    void DrawSection(CQvDrawing& drawing, int mode);

    void Initialize() override;
    void ResetState(bool loading) override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    // A newer file is refused from data version 613 on; older files report
    // their lists changed after reading.
    int GetFileFormatFlags(int& flags) override;
    // A minimum record of another class than the kind asks for (from an
    // older file) gives way to one of the kind's class with its values.
    void OnChildListChanged(CQvRecordList* list) override;

protected:
    // The minimum record of the section kind.
    virtual CBTMinArmQvRec* CreateMinimumRecord();
    // The record-type ids of the lists of the kind, in the order the
    // section makes them.
    virtual std::vector<int> GetOwnListTypes() const;
    // The given reinforcement of the kind in a section drawing; false when
    // the kind draws none.
    virtual bool DrawReinforcement(CQvDrawing& drawing)
    {
        (void)drawing;
        return false;
    }

    CQvRecordList* m_minimum = nullptr; // 261
    CBTToynQvRec m_strain;               // not stored
};

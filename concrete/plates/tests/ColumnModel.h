// A column model for the tests: a windowless document whose root is a run
// record that makes the concrete and column records by kind code and the
// lists of the column sections by record-type id (as the programs' run
// records do), and gives the long-term share of new combinations; with a
// column member of one section and helpers that give it bars, stirrups and
// combinations as a program would.
#pragma once

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/ConcreteRunServices.h"
#include "concrete/plates/CBRSoylTverr.h"
#include "framework/model/testmodel/TestModel.h"
#include "statics/model/CStatBjelkQvRec.h"

#include <cmath>
#include <set>
#include <vector>

class CBTArmSQvRec;
class CTKapSSnittRec;
class CTRisSSnittRec;
class CBetTGQvRec;
class CStavQvElem;

// The flags a value typed into a table carries.
constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;

class CColumnRun : public CStatBjelkQvRec, public IConcreteRunServices {
public:
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    CQvRecordList* CreateList(int typeId) override;

    int ShowCalcError(UINT messageId, UINT flags, int valueCount, const double* values, int barNumber,
                      double position) override;
    int ReportShortfall(UINT code, int barNumber, double position, double value) override;
    bool GetCrackLoadFactors(float& longTermShare, float& crackLoad) override;

    // What the record makes and answers.
    std::set<int> withoutLists;      // list ids its factory does not make
    bool givesShares = true;         // whether it answers the default-share query
    float share = 0.6f;              // its long-term share
    float crackLoad = 0.76f;         // its crack-load coefficient
    struct Report {
        UINT message;
        UINT flags;
    };
    std::vector<Report> reports;     // what the sections reported
    bool countingSections = false;   // rectangular members make counting sections
};

// A document with a text for every calculation warning, so that a warning
// raised shows once and then counts as shown.
class CColumnTestDocument : public CTestDocument {
public:
    int GetCalcStepText(int bit, int index) override
    {
        (void)bit;
        return index == 0 ? 20003 : 0;
    }
};

// A rectangular column section that counts its strain solutions, and
// whose moment capacity fails at the axial forces a test names.
class CCountingSection : public CBRSoylTverr {
public:
    int FindMomentCapacity(double creep, double n, int direction, double& m) override
    {
        for (const double failing : failAt) {
            if (std::fabs(n - failing) < 1.0)
                return 20003;
        }
        return CBRSoylTverr::FindMomentCapacity(creep, n, direction, m);
    }
    int SolveColumnStrainState(bool ulsMode, bool longOnly, double mLong, double nLong, double mShort, double nShort,
                               double creep, bool withSlenderness) override
    {
        ++solves;
        return CBRSoylTverr::SolveColumnStrainState(ulsMode, longOnly, mLong, nLong, mShort, nShort, creep,
                                                    withSlenderness);
    }
    int solves = 0;
    std::vector<double> failAt; // N
};

struct ColumnModel {
    // A column member of the kind (9 rectangular, 10 circular) with one
    // section, its geometry of the same kind, in a model of B35 with fsk
    // 500, the material factors 1.4 and 1.25, no creep and no shrinkage.
    explicit ColumnModel(int kind = 9, std::set<int> withoutLists = {}, bool counting = false);
    ColumnModel(const ColumnModel&) = delete;
    ColumnModel& operator=(const ColumnModel&) = delete;

    CBMatQvRec* Material() const;
    // Sets a value as the user types it; false when refused.
    static bool Type(CQvRecord* record, int fieldId, float value);
    // A bar group in the list: bars of the diameter whose centres lie the
    // distance from the list's face.
    static CBTArmSQvRec* AddBars(CQvRecordList* list, float diameter, int bars, float centreDistance);
    // The stirrups of the active set: legs of the diameter at the spacing,
    // 0 legs and no record for none.
    void SetStirrups(float diameter, int legs, float spacing, float cover = 30.0f);
    // 4 bars of 20 mm, 50 mm from each face, in both lists of the active
    // set (or all round for a circular section: 8 bars).
    void AddStandardBars();
    // The member's effective length, mm (its length, the factor 1).
    void SetEffectiveLength(float length);
    // A capacity or crack combination with the loads (kNm, kN).
    CTKapSSnittRec* AddCapacity(float mg, float ng, float mp = 0.0f, float np = 0.0f, float share = 0.0f,
                                float shear = 0.0f);
    CTRisSSnittRec* AddCrack(float mg, float ng, float mp = 0.0f, float np = 0.0f, float share = 0.0f,
                             float crackLoad = 0.0f);
    CQvRecordList* List(int typeId) const { return *section->GetChildList(typeId); }

    CColumnTestDocument doc;
    CColumnRun* run;
    CBetTGQvRec* geometry = nullptr;
    CStavQvElem* member = nullptr;
    CBSoyleTverr* section = nullptr;
};

// The record in the document file, and a run record read back from the
// bytes written as a file of the data version.
std::vector<BYTE> StoreRecord(CQvRecord& record, CTestDocument& doc);

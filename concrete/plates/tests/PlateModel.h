// A plate model for the tests: a windowless document whose root is a run
// record that makes the concrete, column and plate records by kind code and
// their lists by record-type id (as the programs' run records do); a plate
// of B35 (fsk and fskb 500, material factors 1.4 and 1.25), 240 mm thick,
// with top bars of 12 mm at 150 mm both ways (d = 200 mm both ways), a
// 300 x 300 load area centred at the plate origin, and punching
// reinforcement data of two-legged 10 mm bars at 90 degrees. Its statics
// model sets up a new side section as a copy of the section at the load
// centre, as the programs' models do.
#pragma once

#include "concrete/members/CBMatQvRec.h"
#include "concrete/plates/CBStatikkPlate.h"
#include "framework/model/testmodel/TestModel.h"
#include "statics/model/CStatBjelkQvRec.h"

#include <set>
#include <string>
#include <vector>

class CBPlate;
class CBetTGQvRec;
class CBPlateTverr;
class CBPlateUtsparing;
class CKGenArmSkjRec;
class CQvLastflateRec;
class CTGPLastRec;
class CTGPResult;

class CPlateRun : public CStatBjelkQvRec {
public:
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    CQvRecordList* CreateList(int typeId) override;

    std::set<int> withoutLists; // list ids its factory does not make
};

// The statics model of the test plate: its hooks as a program fills them,
// and a record of what it was asked.
class CTestPlateModel : public CBStatikkPlate {
    DECLARE_SERIAL(CTestPlateModel)
public:
    void BeginDiagonalChecks() override { calls.push_back("begin"); }
    void EndDiagonalChecks() override { calls.push_back("end"); }
    int CheckReinforcement() override
    {
        calls.push_back("reinforcement");
        return reinforcementAnswer;
    }
    int GetDirection() override { return direction; }
    // A copy of the section at the load centre of the same direction.
    void InitControlSection(CBPlateTverr* section, double position) override;
    // A copy of the Z section at the load centre.
    int PrepareControlSection(CBPlateTverr* section, double position, double angle) override;

    std::vector<std::string> calls;
    int reinforcementAnswer = 0;
    int direction = 0;
    std::vector<double> diagonalAngles;
};

// A document with a text for the compression warning, so that it shows
// once.
class CPlateTestDocument : public CTestDocument {
public:
    int GetCalcStepText(int bit, int index) override
    {
        (void)index;
        return bit == 32 ? 20021 : 0;
    }
};

struct PlateModel {
    explicit PlateModel(std::set<int> withoutLists = {});
    PlateModel(const PlateModel&) = delete;
    PlateModel& operator=(const PlateModel&) = delete;

    CBMatQvRec* Material() const;
    CKGenArmSkjRec* PunchingData() const;
    // A load on the load area: V (kN), the moments about x and z (kNm), the
    // distributed load (kN/m2).
    CTGPLastRec* AddLoad(float v, float mx = 0.0f, float mz = 0.0f, float q = 0.0f);
    // An opening: kind 0 width a x length b, kind 1 diameter a, centred at
    // (x, z).
    CBPlateUtsparing* AddOpening(int kind, double a, double b, double x, double z);
    // An edge on the side (0 right, 1 top, 2 left, 3 bottom) at the
    // coordinate.
    void SetEdge(int side, float coordinate);
    // The sections of the X and the Z direction at the position; null when
    // none lies within 1 mm.
    CBPlateTverr* XSection(double x) const;
    CBPlateTverr* ZSection(double z) const;
    // The results of a section, in order.
    std::vector<CTGPResult*> Results(const CBPlateTverr* section) const;
    // Runs the check and the punching run as a program does: 1 when both
    // pass.
    int Calculate();

    CPlateTestDocument doc;
    CPlateRun* run;
    CBetTGQvRec* geometry = nullptr;
    CBPlate* plate = nullptr;
    CTestPlateModel* model = nullptr;
    CBPlateTverr* xBase = nullptr;
    CBPlateTverr* zBase = nullptr;
    CQvLastflateRec* area = nullptr;
};

// The top bars of a section: a group of the diameter at the spacing with
// the cover.
void SetTopBars(CBPlateTverr& section, float diameter, float spacing, float cover);

// The record in the document file.
std::vector<BYTE> StorePlateRecord(CQvRecord& record, CTestDocument& doc);

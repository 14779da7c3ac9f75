// The punching models the fuzz targets of the punching program start from:
// a new document with its default records, and the column of a slab as the
// user types it: an inner column, a round column near two edges with an
// opening, and a column with two loads and openings of both shapes.
#pragma once

#include "framework/model/testmodel/CalculationScope.h"
#include "concrete/members/CBDekkTGQvRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/plates/CBPlateUtsparing.h"
#include "concrete/plates/CBStatikkPlate.h"
#include "concrete/plates/CQvGeoFlate.h"
#include "concrete/plates/CQvLastflateRec.h"
#include "concrete/plates/CTGPLastRec.h"
#include "programs/qvpunch/model/CBTArmSGjenList.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"
#include "programs/qvpunch/model/CStatGjenPlate.h"
#include "programs/qvpunch/model/CTGjenSnittList.h"
#include "programs/qvpunch/model/CbGjenUtsparList.h"
#include "programs/qvpunch/model/PunchTypes.h"

namespace PunchFuzzModels {

constexpr int kColumns = 3;

constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;

inline void Type(CQvRecord* record, int fieldId, float value)
{
    if (record)
        record->SetFloat(value, kTyped, nullptr, fieldId);
}

inline void SetBars(CQvGjennomKjor* run, int kind, float diameter, float spacing, float cover)
{
    CBTArmSGjenList* list = run->GetTensionReinforcement(kind);
    if (!list)
        return;
    if (list->GetCount() == 0)
        list->AddTail(nullptr);
    CQvRecord* group = list->GetAt(0);
    Type(group, BA_DIAMETER, diameter);
    Type(group, BA_SPACING, spacing);
    Type(group, BA_COVER, cover);
}

inline void AddLoad(CQvGjennomKjor* run, float n, float mx, float mz, float p)
{
    CTGjenSnittList* loads = run->GetLoads();
    const POSITION pos = loads ? loads->AddTail(nullptr) : nullptr;
    CQvRecord* load = pos ? loads->GetRecordAt(pos) : nullptr;
    Type(load, PL_FORCE, n);
    Type(load, PL_MOMENT_X, mx);
    Type(load, PL_MOMENT_Z, mz);
    Type(load, PL_DISTRIBUTED, p);
}

inline void AddOpening(CQvGjennomKjor* run, int kind, double a, double b, double x, double z)
{
    CbGjenUtsparList* openings = run->GetOpenings();
    const POSITION pos = openings ? openings->AddTail(nullptr) : nullptr;
    if (auto* opening = pos ? dynamic_cast<CBPlateUtsparing*>(openings->GetRecordAt(pos)) : nullptr)
        opening->SetShape(kind, a, b, x, z);
}

// The column of the number (0 .. kColumns - 1) typed into a new document.
inline void TypeColumn(CQvGjennomKjor* run, int column)
{
    CStatGjenPlate* model = run->GetPlateModel();
    CQvLastflateRec* area = model ? model->GetLoadArea() : nullptr;
    CQvRecord* shape = area ? area->GetShape() : nullptr;
    if (column == 1 && shape) {
        Type(shape->ChangeKind(GF_CIRCLE, GF_KIND), GF_DIAMETER, 450.0f);
    } else {
        Type(shape, GF_LENGTH, 400.0f);
        Type(shape, GF_WIDTH, column == 2 ? 600.0f : 400.0f);
    }
    Type(run->GetSectionGeometry(), DT_THICKNESS, column == 2 ? 300.0f : 250.0f);
    SetBars(run, QP_KIND_X, 16.0f, 150.0f, 25.0f);
    SetBars(run, QP_KIND_Z, 16.0f, 150.0f, 41.0f);
    AddLoad(run, 450.0f, 20.0f, column == 2 ? -15.0f : 0.0f, 12.0f);
    if (column == 1 && model) {
        model->SetInt(1, kTyped, nullptr, SP_HAS_LEFT);
        Type(model, SP_LEFT, -500.0f);
        model->SetInt(1, kTyped, nullptr, SP_HAS_LEFT + 2);
        Type(model, SP_LEFT + 2, -700.0f);
        AddOpening(run, 0, 200.0, 300.0, 700.0, 0.0);
    }
    if (column == 2) {
        AddLoad(run, 300.0f, -10.0f, 5.0f, 0.0f);
        AddOpening(run, 0, 200.0, 200.0, 0.0, 800.0);
        AddOpening(run, 1, 150.0, 0.0, -750.0, -300.0);
    }
}

// The calculation as the program's calculation command runs it: refused
// without tension bars in X or without loads; the undo history goes first.
inline bool Calculate(CQvGjennomKjor* run)
{
    const CBTArmSGjenList* bars = run->GetTensionReinforcement(QP_KIND_X);
    const CTGjenSnittList* loads = run->GetLoads();
    if (!bars || !bars->HasData() || !loads || !loads->HasData())
        return false;
    CCalculationScope calculating(run->GetDocument());
    return run->Calculate();
}

} // namespace PunchFuzzModels

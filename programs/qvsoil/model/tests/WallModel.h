// A retaining wall for the calculation tests: the wall's geometry set as
// given, its bar model built, combinations of the kinds asked for, and the
// problem's loop over the combinations.
#pragma once

#include "SoilModel.h"

#include "programs/qvsoil/model/CGStotteProblem.h"
#include "programs/qvsoil/model/CKombGeoRec.h"
#include "programs/qvsoil/model/CStabilEnveisRec.h"
#include "programs/qvsoil/model/SoilListTypes.h"

struct WallModel : SoilModel {
    // The wall of the hand calculations: H 3000, D 400, hw 0, B 2000, b 500,
    // c = ct 300, t 400, level backfill; default sand and concrete.
    WallModel();

    CGStotteProblem* Wall() const { return static_cast<CGStotteProblem*>(Problem()); }
    void Set(int fieldId, float value) { Wall()->PutFloat(value, fieldId); }
    CKombGeoRec* AddCombination(int kind);
    // A load case of the user with N, M, H (as stored) and the surcharge p.
    CLastGeoRec* AddLoadCase(float N, float M, float H, float p);
    // A term of the combination.
    CEnkKombQvRec* AddTerm(CKombGeoRec* combination, CQvRecord* loadCase, float largest, float smallest,
                           float psi = 1.0f, int criterion = 1);
    CStabilEnveisRec* ResultOf(CKombGeoRec* combination) const;
    // The bar model and the combinations; false when a step failed.
    bool Calculate();
};

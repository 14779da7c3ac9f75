// A rectangular footing for the calculation tests: the footing of the hand
// calculation (2000 x 2000, t 500, D 1000, a 300 x 300 column at its
// centre, default sand and concrete), load cases of the user, combinations
// of the kinds asked for, and the problem's calculation.
#pragma once

#include "SoilModel.h"

#include "programs/qvsoil/model/CGFundProblem.h"
#include "programs/qvsoil/model/CKombGeoRec.h"
#include "programs/qvsoil/model/CStabilEnveisRec.h"
#include "programs/qvsoil/model/ModelLoadCases.h"
#include "programs/qvsoil/model/SoilListTypes.h"

class CEnkKombQvRec;

struct FootingModel : SoilModel {
    FootingModel();

    CGFundProblem* Footing() const { return static_cast<CGFundProblem*>(Problem()); }
    void Set(int fieldId, float value) { Footing()->PutFloat(value, fieldId); }
    CKombGeoRec* AddCombination(int kind);
    // A load case of the user: N (downwards), Mz (about Z), Mx (about X).
    CLastFundRec* AddLoadCase(float N, float Mz = 0.0f, float Mx = 0.0f);
    CEnkKombQvRec* AddTerm(CKombGeoRec* combination, CQvRecord* loadCase, float largest, float smallest);
    CStabilToveisRec* ResultOf(CKombGeoRec* combination) const;
    // The statics model and the combinations; false when a step failed.
    bool Calculate();
};

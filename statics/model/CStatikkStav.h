// The statics companion of a bar: every bar owns one in its companion list.
// The defaults answer 0 or do nothing; the beam statics' companion
// (CStatikkStavKB) computes the stiffness and checks the bar data.
#pragma once

#include "statics/model/CStatikkObject.h"

class CKombQvRec;
class CQvMatrise;
class CQvRecordList;
class CStavQvElem;

class CStatikkStav : public CStatikkObject {
    DECLARE_SERIAL(CStatikkStav)
public:
    CStatikkStav() = default;

    // The bar that owns the companion.
    CStavQvElem* GetBar() const;

    // The coordinates (x, y, z: fields 0 to 2) of the start or end node of
    // the owning bar; 0 when the bar has no such node.
    virtual int GetStartNodeCoordinates(int unused, float& x, float& y, float& z);
    virtual int GetEndNodeCoordinates(int unused, float& x, float& y, float& z);
    // Called when the bar has rebuilt its stations.
    virtual void OnStationsBuilt(CStavQvElem* bar);
    // The bar's stiffness into its stiffness list; 0 here.
    virtual int ComputeStiffness(CStavQvElem* bar, CQvRecordList* stiffnessList, int flag);
    virtual int ComputeDisplacementCurvature(CStavQvElem* bar, CKombQvRec* combination, int mode);
    virtual int GatherSpanDisplacements(CStavQvElem* bar, CKombQvRec* combination, int mode);
    // The message id of the bar's data check; 0: no message.
    virtual int CheckBarData(CStavQvElem* bar);
    // The rotation from the global axes to the bar's own (3 x 3, for row
    // vectors) and back; null when the companion gives none, as here.
    virtual CQvMatrise* GetTransform() { return nullptr; }
    virtual CQvMatrise* GetInverseTransform() { return nullptr; }
    // The design cases of the concrete checks in the bar's sections: emptied
    // before a calculation, added per combination by the programs whose
    // companions write them; 0 here.
    virtual int ClearCapacityCases() { return 0; }
    virtual int ClearCrackCases() { return 0; }
    virtual int AddCapacityCases(CKombQvRec* combination)
    {
        (void)combination;
        return 0;
    }
    virtual int AddCrackCases(CKombQvRec* combination)
    {
        (void)combination;
        return 0;
    }

private:
    int GetNodeCoordinates(int fieldId, float& x, float& y, float& z) const;
};

// The displacement of a station for one combination (list 144) and the
// station's displacement envelope (list 147), linked to the combination by
// pointer field 0. The beam statics' records compute them (conjugate
// beam).
#pragma once

#include "framework/model/CQvRecord.h"

class CGenForskyRec : public CQvRecord {
    DECLARE_SERIAL(CGenForskyRec)
    DECLARE_FIELD_MAP()
public:
    CGenForskyRec() = default;

    // The combination the record belongs to (field 0).
    CQvRecord* GetLink() { return GetRecordPtr(0); }

    // The curvatures of the station; the code tells a failure (0: none).
    virtual double ComputeCurvatures(float E, int& code) { (void)E; code = 0; return 0.0; }
    virtual int Reset() { return 1; }
    virtual int AddByType(double value, int type) { (void)value; (void)type; return 1; }
    virtual double GetByType(int type, int swap) { (void)type; (void)swap; return 0.0; }
    virtual double SegmentLoads(double& right, float L, float x, float xOther, int pass);
    virtual double ConjugateMoment(float L, float xA, float xB, float xC, double left, double right);

    void DefineFields(CQvDataExchange& dx) override;
    // A link read as an index: combination number index of the combination list.
    CQvRecord* GetRelatedRecord(int kind, int index) override;

protected:
    CQvRecordPtr m_link;
};

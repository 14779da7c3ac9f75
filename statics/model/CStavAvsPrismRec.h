// A prismatic segment: one section geometry (pointer field 0) over the
// whole segment.
#pragma once

#include "statics/model/CStavAvsnittRec.h"

// Field id of the section geometry.
constexpr int SP_GEOMETRY = 0;

class CStavAvsPrismRec : public CStavAvsnittRec {
    DECLARE_SERIAL(CStavAvsPrismRec)
    DECLARE_FIELD_MAP()
public:
    CStavAvsPrismRec() = default;

    // Field 0 through the field setter with validation and post hook.
    int SetSection(CQvRecord* geometry) override;
    // Field 0, whatever the position.
    CTGeomQvRec* GetSection(float position) override;

    void DefineFields(CQvDataExchange& dx) override;
    // The geometry is not looked up by index.
    CQvRecord* GetRelatedRecord(int kind, int index) override;

protected:
    CQvRecordPtr m_geometry;
};

// The summary rows of the concrete checks of walls and footings, one per
// design section: the capacity (CGeoKapBDResult, list 1025) and the crack
// control (CGeoRissBDResult, list 1032) of slab and wall sections, and the
// capacity of the footing's column (CGeoKapSResult, list 1028). Field 0
// names the part or direction, the others are values; their formats and
// calculation masks are the program's (record types 1025, 1032, 1028). The
// checks that fill them come with the design of walls and footings.
#pragma once

#include "framework/model/CQvRecord.h"

// A summary: a text and float fields 1 to the last.
class CGeoSummaryRec : public CQvRecord {
    DECLARE_SERIAL(CGeoSummaryRec)
public:
    CGeoSummaryRec() = default;

protected:
    // The name and the values, then the program's formats of the type.
    void DefineSummaryFields(CQvDataExchange& dx, int valueCount, int typeId);

    CString m_name;
    float m_values[10] = {};
};

class CGeoKapBDResult : public CGeoSummaryRec {
    DECLARE_SERIAL(CGeoKapBDResult)
    DECLARE_FIELD_MAP()
public:
    CGeoKapBDResult() = default;
    void DefineFields(CQvDataExchange& dx) override;
};

class CGeoRissBDResult : public CGeoSummaryRec {
    DECLARE_SERIAL(CGeoRissBDResult)
    DECLARE_FIELD_MAP()
public:
    CGeoRissBDResult() = default;
    void DefineFields(CQvDataExchange& dx) override;
};

class CGeoKapSResult : public CGeoSummaryRec {
    DECLARE_SERIAL(CGeoKapSResult)
    DECLARE_FIELD_MAP()
public:
    CGeoKapSResult() = default;
    void DefineFields(CQvDataExchange& dx) override;
};

// The layout of the reinforcement sections: column 0 the span (its number
// in the span list), 1 the station number, 2 the name, 3 the distance and
// 4 whether the section is drawn. A distance typed in moves the section to
// the nearest station; a row's cells are locked by what the section lacks.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CArmSnittRec;

enum ArmSnittColumn : int {
    ASC_SPAN = 0,
    ASC_STATION = 1,
    ASC_NAME = 2,
    ASC_POSITION = 3,
    ASC_DRAWN = 4
};

class CArmSnittListInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CArmSnittListInfo)
public:
    CArmSnittListInfo() = default;

    // Given the root record: shows its reinforcement sections; the columns
    // are bound the first time.
    void SetMainSource(CQvDataSource* source) override;

    CArmSnittRec* GetSection(int row);
    // The station limits of the row's section (false without a section).
    bool GetStationLimits(int row, int& lower, int& upper);
    // The span numbers on offer: 1 to the span count (false without spans).
    bool GetSpanRange(int& lower, int& upper);

    // A row whose section lacks the calculation or the beam lacks spans is
    // read-only; without a span or stations only the span and the name may
    // be edited. A station number outside its span is first set back to 0.
    int IsCellLocked(int column, int row) override;
    // The distance column places the section at the nearest station.
    int SetFloatCell(float value, UINT flags, CObject* sender, int column, int row) override;

protected:
    void BindColumns(CQvDataSource* source);
};

// The layout of one reinforcement section, as the form view and the report
// show it; bound by index it takes the list's section at the index.
class CArmSnittInfo : public CArmSnittListInfo {
    DECLARE_DYNAMIC(CArmSnittInfo)
public:
    CArmSnittInfo() = default;

    void SetMainSource(CQvDataSource* source) override;
    void BindRecord(CArmSnittRec* section);
    void BindIndex(CQvDataSource* list, int index);
};

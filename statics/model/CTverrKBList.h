// The stations of one span (list 113), by position. A station row of a
// table may be edited where the station is shown (its field 1).
#pragma once

#include "framework/model/CQvRecordList.h"

class CVrkPrintFile;
class CQvRecord;
class CTverrKBList : public CQvRecordList {
    DECLARE_SERIAL(CTverrKBList)
public:
    CTverrKBList() = default;
    // "Feltnummer: n", then the section forces of the shown stations of the
    // span (its index) in the set (-1 the combination's).
    static void PrintStationTable(CVrkPrintFile& file, CQvRecord* span, int spanIndex, int set,
                                  CQvRecord* combination, int& firstTable);

    bool CanEditRow(int row, CQvDataCell* cell) const override;
};

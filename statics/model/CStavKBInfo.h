// The layout of the span table of the main geometry (the spans, list 111):
// column 0 the span length, 3 the span's distance to the axis (its statics
// companion), and of the section geometry at the span's start 1 its kind, 2
// its name, 4 its second moment of area and 5 its area. The section's
// values are shown, not edited here.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

// The layout's columns.
enum StavKBColumn : int {
    SKI_LENGTH = 0,
    SKI_SECTION_KIND = 1,
    SKI_SECTION_NAME = 2,
    SKI_AXIS_DISTANCE = 3,
    SKI_SECTION_INERTIA = 4,
    SKI_SECTION_AREA = 5,
};

class CStavKBInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CStavKBInfo)
public:
    CStavKBInfo() = default;

    // Given the run record: shows its spans.
    void SetMainSource(CQvDataSource* source) override;
    // The section at the span's start, and the span's statics companion.
    CQvRecord* GetLinkedRecord(int column, CQvRecord* rowRecord) override;
    CQvRecord* CreateRowRecord(int column) override;
    // The section's kind, second moment of area and area.
    int IsCellLocked(int column, int row) override;
};

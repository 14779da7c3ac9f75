// The layout of the spans on the clipboard (list 111): column 0 the span
// length, 3 the vertical offset of the span's statics companion, 6 the
// material, 8 and 9 the start and end node (by their positions in their
// lists).
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CStatBjelkQvRec;

class CStavKBClipInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CStavKBClipInfo)
public:
    CStavKBClipInfo() = default;

    // Shows the spans of the run record.
    void BindRun(CStatBjelkQvRec* run);
    // Column 3: the span's statics companion.
    CQvRecord* GetLinkedRecord(int column, CQvRecord* rowRecord) override;
};

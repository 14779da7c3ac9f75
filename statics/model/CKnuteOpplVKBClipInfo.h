// The layout of one support node on the clipboard: column 1 the support
// type, 4 the support width, 5 the deviation from the support centre, 7 and
// 8 the columns below and above (by their positions in the column list).
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CQvRecord;
class CQvRecordList;

class CKnuteOpplVKBClipInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CKnuteOpplVKBClipInfo)
public:
    CKnuteOpplVKBClipInfo() = default;

    // Shows the node; its column geometries are those of the list.
    void BindRecord(CQvRecord* node, CQvRecordList* columns);
};

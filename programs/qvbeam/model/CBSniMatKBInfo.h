// The layout of the long-term values of the concrete per section
// geometry: one row per geometry of the root record's list, column 0 the
// geometry's name, columns 1 to 3 the creep number, the long-term modulus
// and the shrinkage strain of the geometry's first material-section
// record.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CBSniMatKBInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CBSniMatKBInfo)
public:
    CBSniMatKBInfo() = default;

    // Shows the root record's geometries; for the clipboard without the
    // name column. The columns are bound the first time.
    virtual void Bind(CQvDataSource* source, bool forClipboard);
    // The geometry's material-section record.
    CQvRecord* GetLinkedRecord(int column, CQvRecord* rowRecord) override;
};

// The layout of the combination choices of the statics' print contents
// (list 1214), one row per combination: column 0 the combination's name
// and column 1 its kind (through the choice's pointer), columns 2 to 6
// the choice's fields 1 to 5, and column 7 + i the choice (field 0) of the
// row's own span choice i.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

constexpr int KV_NAME_COLUMN = 0;
constexpr int KV_KIND_COLUMN = 1;
constexpr int KV_FIRST_FIELD_COLUMN = 2; // shows field 1 (KV_SUMMARY)
constexpr int KV_FIRST_SPAN_COLUMN = 7;

class CStaBjeKombUtsInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CStaBjeKombUtsInfo)
public:
    CStaBjeKombUtsInfo() = default;

    // Given the root record: shows the combination choices of its print
    // contents, with one span column per span choice of the contents.
    void SetMainSource(CQvDataSource* source) override;
    // A span column's record: the span choice of the row's choice.
    CQvRecord* GetLinkedRecord(int column, CQvRecord* rowRecord) override;
};

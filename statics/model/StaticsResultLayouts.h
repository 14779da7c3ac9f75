// The layouts of the statics results: their rows are records of the model
// (spans, stations, support nodes) and their result columns show the row's
// result record of one set: with the set -1 the record that belongs to the
// combination shown, else the extreme values of all ultimate (set 0) or all
// serviceability (set 1) combinations. The tables and the printed report
// show the results through them. The columns are bound once; afterwards
// only the source and the set change.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

#include <initializer_list>

// The result sets.
constexpr int ST_RESULT_COMBINATION = -1;
constexpr int ST_RESULT_ULS = 0;
constexpr int ST_RESULT_SLS = 1;

// The base of the result layouts.
class CKBResultInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CKBResultInfo)
public:
    CKBResultInfo() = default;

    // The set shown, and the combination shown with the set -1.
    void SetResultSet(int set, CQvRecord* combination);
    int GetResultSet() const { return m_nResultSet; }
    CQvRecord* GetCombination() const { return m_pCombination; }

    // The result columns: the row's result record of the set.
    CQvRecord* GetLinkedRecord(int column, CQvRecord* rowRecord) override;

protected:
    // The row's result record of the set; null when there is none.
    virtual CQvRecord* ResultOf(CQvRecord* rowRecord) = 0;
    // Column 0 the row's field (none for -1), then the result fields in
    // order; bound once.
    void BindColumns(int rowField, std::initializer_list<int> resultFields);
    // The record of the list that belongs to the combination (field 0), or
    // the record at the set's place.
    CQvRecord* InList(CQvRecordList* list, CQvRecordList* extremes, int fallbackPlace) const;

    int m_nResultSet = ST_RESULT_ULS;
    CQvRecord* m_pCombination = nullptr; // not owned
};

// The section forces of each span (the spans, list 111): 0 the span length,
// 1 to 7 the span forces (list 124).
class CFeltKreftKBInfo : public CKBResultInfo {
    DECLARE_DYNAMIC(CFeltKreftKBInfo)
public:
    CFeltKreftKBInfo() = default;
    // Given the run record: its spans.
    void SetMainSource(CQvDataSource* source) override;

protected:
    CQvRecord* ResultOf(CQvRecord* rowRecord) override;
};

// The displacements of each span (the spans): 0 the permanent displacement,
// 1 the largest and 2 the smallest (list 145); the extremes are those of
// the serviceability combinations (the list's first record).
class CForskyFeltKBInfo : public CKBResultInfo {
    DECLARE_DYNAMIC(CForskyFeltKBInfo)
public:
    CForskyFeltKBInfo() = default;
    void SetMainSource(CQvDataSource* source) override;

protected:
    CQvRecord* ResultOf(CQvRecord* rowRecord) override;
};

// The section forces of one span's stations (its list 113): 0 the station's
// position, 1 to 8 the sets of largest and smallest moment and shear with
// the accompanying values (list 134 for a combination, 141 the extremes).
class CTKombKBSnittInfo : public CKBResultInfo {
    DECLARE_DYNAMIC(CTKombKBSnittInfo)
public:
    CTKombKBSnittInfo() = default;
    // Given a span: its stations.
    void SetMainSource(CQvDataSource* source) override;

protected:
    CQvRecord* ResultOf(CQvRecord* rowRecord) override;
};

// The support forces of each support node (list 115): 0 to 11 the sets of
// largest and smallest support force and support moment with the moments
// from the columns below and above (list 138 for a combination, 142 the
// extremes).
class CTOpplKKreftKBInfo : public CKBResultInfo {
    DECLARE_DYNAMIC(CTOpplKKreftKBInfo)
public:
    CTOpplKKreftKBInfo() = default;
    void SetMainSource(CQvDataSource* source) override;

protected:
    CQvRecord* ResultOf(CQvRecord* rowRecord) override;
};

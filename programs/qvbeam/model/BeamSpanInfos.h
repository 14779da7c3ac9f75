// The layouts of the span tables of the beam: one row per span of the root
// record's span list, each column a field of a record that belongs to the
// span (its displacements, the minimum reinforcement of its section, its
// summary, its flange width).
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CStavQvElem;

class CBeamSpanInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CBeamSpanInfo)
public:
    // Given the root record: shows its spans; the columns are bound the
    // first time.
    void SetMainSource(CQvDataSource* source) override;
    // The span's record of the column; null when the span has none.
    CQvRecord* GetLinkedRecord(int column, CQvRecord* rowRecord) override;

protected:
    CBeamSpanInfo() = default;
    virtual CQvRecord* RecordOfSpan(CStavQvElem& span, int column) = 0;
    virtual void BindColumns() = 0;
    // Layout column shows field of the span's record.
    void BindColumn(int column, int fieldId) { SetColumn(column, -1, fieldId); }
};

// The displacements of the spans: of one combination, or the envelope of
// the serviceability combinations.
class CForskyFeltKBetInfo : public CBeamSpanInfo {
    DECLARE_DYNAMIC(CForskyFeltKBetInfo)
public:
    CForskyFeltKBetInfo() = default;
    // The spans of the root record with the records of the combination
    // (null: the envelope).
    void Bind(CQvDataSource* source, CQvRecord* combination);

protected:
    CQvRecord* RecordOfSpan(CStavQvElem& span, int column) override;
    void BindColumns() override;

private:
    CQvRecord* m_pCombination = nullptr;
};

// The minimum longitudinal reinforcement of the spans' beam sections;
// the flange columns 7 to 11 only for T-beams.
class CMinArBjeKBInfo : public CBeamSpanInfo {
    DECLARE_DYNAMIC(CMinArBjeKBInfo)
public:
    CMinArBjeKBInfo() = default;

protected:
    CQvRecord* RecordOfSpan(CStavQvElem& span, int column) override;
    void BindColumns() override;
};

// The minimum stirrups of the spans' beam sections.
class CMinArBoyKBInfo : public CBeamSpanInfo {
    DECLARE_DYNAMIC(CMinArBoyKBInfo)
public:
    CMinArBoyKBInfo() = default;

protected:
    CQvRecord* RecordOfSpan(CStavQvElem& span, int column) override;
    void BindColumns() override;
};

// The minimum reinforcement of the spans' slab sections.
class CMinArDekKBInfo : public CBeamSpanInfo {
    DECLARE_DYNAMIC(CMinArDekKBInfo)
public:
    CMinArDekKBInfo() = default;

protected:
    CQvRecord* RecordOfSpan(CStavQvElem& span, int column) override;
    void BindColumns() override;
};

// The summaries of the spans: columns 1 to 7 show fields 0 to 6.
class CSammenFeltKBResultInfo : public CBeamSpanInfo {
    DECLARE_DYNAMIC(CSammenFeltKBResultInfo)
public:
    CSammenFeltKBResultInfo() = default;

protected:
    CQvRecord* RecordOfSpan(CStavQvElem& span, int column) override;
    void BindColumns() override;
};

// The effective flange widths of the spans.
class CKFlensKBInfo : public CBeamSpanInfo {
    DECLARE_DYNAMIC(CKFlensKBInfo)
public:
    CKFlensKBInfo() = default;

protected:
    CQvRecord* RecordOfSpan(CStavQvElem& span, int column) override;
    void BindColumns() override;
};

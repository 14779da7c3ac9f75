// The choices of one combination in the print contents: the combination
// (field 0), what is printed of it (fields 1 to 5: section-force summary,
// moment and shear curves, support reactions, displacements, displacement
// curves) and, per span, whether its section forces of the span are printed
// (list 1213).
#pragma once

#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"

// Field ids: the combination, then what is printed of it.
constexpr int KV_COMBINATION = 0;
constexpr int KV_SUMMARY = 1;
constexpr int KV_CURVES = 2;
constexpr int KV_SUPPORT_FORCES = 3;
constexpr int KV_DISPLACEMENTS = 4;
constexpr int KV_DISPLACEMENT_CURVES = 5;

class CKombValgRec : public CQvRecord {
    DECLARE_SERIAL(CKombValgRec)
    DECLARE_FIELD_MAP()
public:
    CKombValgRec() = default;

    CQvRecordList* GetSpanChoices() const { return m_spanChoices; }
    // A span choice with the value at the end (index -1) or before the index.
    void AddSpanChoice(int index, int chosen);

    void DefineFields(CQvDataExchange& dx) override;
    void Initialize() override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    // A new choice, or one read from a file up to data version 610, gets an
    // unchosen span choice for every span.
    void ResetState(bool loading) override;
    CQvRecord* GetRelatedRecord(int kind, int index) override;
    int GetFileFormatFlags(int& flags) override;

protected:
    CQvRecordPtr m_combination;
    int m_choices[5] = {};
    CQvRecordList* m_spanChoices = nullptr; // 1213
};

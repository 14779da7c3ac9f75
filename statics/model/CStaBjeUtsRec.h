// The print contents of the beam statics (the one record of the run
// record's list 1212): what the report holds (fields 0 to 17), one choice
// per span (list 1213) and one per combination (list 1214). The model keeps
// the choices in step with the spans and combinations through the hooks
// below; the report itself is written by the statics user interface.
#pragma once

#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"

class CKombValgRec;

// Field ids (bool unless said).
enum StaBjeUtsField : int {
    PU_MATERIAL = 0,
    PU_GEOMETRY = 1,
    PU_GEOMETRY_FIGURE = 2,
    PU_LOADS = 3,
    PU_LOAD_FIGURES = 4,
    PU_COMBINATIONS = 5,
    PU_COMBINATION_FIGURES = 6,
    PU_SLS_DISPLACEMENTS = 7,
    PU_SLS_DISPLACEMENT_CURVES = 8,
    PU_ULS_SUMMARY = 9,
    PU_SLS_SUMMARY = 10,
    PU_KEPT_11 = 11,
    PU_COMBINATION = 12, // pointer to a combination; kept in the file
    PU_KEPT_13 = 13,
    PU_SLS_CURVES = 14,
    PU_ULS_CURVES = 15,
    PU_ULS_REACTIONS = 16,
    PU_SLS_REACTIONS = 17
};

class CStaBjeUtsRec : public CQvRecord {
    DECLARE_SERIAL(CStaBjeUtsRec)
    DECLARE_FIELD_MAP()
public:
    CStaBjeUtsRec() = default;

    CQvRecordList* GetSpanChoices() const { return m_spanChoices; }
    CQvRecordList* GetCombinationChoices() const { return m_combinationChoices; }

    // A chosen span choice at the end, and an unchosen one in every
    // combination choice.
    void OnSpanAppended();
    // A chosen span choice before the index, here and in every combination
    // choice.
    void OnSpanInserted(int index);
    void OnSpanRemoved(int index);
    // A combination choice at the end (position -1) or before the position.
    void AddCombinationChoice(CQvRecord* combination, int position);
    // The choice of the combination (index -1) or the choice at the index.
    void RemoveCombinationChoice(CQvRecord* combination, int index);
    void RemoveAllCombinationChoices();

    void DefineFields(CQvDataExchange& dx) override;
    void Initialize() override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    // After a file up to data version 610: a choice for every combination.
    void ResetState(bool loading) override;
    CQvRecord* GetRelatedRecord(int kind, int index) override;
    int GetFileFormatFlags(int& flags) override;
    bool IsMemberInFile(CObject* member) const override;

protected:
    void ForEachCombinationChoice(void (*visit)(CKombValgRec*, int), int value);

    int m_choices[18] = {}; // fields 0 to 17 but 12
    CQvRecordPtr m_combination;
    CQvRecordList* m_spanChoices = nullptr;        // 1213
    CQvRecordList* m_combinationChoices = nullptr; // 1214
};

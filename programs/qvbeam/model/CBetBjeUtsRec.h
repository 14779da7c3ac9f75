// The print contents of the beam design program (the one record of the
// root record's list 1212 in a concrete model): the statics choices, those
// of the reinforcement, the capacity checks and the quantities (fields 18
// to 32), and one choice of the per-span tables per span (list 1314, in
// span order). The report itself is written by the program's user
// interface through the statics report writer.
#pragma once

#include "statics/model/CStaBjeUtsRec.h"

// Field ids (bool unless said).
enum BetBjeUtsField : int {
    BU_KEPT_18 = 18,          // int, kept in the file
    BU_REINFORCEMENT_TEXT = 19,
    BU_REINFORCEMENT_DRAWINGS = 20,
    BU_NEW_SPAN_REQUIRED = 21, // what a new span choice takes
    BU_MINIMUM = 22,
    BU_MINIMUM_UNMET = 23,
    BU_SPAN_UTILISATIONS = 24,
    BU_NEW_SPAN_SUMMARY = 25,
    BU_NEW_SPAN_MOMENT = 26,
    BU_MOMENT_CURVES = 27,
    BU_NEW_SPAN_SHEAR = 28,
    BU_SHEAR_CURVES = 29,
    BU_NEW_SPAN_CRACKS = 30,
    BU_CRACK_CURVES = 31,
    BU_QUANTITIES = 32
};

class CBetBjeUtsRec : public CStaBjeUtsRec {
    DECLARE_SERIAL(CBetBjeUtsRec)
    DECLARE_FIELD_MAP()
public:
    CBetBjeUtsRec() = default;

    // List 1314: one CDimFeltValgRec per span.
    CQvRecordList* GetDesignSpanChoices() const { return m_designSpanChoices; }
    // Any span asks for one of its capacity tables (fields 1 to 4).
    bool AnySpanCapacityChosen() const;

    // The span hooks: the design choices follow the spans besides the
    // statics choices.
    void OnSpanAppended() override;
    void OnSpanInserted(int index) override;
    void OnSpanRemoved(int index) override;
    // A span moved from one index to another: its choices go with it.
    void OnSpanMoved(int from, int to);

    void DefineFields(CQvDataExchange& dx) override;
    void Initialize() override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    // After a file without span design choices: one per span, from the
    // fields that new choices take.
    void ResetState(bool loading) override;
    int GetFileFormatFlags(int& flags) override;
    bool IsMemberInFile(CObject* member) const override;

private:
    // A span design choice at the index (at the end for -1 or past it)
    // with the values that new choices take.
    void AddDesignSpanChoice(int index);
    int SpanCount() const;

    int m_kept18 = 1;
    int m_choices[15] = {}; // fields 19 to 32 at [id - 18]
    CQvRecordList* m_designSpanChoices = nullptr; // 1314
};

// The print contents of the beam statics (the one record of the run
// record's list 1212): what the report holds (fields 0 to 17), one choice
// per span (list 1213) and one per combination (list 1214). The model keeps
// the choices in step with the spans and combinations through the hooks
// below; the report itself is written by the statics user interface.
#pragma once

#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"

class CKombValgRec;
class CQvRecordDocument;
class CStaBjeUtsRec;
class CVrkPrintFile;

// The writer of the report's contents, which the statics user interface
// registers (it draws the figures).
using StaticsReportWriter = void (*)(CStaBjeUtsRec& contents, CVrkPrintFile& file, CQvRecordDocument& document);

// The first-table flags: each kind of result table explains its columns the
// first time it is printed.
enum StaBjeUtsFirstTable : int {
    PU_FIRST_DISPLACEMENTS = 0,
    PU_FIRST_SUMMARY = 1,
    PU_FIRST_SPAN_FORCES = 2,
    PU_FIRST_SUPPORT_FORCES = 3
};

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
    // The choice of the combination at the index of list 1214; null beyond.
    CKombValgRec* GetCombinationChoice(int index) const;

    // "Feltnummer: n" for the span at the index, and a string, a colon, a
    // blank and the text: with level -1 a line of its own in the font of
    // other headings after the blank lines before headings, else a heading
    // of that level; both end with a new line.
    static void PrintSpanNumberLine(CVrkPrintFile& file, int spanIndex, int level);
    static void PrintLabelledLine(CVrkPrintFile& file, UINT textId, const char* text, int level);
    // A heading (or a line that heads a table) goes to the next page with
    // the first lines that follow it rather than stand alone at the foot of
    // a page.
    static void KeepWithNextLines(CVrkPrintFile& file);

    static void SetReportWriter(StaticsReportWriter writer);
    static StaticsReportWriter GetReportWriter();
    // A print file on the run record, opened in memory, with the report
    // written into it (not ended); the file is returned unopened when it
    // could not be opened. The caller owns it.
    CVrkPrintFile* WritePrintout(CQvRecordDocument& document);
    // The report into an open file, by the registered writer.
    void WriteReport(CVrkPrintFile& file, CQvRecordDocument& document);

    // Fields 6, 4 or 2: the input figures.
    bool HasInputGraphics() const;
    // The result curves; a derived report may have none.
    virtual bool HasResultGraphics() const { return true; }
    // The combination choice at the index asks for curves (field 2 or 5).
    bool HasCombinationGraphics(int index) const;
    // All four first-table flags set, at the start of the results.
    void SetFirstTableFlags();
    int& FirstTable(StaBjeUtsFirstTable which) { return m_firstTables[which]; }
    int GetChoice(int fieldId) const { return GetInt(fieldId); }
    CQvRecordList* GetCombinationChoices() const { return m_combinationChoices; }

    // A chosen span choice at the end, and an unchosen one in every
    // combination choice. A program's print contents may keep choices of
    // their own in step.
    virtual void OnSpanAppended();
    // A chosen span choice before the index, here and in every combination
    // choice.
    virtual void OnSpanInserted(int index);
    virtual void OnSpanRemoved(int index);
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
    int m_firstTables[4] = {1, 1, 1, 1};           // not stored
};

// The spans of the concrete beam (list 111 of the root record). Besides the
// statics span list it chooses the views and tree nodes of the span
// results and says which calculation steps they depend on, steps the
// reinforcement figure's section index across the spans, and prints the
// span tables and the per-span section tables of the report.
#pragma once

#include "statics/model/CStavKBList.h"

class CQvDrawing;
class CStatikkBetStavKB;
class CVrkPrintFile;

class CBetStavKBList : public CStavKBList {
    DECLARE_SERIAL(CBetStavKBList)
public:
    CBetStavKBList() = default;

    // The statics companion of span n (1-based), or with previous set of
    // span n - 1; null when that span does not exist.
    CStatikkBetStavKB* GetStatikkObjectAt(int spanNumber, bool previous) const;
    // The member of the span left of the support (1-based; null for the
    // first) or right of it (null for the one after the last span).
    CStatikkBetStavKB* GetMemberAtSupport(int support, bool left) const;

    // Clamps the section index into the span's sections and gives the
    // step limits: last = the section count (less 1 in the last span),
    // first = -1 when a span lies before, else 0; position = the section's
    // position. 0 when the span has no sections.
    int GetSectionRange(CStavQvElem* span, int& index, int& last, int& first, float& position) const;
    // The same for span n (1-based); 0 for a number outside the spans.
    int GetSectionRangeAt(int spanNumber, int& index, int& last, int& first, float& position) const;
    // Follows a step of the section index: the count moves to section 0 of
    // the next span (the last section in the last span), -1 to the last
    // section of the previous span (section 0 in the first span); then as
    // GetSectionRange for the span reached.
    int StepSection(int& index, CStavQvElem*& span, int& last, int& first, float& position) const;
    // The same from span n, which becomes the span reached.
    int StepSectionAt(int& spanNumber, int& index, int& last, int& first, float& position) const;
    // The section of span n at the index draws its outline and its
    // reinforcement; 0 when span or section does not exist.
    int DrawSection(CQvDrawing& drawing, int sectionIndex, int spanNumber) const;

    // The calculation-state bits a span result place of the relation
    // depends on, as the document holds them.
    int QueryForSource(int relation) const;

    // The span tables of the report.
    // The displacements of one combination (null: of all serviceability
    // combinations); only the first table of several explains its columns.
    void PrintDisplacements(CVrkPrintFile& file, bool& first, CQvRecord* combination);
    void PrintMinimumBeam(CVrkPrintFile& file);
    void PrintMinimumSlab(CVrkPrintFile& file);
    void PrintMinimumStirrups(CVrkPrintFile& file);
    void PrintCapacitySummary(CVrkPrintFile& file);
    // Once, when a span is a T-beam.
    void PrintFlangeWidths(CVrkPrintFile& file);
    // The section tables of the spans chosen in the selection (the int
    // field of the table of record i chooses span i).
    void PrintRequiredTables(CVrkPrintFile& file, CQvRecordList* selection);
    void PrintSummaryTables(CVrkPrintFile& file, CQvRecordList* selection);
    void PrintMomentTables(CVrkPrintFile& file, CQvRecordList* selection);
    void PrintShearTables(CVrkPrintFile& file, CQvRecordList* selection);
    void PrintCrackTables(CVrkPrintFile& file, CQvRecordList* selection);

    // The result places of the spans' concrete results.
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;
    CObject* CreateTreeNode(CQvChangeView* view) override;

private:
    CStavQvElem* SpanAt(int spanNumber) const;
    template <class Print>
    void PrintChosenSpans(CVrkPrintFile& file, CQvRecordList* selection, int choiceField, UINT heading, Print print);
};

// The sections of one span of the concrete beam (list 113 of a span), in
// ascending position. It prints the span's section tables of the report.
#pragma once

#include "statics/model/CTverrKBList.h"

class CVrkPrintFile;
enum class BeamTable;

class CBetTverrKBList : public CTverrKBList {
    DECLARE_SERIAL(CBetTverrKBList)
public:
    CBetTverrKBList() = default;

    // The line "Feltnummer: n" and the table of the sections' results; the
    // first printed span explains the columns.
    void PrintRequired(CVrkPrintFile& file, int spanIndex, bool first);
    void PrintSectionSummary(CVrkPrintFile& file, int spanIndex, bool first);
    void PrintMoment(CVrkPrintFile& file, int spanIndex, bool first);
    void PrintShear(CVrkPrintFile& file, int spanIndex, bool first);
    void PrintCrack(CVrkPrintFile& file, int spanIndex, bool first);

private:
    template <class Layout>
    void PrintTable(CVrkPrintFile& file, int spanIndex, bool first, BeamTable table);
};

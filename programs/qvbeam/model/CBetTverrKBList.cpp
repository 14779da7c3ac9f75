#include "programs/qvbeam/model/CBetTverrKBList.h"

#include "framework/model/CVrkPrintFile.h"
#include "programs/qvbeam/model/BeamPrintTables.h"
#include "programs/qvbeam/model/BeamSectionInfos.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/model/BeamTableTexts.h"
#include "statics/model/CStaBjeUtsRec.h"
#include "statics/model/CStavQvElem.h"

IMPLEMENT_SERIAL(CBetTverrKBList, CTverrKBList, 510 | VERSIONABLE_SCHEMA)

namespace {

// The table flags of the first printed span, and of the others.
constexpr int kFirstSpanFlags = 0;
constexpr int kLaterSpanFlags = TABLE_NO_EXPLANATIONS;

} // namespace

template <class Layout>
void CBetTverrKBList::PrintTable(CVrkPrintFile& file, int spanIndex, bool first, BeamTable table)
{
    Layout layout;
    layout.BindSpan(dynamic_cast<CStavQvElem*>(GetOwnerRecord()));
    // The span's number as the statics' tables have it: in the font of the
    // other headings after their blank lines, not in the font of the table
    // before.
    CStaBjeUtsRec::PrintSpanNumberLine(file, spanIndex, -1);
    WriteBeamTable(file, layout, table, 0, 0, 0, first ? kFirstSpanFlags : kLaterSpanFlags);
    layout.SetSource(nullptr);
}

void CBetTverrKBList::PrintRequired(CVrkPrintFile& file, int spanIndex, bool first)
{
    PrintTable<CNodvKBResultInfo>(file, spanIndex, first, BeamTable::kRequired);
}

void CBetTverrKBList::PrintSectionSummary(CVrkPrintFile& file, int spanIndex, bool first)
{
    PrintTable<CSammenSnittKBResultInfo>(file, spanIndex, first, BeamTable::kExtendedSummary);
}

void CBetTverrKBList::PrintMoment(CVrkPrintFile& file, int spanIndex, bool first)
{
    PrintTable<CMomentKBResultInfo>(file, spanIndex, first, BeamTable::kMoment);
}

void CBetTverrKBList::PrintShear(CVrkPrintFile& file, int spanIndex, bool first)
{
    PrintTable<CSkjaerKBResultInfo>(file, spanIndex, first, BeamTable::kShear);
}

void CBetTverrKBList::PrintCrack(CVrkPrintFile& file, int spanIndex, bool first)
{
    PrintTable<CRissKBResultInfo>(file, spanIndex, first, BeamTable::kCrack);
}

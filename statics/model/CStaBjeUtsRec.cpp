/*
 * Keeps what the statics report is to contain: choices held as fields, a pointer to a combination,
 * and two child lists, one of span choices and one of combination choices, which in turn hold span
 * choices of their own. Initialize makes the lists, and the span and combination methods then keep
 * them in step with the model; a span change has to reach both levels at the same index. The
 * report's text comes from a writer function that must be registered beforehand, and WriteReport
 * hands it this record, the print file and the document.
 */
#include "statics/model/CStaBjeUtsRec.h"

#include "framework/model/CQvRecordInfo.h"

#include "framework/model/CQvPrintFile.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CVrkPrintFile.h"
#include "statics/model/CFeltValgRec.h"
#include "statics/model/CKombValgRec.h"
#include "statics/model/CTekKjoringRec.h"
#include "statics/model/StaticsFileVersions.h"
#include "statics/model/StaticsLinks.h"
#include "statics/model/StaticsListTypes.h"
#include "statics/model/StaticsPrintStrings.h"
#include "statics/model/StaticsPrintVersions.h"
#include "platform/base/StringTable.h"

#include <cstdio>

IMPLEMENT_SERIAL(CStaBjeUtsRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CStaBjeUtsRec)

namespace {

// What a new document prints: everything but the combination figures and
// the two values that only the file keeps.
int DefaultChoice(int fieldId)
{
    return fieldId == PU_COMBINATION_FIGURES || fieldId == PU_KEPT_11 ? 0 : 1;
}

} // namespace

void CStaBjeUtsRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    // What the report holds is no input of the calculation.
    SetRecordInfoFlags(dx, QV_INFO_KEEPS_CALC_STATE);
    for (int id = PU_MATERIAL; id <= PU_SLS_REACTIONS; ++id) {
        // The field id is also the index in m_choices, so the bool fields need no mapping; this
        // one id is a pointer and is bound to its own member.
        if (id == PU_COMBINATION)
            DefinePtrField(dx, m_combination, id);
        else
            DefineBoolField(dx, m_choices[id], id, {.flags = QV_FIELD_HAS_DEFAULT, .initial = DefaultChoice(id)});
    }
}

void CStaBjeUtsRec::Initialize()
{
    CQvRecord::Initialize();
    CTekKjoringRec* run = CTekKjoringRec::Of(this);
    // Without a run record the lists stay null, which is why the methods below test them before
    // use.
    if (!run)
        return;
    for (const int typeId : {ST_LIST_PRINT_SPANS, ST_LIST_PRINT_COMBINATIONS}) {
        CQvRecordList* list = run->CreateList(typeId);
        if (!list)
            continue;
        // The list is marked as owned and entered as a child, then stored in the member whose
        // address GetChildList gives. GetChildListType and CreateChild recognise the list by that
        // member.
        list->SetOwned(true);
        AddChildList(list);
        *GetChildList(typeId) = list;
    }
}

CQvRecordList** CStaBjeUtsRec::GetChildList(int typeId)
{
    if (typeId == ST_LIST_PRINT_SPANS)
        return &m_spanChoices;
    if (typeId == ST_LIST_PRINT_COMBINATIONS)
        return &m_combinationChoices;
    return CQvRecord::GetChildList(typeId);
}

int CStaBjeUtsRec::GetChildListType(CQvRecordList* list) const
{
    // The test for null matters: before Initialize the members are null too, and a null list would
    // otherwise match the first of them.
    if (list && list == m_spanChoices)
        return ST_LIST_PRINT_SPANS;
    if (list && list == m_combinationChoices)
        return ST_LIST_PRINT_COMBINATIONS;
    return CQvRecord::GetChildListType(list);
}

CQvRecord* CStaBjeUtsRec::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    // The list decides the type of its records, so a record added as null to one of these lists
    // must be made here with the right class.
    if (list && list == m_spanChoices)
        return new CFeltValgRec;
    if (list && list == m_combinationChoices)
        return new CKombValgRec;
    return CQvRecord::CreateChild(list, kind, fieldId);
}

void CStaBjeUtsRec::ResetState(bool loading)
{
    CQvRecord::ResetState(loading);
    // Only a file of a version without combination choices needs them made after loading; newer
    // files bring their own.
    if (!loading || GetFileDataVersion() > PR_VERSION_WITHOUT_CHOICES || !m_combinationChoices)
        return;
    CTekKjoringRec* run = CTekKjoringRec::Of(this);
    const CQvRecordList* combinations = run ? *run->GetChildList(ST_LIST_COMBINATIONS) : nullptr;
    // Starting at the present count adds only what is lacking: with three combinations and one
    // choice, those at index 1 and 2 are added. A second call would add none.
    for (int i = m_combinationChoices->GetCount(); combinations && i < combinations->GetCount(); ++i)
        AddCombinationChoice(combinations->GetAt(i), -1);
}

CQvRecord* CStaBjeUtsRec::GetRelatedRecord(int kind, int index)
{
    if (kind == PU_COMBINATION)
        return RunListRecordAt(this, ST_LIST_COMBINATIONS, index);
    return CQvRecord::GetRelatedRecord(kind, index);
}

int CStaBjeUtsRec::GetFileFormatFlags(int& flags)
{
    return VersionedFormatFlags(GetFileDataVersion(), PR_VERSION_WITHOUT_CHOICES, PR_OLD_FORMAT_FLAGS, flags,
                                [this](int& f) { return CQvRecord::GetFileFormatFlags(f); });
}

bool CStaBjeUtsRec::IsMemberInFile(CObject* member) const
{
    // The version limit must match the one in ResetState: a list that is skipped here as absent
    // from the file is the one filled there.
    if (member && member == m_combinationChoices && GetFileDataVersion() <= PR_VERSION_WITHOUT_CHOICES)
        return false;
    return CQvRecord::IsMemberInFile(member);
}

// The visitor is a plain function pointer, so the lambdas passed in cannot capture anything; a
// span index travels through value instead.
void CStaBjeUtsRec::ForEachCombinationChoice(void (*visit)(CKombValgRec*, int), int value)
{
    if (!m_combinationChoices)
        return;
    for (POSITION pos = m_combinationChoices->GetHeadPosition(); pos;) {
        if (auto* choice = dynamic_cast<CKombValgRec*>(m_combinationChoices->GetNextRecord(pos)))
            visit(choice, value);
    }
}

namespace {

void AddChoice(CQvRecordList* list, int index, int chosen)
{
    if (!list)
        return;
    // Index -1 and any index at or past the end append. With three records, index 3 appends, while
    // index 1 puts the new record second.
    const POSITION pos =
        index < 0 || index >= list->GetCount() ? list->AddTail(nullptr) : list->InsertBeforeIndex(index, nullptr);
    if (pos)
        list->GetRecordAt(pos)->PutBool(chosen, 0);
}

} // namespace

void CStaBjeUtsRec::OnSpanAppended()
{
    AddChoice(m_spanChoices, -1, 1);
    // Each combination keeps its own span list, so the new span has to be added there as well, or
    // the indices of the two levels drift apart.
    ForEachCombinationChoice([](CKombValgRec* choice, int) { choice->AddSpanChoice(-1, 0); }, 0);
}

void CStaBjeUtsRec::OnSpanInserted(int index)
{
    AddChoice(m_spanChoices, index, 1);
    ForEachCombinationChoice([](CKombValgRec* choice, int at) { choice->AddSpanChoice(at, 1); }, index);
}

void CStaBjeUtsRec::OnSpanRemoved(int index)
{
    // No linked record is given, so the index alone picks the choice. This relies on every span
    // list having the same order as the spans.
    RemoveLinkedRecord(m_spanChoices, nullptr, index);
    // The same index is removed from each combination's list, as the other half of the step above.
    ForEachCombinationChoice(
        [](CKombValgRec* choice, int at) { RemoveLinkedRecord(choice->GetSpanChoices(), nullptr, at); }, index);
}

void CStaBjeUtsRec::AddCombinationChoice(CQvRecord* combination, int position)
{
    AddLinkedRecord(m_combinationChoices, combination, position);
}

void CStaBjeUtsRec::RemoveCombinationChoice(CQvRecord* combination, int index)
{
    RemoveLinkedRecord(m_combinationChoices, combination, index);
}

void CStaBjeUtsRec::RemoveAllCombinationChoices()
{
    if (m_combinationChoices)
        m_combinationChoices->RemoveAll();
}

namespace {

StaticsReportWriter& ReportWriter()
{
    // The pointer lives inside the function so that it is ready however early a writer is
    // registered. Returning a reference lets SetReportWriter assign through it.
    static StaticsReportWriter writer = nullptr;
    return writer;
}

} // namespace

void CStaBjeUtsRec::PrintSpanNumberLine(CVrkPrintFile& file, int spanIndex, int level)
{
    char number[16];
    // Spans count from 0 in the code and from 1 on paper, so index 0 prints as 1. Sixteen
    // characters hold any 32-bit number with its sign and terminator.
    std::snprintf(number, sizeof number, "%d", spanIndex + 1);
    PrintLabelledLine(file, IDS_SP_SPAN_NUMBER, number, level);
}

void CStaBjeUtsRec::PrintLabelledLine(CVrkPrintFile& file, UINT textId, const char* text, int level)
{
    const CString line = LoadStringText(textId) + ": " + text;
    // Level -1 stands for a heading outside the numbered levels: font and blank lines are set by
    // hand here, where WriteHeading is given the level otherwise. Both ways share the line break
    // at the end.
    if (level == -1) {
        file.SelectFont(PF_OTHER_HEADING);
        file.NewLines(file.GetBlankLines(BK_BEFORE_HEADING));
        file.WriteText(line);
    } else {
        file.WriteHeading(line, level);
    }
    file.NewLines(1);
}

void CStaBjeUtsRec::KeepWithNextLines(CVrkPrintFile& file)
{
    // A table that follows ends the block after its first row; the count
    // bounds it where none follows.
    constexpr int kLinesKept = 10;
    file.BeginKeepTogether(1, kLinesKept);
}

void CStaBjeUtsRec::SetReportWriter(StaticsReportWriter writer)
{
    ReportWriter() = writer;
}

StaticsReportWriter CStaBjeUtsRec::GetReportWriter()
{
    return ReportWriter();
}

CKombValgRec* CStaBjeUtsRec::GetCombinationChoice(int index) const
{
    // An index out of range gives null like a missing list, so callers need only the one test.
    if (!m_combinationChoices || index < 0 || index >= m_combinationChoices->GetCount())
        return nullptr;
    return dynamic_cast<CKombValgRec*>(m_combinationChoices->GetAt(index));
}

CVrkPrintFile* CStaBjeUtsRec::WritePrintout(CQvRecordDocument& document)
{
    auto* file = new CVrkPrintFile;
    file->SetRunRecord(dynamic_cast<CKjoringRecord*>(CTekKjoringRec::Of(this)));
    // The file is returned even when it could not be opened, so a non-null result does not mean
    // that a report was written. No pointer to it is kept here; it passes to the caller.
    if (!file->Open(nullptr, SPOOL_IN_MEMORY | SPOOL_DELETE_WHEN_DONE))
        return file;
    WriteReport(*file, document);
    return file;
}

void CStaBjeUtsRec::WriteReport(CVrkPrintFile& file, CQvRecordDocument& document)
{
    // Until a writer is registered nothing is written, and the print file stays as it was opened.
    if (StaticsReportWriter writer = ReportWriter())
        writer(*this, file, document);
}

bool CStaBjeUtsRec::HasInputGraphics() const
{
    return GetInt(PU_COMBINATION_FIGURES) || GetInt(PU_LOAD_FIGURES) || GetInt(PU_GEOMETRY_FIGURE);
}

bool CStaBjeUtsRec::HasCombinationGraphics(int index) const
{
    const CKombValgRec* choice = GetCombinationChoice(index);
    // An index without a choice counts as having no graphics.
    return choice && (choice->GetInt(KV_CURVES) || choice->GetInt(KV_DISPLACEMENT_CURVES));
}

void CStaBjeUtsRec::SetFirstTableFlags()
{
    // The loop variable is a reference because the flags themselves must be set; a copy would
    // leave m_firstTables unchanged.
    for (int& flag : m_firstTables)
        flag = 1;
}

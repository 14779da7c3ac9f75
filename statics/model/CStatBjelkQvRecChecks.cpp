// The input checks of the run record before a calculation, in five groups:
// materials, section geometries, spans and supports, load cases, and
// combinations. Each group runs for the codes listed with it (code 0 and 2
// run every group) and adds at most the messages named with it.
#include "statics/model/CStatBjelkQvRec.h"

#include "platform/base/MessageBox.h"
#include "statics/model/CGenMatQvRec.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CKombQvRec.h"
#include "statics/model/CLastQvRec.h"
#include "statics/model/CStatikkStav.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsStrings.h"

#include <algorithm>
#include <initializer_list>

namespace {

using Messages = std::vector<UINT>;

bool RunsFor(int code, std::initializer_list<int> codes)
{
    return code == 0 || code == 2 || std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The first record of the list (or only the one at the index) whose check
// gives a message, added to the messages.
template <class T, class Check>
void FirstFault(const CQvRecordList* list, int index, Messages& messages, Check check)
{
    const std::vector<T*> records = RecordsOf<T>(list);
    for (int i = 0; i < static_cast<int>(records.size()); ++i) {
        if (index >= 0 && i != index)
            continue;
        if (const UINT message = check(records[i])) {
            messages.push_back(message);
            return;
        }
    }
}

void CheckMaterials(const CStatBjelkQvRec& run, Messages& messages)
{
    if (!run.GetMaterials() || run.GetMaterials()->GetCount() == 0) {
        messages.push_back(IDS_ST_NO_MATERIAL);
        return;
    }
    FirstFault<CGenMatQvRec>(run.GetMaterials(), -1, messages,
                             [](CGenMatQvRec* material) { return static_cast<UINT>(material->Check()); });
}

void CheckGeometries(const CStatBjelkQvRec& run, int index, Messages& messages)
{
    const CQvRecordList* geometries = run.GetSectionGeometries();
    if (!geometries || geometries->GetCount() == 0) {
        messages.push_back(IDS_ST_NO_GEOMETRY);
        return;
    }
    FirstFault<CTGeomQvRec>(geometries, index, messages,
                            [](CTGeomQvRec* geometry) { return static_cast<UINT>(geometry->Check()); });
}

void CheckSpans(const CStatBjelkQvRec& run, Messages& messages)
{
    const CQvRecordList* spans = run.GetSpans();
    if (!spans || spans->GetCount() == 0) {
        messages.push_back(IDS_ST_NO_SPANS);
        return;
    }
    FirstFault<CStavQvElem>(spans, -1, messages, [](CStavQvElem* span) {
        CStatikkStav* companion = span->GetStaticsBar();
        return static_cast<UINT>(companion ? companion->CheckBarData(span) : 0);
    });
}

// A node counts two restraints when it is fixed, one for any other support
// and none at a free cantilever end; neighbouring supports may touch but not
// overlap. A faulty node or an overlap ends the check with its own message:
// the restraints of the nodes after it are not counted, and the structure
// is not called unstable for that.
void CheckSupports(const CStatBjelkQvRec& run, Messages& messages)
{
    const CQvRecordList* nodes = run.GetNodes();
    if (!nodes || nodes->GetCount() == 0) {
        if (std::find(messages.begin(), messages.end(), IDS_ST_NO_SPANS) == messages.end())
            messages.push_back(IDS_ST_NO_SPANS);
        messages.push_back(IDS_ST_UNSTABLE);
        return;
    }
    int restraints = 0;
    double previousX = -100000.0;
    double previousWidth = 0.0;
    for (CKnuteQvElem* node : RecordsOf<CKnuteQvElem>(nodes)) {
        if (const int message = node->CheckNode()) {
            messages.push_back(static_cast<UINT>(message));
            return;
        }
        const int type = node->GetSupportType();
        restraints += type == ST_FIXED ? 2 : (type == ST_CANTILEVER_END ? 0 : 1);
        auto* support = dynamic_cast<CKnuteOpplKBElem*>(node);
        const double width = support ? support->GetFloat(KO_WIDTH) : 0.0;
        const double x = node->GetX();
        if (x - previousX < previousWidth / 2.0 + width / 2.0) {
            messages.push_back(IDS_ST_SUPPORTS_OVERLAP);
            return;
        }
        previousX = x;
        previousWidth = width;
    }
    if (restraints < 2)
        messages.push_back(IDS_ST_UNSTABLE);
}

// A support type no support has, or a position, a width, a spring or a
// column whose numbers their fields do not allow (left by a file, a paste
// or a program), is reported once.
void CheckSupportValues(const CStatBjelkQvRec& run, Messages& messages)
{
    for (auto* node : RecordsOf<CKnuteOpplKBElem>(run.GetNodes())) {
        if (!node->HasValidValues()) {
            messages.push_back(IDS_ST_SUPPORT_VALUES);
            return;
        }
    }
}

void CheckLoadCases(const CStatBjelkQvRec& run, int index, Messages& messages)
{
    const CQvRecordList* loadCases = run.GetLoadCases();
    if (!loadCases || loadCases->GetCount() == 0) {
        messages.push_back(IDS_ST_NO_LOAD_CASES);
        return;
    }
    FirstFault<CLastQvRec>(loadCases, index, messages,
                           [](CLastQvRec* loadCase) { return static_cast<UINT>(loadCase->CheckLoads()); });
}

void CheckCombinations(const CStatBjelkQvRec& run, int index, Messages& messages)
{
    const CQvRecordList* combinations = run.GetCombinations();
    if (!combinations || combinations->GetCount() == 0) {
        messages.push_back(IDS_ST_NO_COMBINATIONS);
        return;
    }
    FirstFault<CKombQvRec>(combinations, index, messages, [](CKombQvRec* combination) {
        const int code = combination->CheckEntries();
        return static_cast<UINT>(code == KB_CHECK_ENTRIES ? IDS_ST_COMBINATION_FAULTS : code);
    });
}

} // namespace

std::vector<UINT> CStatBjelkQvRec::CollectStateMessages(int code, int index)
{
    Messages messages;
    if (RunsFor(code, {11}))
        CheckMaterials(*this, messages);
    if (RunsFor(code, {17, 20}))
        CheckGeometries(*this, code == 20 ? index : -1, messages);
    if (RunsFor(code, {14})) {
        CheckSpans(*this, messages);
        CheckSupports(*this, messages);
        CheckSupportValues(*this, messages);
    }
    if (RunsFor(code, {29, 32}))
        CheckLoadCases(*this, code == 32 ? index : -1, messages);
    if (RunsFor(code, {35, 38}))
        CheckCombinations(*this, code == 38 ? index : -1, messages);
    // A fault that two groups find (a material the spans cannot use) is
    // shown once.
    Messages once;
    for (const UINT message : messages) {
        if (std::find(once.begin(), once.end(), message) == once.end())
            once.push_back(message);
    }
    return once;
}

int CStatBjelkQvRec::CheckState(int code, int index)
{
    const Messages messages = CollectStateMessages(code, index);
    if (code == 0) {
        for (const UINT message : messages)
            ShowMessage(message, MB_ICONERROR);
        if (messages.empty())
            return CheckCalcInput() ? 1 : 0;
    }
    return messages.empty() ? 1 : 0;
}

void CStatBjelkQvRec::GetCalcInput(CQvCalcInput& input) const
{
    for (const CQvRecordList* list : {m_calcOptions, m_materials, m_geometries, m_columns, m_spans, m_nodes})
        input.AddList(list);
    for (const CLastQvRec* loadCase : RecordsOf<CLastQvRec>(m_loadCases)) {
        input.AddRecord(loadCase);
        input.AddList(loadCase->GetLoads());
    }
    for (const CKombQvRec* combination : RecordsOf<CKombQvRec>(m_combinations)) {
        input.AddRecord(combination);
        input.AddList(combination->GetEntries());
    }
}

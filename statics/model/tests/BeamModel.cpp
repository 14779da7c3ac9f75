/*
 * Builds beam runs in a test document and reads back what a calculation left in them. The
 * constructor ties document and run record together and prepares the run; the helpers then grow
 * its lists, sending span lengths and combination kinds through the path of typed input and
 * writing the other field values directly. The result readers find records by zero-based node or
 * span index and load case, and answer NaN or null where there is none. The dump at the end
 * flattens all stations into numbers, so that two runs can be compared exactly.
 */
#include "BeamModel.h"

#include "framework/model/CQvRecordInfo.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "statics/model/CQvEndKreftRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/StaticsListTypes.h"

#include <bit>
#include <cmath>

namespace {

// StationDump walks the lists in this order, so moving an entry changes every dump.
constexpr int kStationLists[] = {ST_LIST_LOAD_CASE_SECTIONS, ST_LIST_COMBINATION_SECTIONS, ST_LIST_SECTION_ENVELOPES,
                                 ST_LIST_STATION_DISPLACEMENTS, ST_LIST_STATION_ENVELOPE, ST_LIST_COMPANION,
                                 ST_LIST_CAPACITY_SECTIONS, ST_LIST_CRACK_SECTIONS};

// Adding null makes the list supply the record itself. The cast is unchecked, so T has to be the
// type that this list creates.
template <class T>
T* Append(CQvRecordList* list)
{
    return static_cast<T*>(list->GetRecordAt(list->AddTail(nullptr)));
}

} // namespace

BeamModel::BeamModel() : BeamModel(new CStatBjelkQvRec) {}

BeamModel::BeamModel(CStatBjelkQvRec* root) : run(root)
{
    // Run and document know each other before the run is initialised and reset, so whatever those
    // two steps do already finds a document.
    run->SetDocument(&doc);
    doc.SetRootRecord(run);
    run->Initialize();
    run->ResetForKind(0);
}

CTGeomKBRec* BeamModel::AddGeometry()
{
    return Append<CTGeomKBRec>(run->GetSectionGeometries());
}

CStavQvElem* BeamModel::AppendSpan(float length)
{
    auto* span = Append<CStavQvElem>(run->GetSpans());
    // Set as a typed value, with validation and the post hook, where a plain put would pass
    // neither flag. No node is added here, yet tests with three spans use Node(3), so the support
    // at the right end has to come with the span.
    span->SetFloat(length, kTyped, nullptr, SB_LENGTH);
    return span;
}

CStavQvElem* BeamModel::InsertSpan(int index, float length)
{
    CStavKBList* spans = run->GetSpans();
    auto* span = static_cast<CStavQvElem*>(spans->GetRecordAt(spans->InsertBeforeIndex(index, nullptr)));
    span->SetFloat(length, kTyped, nullptr, SB_LENGTH);
    return span;
}

CLastKBRec* BeamModel::AddLoadCase(LPCTSTR name)
{
    auto* loadCase = Append<CLastKBRec>(run->GetLoadCases());
    loadCase->PutString(name, LCF_NAME);
    return loadCase;
}

CEnkLastQvRec* BeamModel::AddLoad(CLastKBRec* loadCase, int type, int span, float x1, float length, float q1,
                                  float q2)
{
    CQvRecordList* loads = loadCase->GetLoads();
    // The load is created for its type before it joins the list, unlike the records from Append,
    // which the list chooses by itself.
    auto* load = static_cast<CEnkLastQvRec*>(loads->CreateRecord(type, EL_TYPE));
    loads->AddTail(load);
    load->PutRecordPtr(Span(span), EL_SPAN);
    load->PutFloat(x1, EL_X1);
    load->PutFloat(length, EL_LENGTH);
    load->PutFloat(q1, EL_Q1);
    load->PutFloat(q2, EL_Q2);
    return load;
}

CEnkKombQvRec* BeamModel::AddEntry(CKombKBRec* combination, CLastKBRec* loadCase, int criterion, float maxFactor,
                                   float minFactor, float psi)
{
    auto* entry = Append<CEnkKombQvRec>(combination->GetEntries());
    // A null load case is allowed and leaves an entry that names none; the view-state test builds
    // one that way.
    entry->PutRecordPtr(loadCase, EK_LOAD_CASE);
    entry->PutInt(criterion, EK_CRITERION);
    entry->PutFloat(maxFactor, EK_MAX_FACTOR);
    entry->PutFloat(minFactor, EK_MIN_FACTOR);
    entry->PutFloat(psi, EK_PSI);
    return entry;
}

CKombKBRec* BeamModel::AddCombination(int kind)
{
    auto* combination = Append<CKombKBRec>(run->GetCombinations());
    combination->SetInt(kind, kTyped, nullptr, KB_KIND);
    return combination;
}

std::vector<float> BeamModel::NodePositions() const
{
    std::vector<float> positions;
    for (int i = 0; i < NodeCount(); ++i)
        positions.push_back(Node(i)->GetX());
    return positions;
}

void BeamModel::BeginAction()
{
    // Each call needs a matching EndAction, which closes the undo step.
    doc.GetUndoList()->BeginAction(IDS_QV_ACTION_INSERT);
}

void BeamModel::EndAction()
{
    doc.GetUndoList()->EndAction();
}

float BeamModel::Rotation(int node, CLastQvRec* loadCase) const
{
    CQvRecord* record = Node(node)->GetLoadCaseRecord(loadCase);
    // NaN equals nothing, not even itself, so a missing result fails an equality check where 0
    // could pass for a real rotation.
    return record ? record->GetFloat(1) : NAN;
}

float BeamModel::SupportForce(int node, CLastQvRec* loadCase, int fieldId) const
{
    CQvRecord* record = Node(node)->GetLoadCaseSupportForces(loadCase);
    return record ? record->GetFloat(fieldId) : NAN;
}

CTLastKBSnittRec* BeamModel::Station(int span, float x, CLastQvRec* loadCase) const
{
    CQvRecordList* stations = Span(span)->GetStations();
    for (POSITION pos = stations->GetHeadPosition(); pos;) {
        auto* station = static_cast<CQvTverrElem*>(stations->GetNextRecord(pos));
        float at = 0.0f;
        CTLastSnittRec* record = station->FindLoadCaseResult(at, loadCase);
        // The first station within 0.01 mm ends the search, even when it has no record for the
        // load case: the cast of null then gives null. For x = 3000 a station at 3000.005 matches
        // and one at 3000.02 does not.
        if (std::fabs(at - x) <= 0.01f)
            return dynamic_cast<CTLastKBSnittRec*>(record);
    }
    return nullptr;
}

const CQvMatrise* BeamModel::EndForces(int span, CLastQvRec* loadCase) const
{
    float length = 0.0f;
    int codes = 0;
    // The length and codes are handed back by the call and dropped here; only the matrix is of
    // interest.
    CQvEndKreftRec* record = Span(span)->GetLoadCaseRecord(length, codes, loadCase);
    return record ? record->GetMatrix() : nullptr;
}

std::vector<float> BeamModel::StationPositions(int span) const
{
    std::vector<float> positions;
    CQvRecordList* stations = Span(span)->GetStations();
    for (POSITION pos = stations->GetHeadPosition(); pos;)
        positions.push_back(static_cast<CQvTverrElem*>(stations->GetNextRecord(pos))->GetPosition());
    return positions;
}

void AppendFieldBits(CQvRecord* record, std::vector<std::uint64_t>& out)
{
    const CWordArray& order = record->GetRecordInfo()->GetDeclarationOrder();
    for (int i = 0; i < order.GetSize(); ++i) {
        const int id = order[i];
        switch (record->GetFieldType(id)) {
        case QV_TYPE_FLOAT:
            // Bits make the comparison exact: 0 and -0 differ, while two NaNs of the same pattern
            // agree.
            out.push_back(std::bit_cast<std::uint32_t>(record->GetFloat(id)));
            break;
        case QV_TYPE_PTR: {
            CQvRecord* target = record->GetRecordPtr(id);
            // An index can be compared between two models, an address cannot. Adding 1 keeps 0
            // free for null, so a pointer to the first record gives 1.
            out.push_back(target ? static_cast<std::uint64_t>(target->GetIndexInList()) + 1 : 0);
            break;
        }
        case QV_TYPE_BOOL:
        case QV_TYPE_INT:
            // Going through 32 bits avoids sign extension: -1 becomes 4294967295.
            out.push_back(static_cast<std::uint64_t>(static_cast<std::uint32_t>(record->GetInt(id))));
            break;
        default:
            // Fields of other types, such as strings, add nothing, so a difference in them does
            // not show in a dump.
            break;
        }
    }
}

std::vector<std::uint64_t> StationDump(const BeamModel& model)
{
    std::vector<std::uint64_t> out;
    for (int s = 0; s < model.SpanCount(); ++s) {
        CQvRecordList* stations = model.Span(s)->GetStations();
        out.push_back(static_cast<std::uint64_t>(stations->GetCount()));
        for (POSITION pos = stations->GetHeadPosition(); pos;) {
            auto* station = static_cast<CQvTverrElem*>(stations->GetNextRecord(pos));
            AppendFieldBits(station, out);
            for (const int typeId : kStationLists) {
                CQvRecordList* list = station->GetList(typeId);
                // 99 stands for a list the station does not have, which keeps it apart from an
                // empty one, written as 0.
                out.push_back(list ? static_cast<std::uint64_t>(list->GetCount()) : 99);
                for (POSITION at = list ? list->GetHeadPosition() : nullptr; at;)
                    AppendFieldBits(list->GetNextRecord(at), out);
            }
        }
    }
    return out;
}

// The statics solver of the run record: the stiffness method on the
// rotations of the supported nodes of the continuous beam.
//
// Units inside the solver: N, mm, Nmm; E in N/mm2, I in mm4, so the
// stiffnesses are Nmm per radian and the rotations radians (positive
// clockwise). The unknowns are the rotations of the nodes whose support
// type is not 0 ("Utkrager"), numbered in node order; span i adds its
// 2 x 2 rotational stiffness (EI/L)[[4, 2], [2, 4]] at its two end nodes
// when neither end is free, so the node matrix is tridiagonal. The load
// vector holds the fixed-end moments of the loads at the nodes; the end
// moments of a span are its fixed-end moments less its stiffness times the
// rotations of its ends.
#include "statics/model/CStatBjelkQvRec.h"

#include "platform/base/ScopeGuard.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CKnuteOpplElem.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CKombQvRec.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLastQvRec.h"
#include "statics/model/CQvCombinationResult.h"
#include "statics/model/CQvEndKreftRec.h"
#include "statics/model/CQvMatrise.h"
#include "statics/model/CQvTridiagonalSystem.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTKombKBSnittRec.h"
#include "statics/model/CTLastSnittRec.h"
#include "statics/model/LoadFormulas.h"
#include "statics/model/MemoryPrefetch.h"
#include "statics/model/RecordCast.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/ResultSets.h"
#include "statics/model/StaticsFieldRules.h"
#include "statics/model/StaticsLinks.h"
#include "statics/model/StaticsListTypes.h"
#include "statics/model/StationPlan.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <unordered_map>
#include <utility>

namespace {

bool BothEndsHeld(int endCodes)
{
    return LeftEndCode(endCodes) != 0 && RightEndCode(endCodes) != 0;
}

// The number of unknowns: the nodes with a support type other than 0.
int CountUnknowns(const std::vector<CKnuteQvElem*>& nodes)
{
    int n = 0;
    for (CKnuteQvElem* node : nodes) {
        if (node->GetSupportType() != ST_CANTILEVER_END)
            ++n;
    }
    return n;
}

void AddAt(std::vector<double>& vector, int index, double value)
{
    if (index >= 0 && index < static_cast<int>(vector.size()))
        vector[index] += value;
}

double At(const std::vector<double>& vector, int index)
{
    return index >= 0 && index < static_cast<int>(vector.size()) ? vector[index] : 0.0;
}

bool AllFinite(const std::vector<double>& values)
{
    for (const double value : values) {
        if (!std::isfinite(value))
            return false;
    }
    return true;
}

// A span's end-force matrix for the load case (null when the span keeps
// none), with its length and end codes.
struct SpanEndForceMatrix {
    CQvMatrise* matrix = nullptr;
    float length = 0.0f;
    int codes = 0;
};

SpanEndForceMatrix EndForcesOf(CStavQvElem* span, const LinkTarget& loadCase)
{
    SpanEndForceMatrix found;
    CQvEndKreftRec* record = span->GetLoadCaseRecord(found.length, found.codes, loadCase);
    CQvMatrise* matrix = record ? record->GetMatrix() : nullptr;
    if (matrix && matrix->GetRows() == 2 && matrix->GetColumns() == 3)
        found.matrix = matrix;
    return found;
}

// The node's results of the load case start again from 0.
void ResetNodeLoadCase(CKnuteQvElem* node, CLastQvRec* loadCase)
{
    node->ResetLoadCase(loadCase);
    if (auto* supported = dynamic_cast<CKnuteOpplElem*>(node))
        supported->ResetLoadCaseSupportForces(loadCase);
}

// The envelope a combination of the kind goes into, -1 for none.
int EnvelopeOfKind(int kind)
{
    if (kind == KB_KIND_ULS)
        return ST_ENVELOPE_ULS;
    if (kind == KB_KIND_SLS || kind == KB_KIND_DISPLACEMENTS_ONLY)
        return ST_ENVELOPE_SLS;
    return -1;
}

// The last of the combinations that answers yes, null for none.
template <class Predicate>
const CKombQvRec* LastOf(const std::vector<CKombQvRec*>& combinations, Predicate predicate)
{
    const auto at = std::find_if(combinations.rbegin(), combinations.rend(), predicate);
    return at != combinations.rend() ? *at : nullptr;
}

// Whether a calculated combination has an entry "Variabel feltvis" (one
// with a span-wise load case).
bool HasSpanwiseEntry(const std::vector<CKombQvRec*>& combinations)
{
    const auto spanwise = [](const CEnkKombQvRec* entry) { return entry->GetCriterion() == EK_VARIABLE_SPANWISE; };
    return std::any_of(combinations.begin(), combinations.end(), [&](CKombQvRec* combination) {
        const std::vector<CEnkKombQvRec*> entries = RecordsOf<CEnkKombQvRec>(combination->GetEntries());
        return combination->IsCalculated() && std::any_of(entries.begin(), entries.end(), spanwise);
    });
}

// Whether the records of the owner's lists of these types hold finite
// numbers only.
bool ListsHoldFiniteNumbers(CQvRecord* owner, std::initializer_list<int> typeIds, FiniteNumberCheck& check)
{
    for (const int typeId : typeIds) {
        CQvRecordList** list = owner->GetChildList(typeId);
        for (POSITION pos = list && *list ? (*list)->GetHeadPosition() : nullptr; pos;) {
            const CQvRecord* record = (*list)->GetNextRecord(pos);
            if (record && !check.Holds(*record))
                return false;
        }
    }
    return true;
}

// The spans' end codes held while it lives (a calculation asks them of a
// span for every load and load case).
class HeldEndCodes {
public:
    explicit HeldEndCodes(std::vector<CStavQvElem*> spans) : m_spans(std::move(spans))
    {
        for (CStavQvElem* span : m_spans)
            span->HoldEndCodes(true);
    }
    ~HeldEndCodes()
    {
        for (CStavQvElem* span : m_spans)
            span->HoldEndCodes(false);
    }
    HeldEndCodes(const HeldEndCodes&) = delete;
    HeldEndCodes& operator=(const HeldEndCodes&) = delete;

private:
    std::vector<CStavQvElem*> m_spans;
};

// The tables emptied when the calculation ends, by a return or a throw.
class EmptiedAtEnd {
public:
    EmptiedAtEnd(StationResultTable& stations, NodeResultTable& nodes) : m_stations(stations), m_nodes(nodes) {}
    ~EmptiedAtEnd()
    {
        m_stations.Clear();
        m_nodes.Clear();
    }
    EmptiedAtEnd(const EmptiedAtEnd&) = delete;
    EmptiedAtEnd& operator=(const EmptiedAtEnd&) = delete;

private:
    StationResultTable& m_stations;
    NodeResultTable& m_nodes;
};

// The same as ListsHoldFiniteNumbers for node number number of the table:
// a load-case list its row holds whole by the values it keeps (the records'
// only numbers).
bool NodeListsHoldFiniteNumbers(CKnuteQvElem* node, size_t number, std::initializer_list<int> typeIds,
                                const NodeResultTable& table, FiniteNumberCheck& check)
{
    for (const int typeId : typeIds) {
        CQvRecordList** list = node->GetChildList(typeId);
        const NodeLoadCaseResult* row = list && *list ? table.RowOf(number, node, *list) : nullptr;
        if (!table.RowHoldsAll(row, row ? *list : nullptr)) {
            if (!ListsHoldFiniteNumbers(node, {typeId}, check))
                return false;
            continue;
        }
        const bool finite = std::all_of(row, row + table.LoadCaseCount(), [](const NodeLoadCaseResult& result) {
            return std::all_of(result.values, result.values + result.valueCount,
                               [](float value) { return std::isfinite(value); });
        });
        if (!finite)
            return false;
    }
    return true;
}

// The terms of a station whose table row holds the load case of every
// term: each term's record and values from the row at its column, the rest
// as the terms hold it. False when the row lacks a record.
bool TakeRowTerms(std::vector<CQvCombinationTerm>& terms, CTLastSnittRec* const* row,
                  const std::vector<size_t>& columns, const float* values)
{
    for (size_t i = 0; i < terms.size(); ++i) {
        CQvCombinationTerm& term = terms[i];
        term.added = row[columns[i]];
        if (!term.added)
            return false;
        term.values = values ? values + columns[i] * LoadCaseResultTable::kValues : nullptr;
        term.valueCount = values ? static_cast<int>(LoadCaseResultTable::kValues) : 0;
    }
    return true;
}

} // namespace

struct CStatBjelkQvRec::StationResultCheck {
    // Each checks the station unless one before did not hold.
    void CheckLoadCases(CQvTverrElem* station)
    {
        holds = holds && ListsHoldFiniteNumbers(station, {ST_LIST_LOAD_CASE_SECTIONS}, numbers);
    }
    // The same for a station whose row of the table holds all its load-case
    // results with their values (the records' only numbers).
    void CheckLoadCases(CQvTverrElem* station, const LoadCaseResultTable& found, size_t row)
    {
        CQvRecordList** list = station->GetChildList(ST_LIST_LOAD_CASE_SECTIONS);
        const size_t count = list && *list ? static_cast<size_t>((*list)->GetCount()) : 0;
        const float* values = found.ValuesOf(row);
        if (!values || !found.RowHoldsAll(row, count)) {
            CheckLoadCases(station);
            return;
        }
        holds = holds && std::all_of(values, values + count * LoadCaseResultTable::kValues,
                                     [](float value) { return std::isfinite(value); });
    }
    void CheckCombinations(CQvTverrElem* station)
    {
        holds = holds &&
                ListsHoldFiniteNumbers(station, {ST_LIST_COMBINATION_SECTIONS, ST_LIST_SECTION_ENVELOPES}, numbers);
    }
    // The same for the station of row number row, from the row where it
    // holds every record of those lists.
    void CheckCombinations(const StationResultTable& stations, size_t row)
    {
        if (!stations.RowHoldsAllOf(row)) {
            CheckCombinations(stations.StationAt(row));
            return;
        }
        const std::span<CQvRecord* const> records = stations.RowAt(row);
        holds = holds && std::all_of(records.begin(), records.end(),
                                     [this](const CQvRecord* record) { return numbers.Holds(*record); });
    }

    FiniteNumberCheck numbers;
    bool holds = true;
};

struct CStatBjelkQvRec::CombinationTerms {
    struct Term {
        CEnkKombQvRec* entry;
        CLastQvRec* loadCase;
        CKombQvRec* generated;
        LinkTarget generatedTarget;
        CQvEntryFactors factors;
    };
    CKombQvRec* combination = nullptr;
    std::vector<Term> terms;
    // The load case of each term, none for a generated combination's.
    std::vector<LinkTarget> loadCases;
    // Where each term's load case stands in the table's rows, as far as
    // the terms have one in turn.
    std::vector<size_t> columns;
    // Whether every term's load case has a column: a station's results, and
    // their values where the table keeps them, then come from its row.
    bool Tabled() const { return columns.size() == terms.size(); }
};

size_t CStatBjelkQvRec::StationBlockRows() const
{
    // A station's records of two combinations and two envelopes, with its
    // row of 30 load cases' values, take about 1.5 KB: 192 stations stay
    // well inside a second-level cache of 512 KB.
    return 192;
}

int CStatBjelkQvRec::AssembleNodeMatrix(CQvTridiagonalSystem& nodes, int& spanCount)
{
    int result = 1;
    int j = 0;
    for (CStavQvElem* span : SpanRecords()) {
        // A span whose stiffness cannot be computed has shown why (or the
        // input check has); its former stiffness is no result.
        if (!span->UpdateStiffness(1)) {
            result = 0;
            continue;
        }
        if (!BothEndsHeld(span->GetEndCodes()))
            continue;
        if (const CQvMatrise* k = span->GetRotationalStiffness())
            nodes.AddBlock(j, *k);
        ++j;
    }
    spanCount = j;
    j = 0;
    for (CKnuteQvElem* node : NodeRecords()) {
        const int type = node->GetSupportType();
        if (type == ST_CANTILEVER_END)
            continue;
        if (j < nodes.GetSize()) {
            if (auto* support = dynamic_cast<CKnuteOpplKBElem*>(node))
                nodes.AddToDiagonal(j, support->GetSpringValue());
            if (type == ST_FIXED)
                nodes.Hold(j);
        }
        ++j;
    }
    return result;
}

int CStatBjelkQvRec::SolveStiffness()
{
    if (m_generatedCombinations)
        m_generatedCombinations->RemoveAll();
    const HeldEndCodes endCodes(SpanRecords());
    // The tables are emptied when the run ends; the table of stations takes
    // the rows of the stations kept while they are made.
    const EmptiedAtEnd emptied(m_stationResults, m_nodeResults);
    GenerateAllSections();
    const std::vector<CLastQvRec*> loadCases = RecordsOf<CLastQvRec>(m_loadCases);
    const std::vector<CKombQvRec*> combinations = RecordsOf<CKombQvRec>(m_combinations);
    // The stations stay from here on: their records are found once for the
    // walks below (ResetCombination's too).
    m_stationResults.Build(SpanRecords(), combinations);
    const StationResultTable& stations = m_stationResults;
    for (CLastQvRec* loadCase : loadCases) {
        ResetLoadCaseEndForces(loadCase);
        for (CKnuteQvElem* node : NodeRecords())
            ResetNodeLoadCase(node, loadCase);
    }
    for (CKombQvRec* combination : combinations)
        ResetCombination(combination, -1);

    const int n = CountUnknowns(NodeRecords());
    CQvTridiagonalSystem nodes(n);
    int spanCount = 0;
    int result = AssembleNodeMatrix(nodes, spanCount);
    if (result) {
        if (const int code = nodes.Factor()) {
            ReportInversionError(code);
            result = 0;
        }
    }

    // The load cases solved in turn, then their section forces together
    // (the records of a load case not solved start again from 0).
    size_t solved = 0;
    {
        const OnFailure forget([this] { m_keptCaseResults.Clear(); });
        m_bSectionsBySpan = true;
        const ScopeExit solvedAll([this] { m_bSectionsBySpan = false; });
        for (CLastQvRec* loadCase : loadCases) {
            loadCase->PutRecordPtr(nullptr, LCF_GENERATED);
            loadCase->PutRecordPtr(nullptr, LCF_SOURCE);
            if (result)
                result = SolveLoadCase(loadCase, spanCount, n, nodes);
            if (result)
                ++solved;
        }
    }
    LoadCaseResultTable& found = m_caseResultTable;
    ComputeSectionsBySpan(loadCases, solved, found, stations);
    bool sectionsChanged = false;
    for (size_t c = 0; c < solved && c < loadCases.size(); ++c)
        sectionsChanged = OnLoadCaseSectionsComputed(loadCases[c]) || sectionsChanged;
    if (sectionsChanged)
        found.ReadValues();
    // Nothing after the last combination changes the stations' load-case
    // results, nothing after the last gather their other results: those
    // walks check them on their way (the checks count only when the run
    // gets that far).
    StationResultCheck stationResults;
    const CKombQvRec* lastCalculated =
        LastOf(combinations, [](const CKombQvRec* combination) { return combination->IsCalculated(); });
    const CKombQvRec* lastGathered =
        LastOf(combinations, [](const CKombQvRec* combination) { return EnvelopeOfKind(combination->GetKind()) >= 0; });
    // The nodes' load-case results stay as they are from here on: the
    // combinations and the check of finite results take them from the table.
    if (lastCalculated)
        m_nodeResults.Build(NodeRecords(), loadCases);
    // The combinations, the envelopes and the span forces are taken block by
    // block of spans, each walk over a block's stations while the records of
    // the walk before are at hand. A span-wise entry is evaluated over the
    // whole beam, its generated combination gone before the next
    // combination's: a run with one takes all the stations as one block.
    const std::vector<StationBlock> blocks = HasSpanwiseEntry(combinations)
                                                 ? std::vector<StationBlock>{stations.Whole()}
                                                 : stations.Blocks(StationBlockRows());
    std::vector<CombinationTerms> terms(combinations.size());
    std::vector<char> stopped(combinations.size(), 0);
    for (const StationBlock& block : blocks) {
        const bool first = &block == &blocks.front();
        for (size_t c = 0; c < combinations.size(); ++c) {
            CKombQvRec* combination = combinations[c];
            if (!combination->IsCalculated() || stopped[c])
                continue;
            if (first) {
                if (result)
                    result = SolveSpanwiseEntries(combination, spanCount, n, nodes);
                terms[c] = TermsOfCombination(combination, found);
            }
            StationResultCheck* check = combination == lastCalculated ? &stationResults : nullptr;
            if (!EvaluateCombinationAtStations(terms[c], found, stations, block, check) ||
                (first && !EvaluateCombinationAtNodes(terms[c]))) {
                stopped[c] = 1;
                result = 0;
            }
            if (first)
                RemoveGeneratedCombinations();
        }
        for (const int envelope : {ST_ENVELOPE_ULS, ST_ENVELOPE_SLS})
            ResetStationResults(stations.ColumnOf(nullptr, envelope), block);
        for (CKombQvRec* combination : combinations) {
            const int envelope = EnvelopeOfKind(combination->GetKind());
            if (envelope >= 0 && result)
                result = GatherEnvelopeAtStations(combination, envelope, stations, block,
                                                  combination == lastGathered ? &stationResults : nullptr);
        }
        if (!BuildSpanForces(stations, block, combinations))
            result = 0;
    }
    found.Clear();
    for (CKnuteQvElem* node : NodeRecords()) {
        node->ResetCombination(nullptr, ST_ENVELOPE_ULS);
        node->ResetCombination(nullptr, ST_ENVELOPE_SLS);
    }
    for (CKombQvRec* combination : combinations) {
        const int envelope = EnvelopeOfKind(combination->GetKind());
        if (envelope >= 0 && result)
            result = GatherEnvelopeAtNodes(combination, envelope);
    }
    // Values the input check lets through stay far from the range of the
    // numbers; a result beyond it means the model could not be solved.
    if (result && !(StationResultsHold(stationResults, lastCalculated != nullptr, lastGathered != nullptr, stations) &&
                    HoldFiniteResults({}, {ST_LIST_SPAN_FORCES},
                                      {ST_LIST_LOAD_CASE_SUPPORTS, ST_LIST_COMBINATION_SUPPORTS,
                                       ST_LIST_LOAD_CASE_ROTATIONS, ST_LIST_COMBINATION_ROTATIONS,
                                       ST_LIST_SUPPORT_ENVELOPES, ST_LIST_ROTATION_ENVELOPES}))) {
        ReportInversionError(QV_INVERT_CANCELLATION);
        result = 0;
    }
    return result;
}

bool CStatBjelkQvRec::StationResultsHold(StationResultCheck& check, bool loadCasesChecked, bool combinationsChecked,
                                         const StationResultTable& stations) const
{
    if (loadCasesChecked && combinationsChecked)
        return check.holds;
    for (size_t row = 0; row < stations.StationCount(); ++row) {
        CQvTverrElem* station = stations.StationAt(row);
        if (!loadCasesChecked)
            check.CheckLoadCases(station);
        if (!combinationsChecked)
            check.CheckCombinations(stations, row);
    }
    return check.holds;
}

bool CStatBjelkQvRec::HoldFiniteResults(std::initializer_list<int> stationLists, std::initializer_list<int> spanLists,
                                        std::initializer_list<int> nodeLists) const
{
    FiniteNumberCheck check;
    for (CStavQvElem* span : SpanRecords()) {
        if (!ListsHoldFiniteNumbers(span, spanLists, check))
            return false;
        if (stationLists.size() == 0)
            continue;
        for (CQvTverrElem* station : RecordsOf<CQvTverrElem>(span->GetStations())) {
            if (!ListsHoldFiniteNumbers(station, stationLists, check))
                return false;
        }
    }
    const std::vector<CKnuteQvElem*> nodes = NodeRecords();
    for (size_t n = 0; n < nodes.size(); ++n) {
        if (!NodeListsHoldFiniteNumbers(nodes[n], n, nodeLists, m_nodeResults, check))
            return false;
    }
    return true;
}

void CStatBjelkQvRec::GenerateAllSections()
{
    // Each span asks every load case for its point and moment loads; the
    // load cases keep them by span meanwhile.
    const std::vector<CLastKBRec*> loadCases = RecordsOf<CLastKBRec>(m_loadCases);
    for (CLastKBRec* loadCase : loadCases)
        loadCase->IndexConcentratedLoads();
    m_keptCaseResults.Clear();
    m_stationResults.Clear();
    const KeptResultsScope keeping(m_keptCaseResults, &m_stationResults);
    const OnFailure forgetResults([this] { m_keptCaseResults.Clear(); });
    const ScopeExit forgetLoads([&] {
        for (CLastKBRec* loadCase : loadCases)
            loadCase->ForgetConcentratedLoads();
    });
    for (CStavQvElem* span : SpanRecords())
        span->GenerateSections(0.0f);
}

int CStatBjelkQvRec::SolveLoadCase(CLastQvRec* loadCase, int, int dofCount, const CQvTridiagonalSystem& nodes)
{
    if (!loadCase)
        return 0;
    std::vector<double> R(static_cast<size_t>(dofCount > 0 ? dofCount : 0), 0.0);
    loadCase->ComputeEndForces();
    const std::vector<CStavQvElem*> spans = SpanRecords();
    const std::vector<CKnuteQvElem*> nodeRecords = NodeRecords();
    // Each span's end forces, found once for both walks below.
    const LinkTarget target = LinkTargetOf(loadCase);
    std::vector<SpanEndForceMatrix> endForces;
    endForces.reserve(spans.size());
    for (CStavQvElem* span : spans)
        endForces.push_back(EndForcesOf(span, target));

    // The fixed-end moments at the unknowns.
    int j = 0;
    for (const SpanEndForceMatrix& span : endForces) {
        const int codes = span.codes;
        const CQvMatrise* F = span.matrix;
        if (BothEndsHeld(codes)) {
            if (F) {
                AddAt(R, j, F->At(0, 0));
                AddAt(R, j + 1, F->At(1, 0));
            }
            ++j;
        } else if (F && LeftEndCode(codes) == 0) {
            AddAt(R, j, F->At(1, 0));
        } else if (F) {
            AddAt(R, j, F->At(0, 0));
        }
    }
    j = 0;
    for (CKnuteQvElem* node : nodeRecords) {
        const int type = node->GetSupportType();
        if (type == ST_CANTILEVER_END)
            continue;
        if (type == ST_FIXED && j < dofCount)
            R[j] = 0.0;
        ++j;
    }

    const std::vector<double> D = nodes.Solve(R);
    if (!AllFinite(D)) {
        ReportInversionError(QV_INVERT_CANCELLATION);
        return 0;
    }

    // The rotations, in single precision.
    j = 0;
    for (CKnuteQvElem* node : nodeRecords) {
        if (node->GetSupportType() == ST_CANTILEVER_END)
            continue;
        if (CQvRecord* record = node->GetLoadCaseRecord(loadCase))
            record->PutFloat(static_cast<float>(At(D, j)), 1);
        ++j;
    }

    // The end forces: the fixed-end forces less the span's stiffness times
    // its end rotations, and the shear that balances the two end moments.
    j = 0;
    for (size_t s = 0; s < spans.size(); ++s) {
        const float length = endForces[s].length;
        CQvMatrise* F = endForces[s].matrix;
        if (!BothEndsHeld(endForces[s].codes))
            continue; // a span with a free end keeps its cantilever forces
        const CQvMatrise* k = spans[s]->GetRotationalStiffness();
        if (F && k && length > 0.0f) {
            const double d0 = At(D, j);
            const double d1 = At(D, j + 1);
            const double b0 = k->At(0, 0) * d0 + k->At(0, 1) * d1;
            const double b1 = k->At(1, 0) * d0 + k->At(1, 1) * d1;
            const double v = (b0 + b1) / length;
            F->At(0, 0) -= b0;
            F->At(1, 0) -= b1;
            F->At(0, 1) -= v;
            F->At(0, 2) = F->At(0, 1);
            F->At(1, 1) += v;
            F->At(1, 2) = -F->At(1, 1);
        }
        ++j;
    }

    if (!m_bSectionsBySpan)
        loadCase->ComputeSections();
    // A load case of the statics takes the end forces found above.
    if (auto* statics = dynamic_cast<CLastKBRec*>(loadCase)) {
        std::vector<const CQvMatrise*> matrices;
        matrices.reserve(endForces.size());
        for (const SpanEndForceMatrix& span : endForces)
            matrices.push_back(span.matrix);
        statics->AddEndForcesToNodes(spans, matrices);
    } else {
        loadCase->AddBarEndForcesToNodes();
    }
    return 1;
}

void CStatBjelkQvRec::ComputeSectionsBySpan(const std::vector<CLastQvRec*>& loadCases, size_t solvedCount,
                                            LoadCaseResultTable& found, const StationResultTable& stations)
{
    found.Clear();
    found.loadCases.assign(loadCases.begin(), loadCases.end());
    const std::vector<CStavQvElem*>& spans = stations.Spans();
    std::unordered_map<const CQvRecord*, size_t> spanIndex;
    for (size_t s = 0; s < spans.size(); ++s)
        spanIndex.emplace(spans[s], s);

    found.stations.reserve(stations.StationCount());
    found.results.reserve(stations.StationCount() * loadCases.size());
    // The rows kept are of the same load cases (every record of the list
    // a load case, each at its index) or not taken.
    const bool keptUsable = std::equal(loadCases.begin(), loadCases.end(), m_keptCaseResults.loadCases.begin(),
                                       m_keptCaseResults.loadCases.end());
    LoadCaseResultRows kept(m_keptCaseResults);

    const ScopeExit forget([&] {
        for (size_t c = 0; c < solvedCount && c < loadCases.size(); ++c)
            loadCases[c]->ForgetLoadParts();
        m_keptCaseResults.Clear();
    });
    // The load parts of the solved load cases by span, each span's by
    // load case, each load case's in its own order.
    std::vector<LinkTarget> targets;
    std::vector<std::pair<size_t, BarLoadPart>> parts;
    for (size_t c = 0; c < loadCases.size(); ++c) {
        targets.push_back(LinkTargetOf(loadCases[c]));
        if (c >= solvedCount)
            continue;
        for (CEnkLastQvRec* load : loadCases[c]->CollectLoadParts()) {
            const auto at = spanIndex.find(load->GetSpan());
            if (at != spanIndex.end())
                parts.push_back({at->second, {c, load}});
        }
    }
    std::stable_sort(parts.begin(), parts.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<BarLoadPart> sorted;
    sorted.reserve(parts.size());
    for (const auto& part : parts)
        sorted.push_back(part.second);

    size_t begin = 0;
    for (size_t s = 0; s < spans.size(); ++s) {
        size_t end = begin;
        while (end < parts.size() && parts[end].first == s)
            ++end;
        spans[s]->ComputeLoadCaseSections(stations.StationsOfSpan(s), targets, solvedCount,
                                          std::span<const BarLoadPart>(sorted.data() + begin, end - begin),
                                          &found, keptUsable ? &kept : nullptr);
        begin = end;
    }
}

int CStatBjelkQvRec::SolveSpanwiseEntries(CKombQvRec* combination, int spanCount, int dofCount,
                                          const CQvTridiagonalSystem& nodes)
{
    for (CEnkKombQvRec* entry : RecordsOf<CEnkKombQvRec>(combination->GetEntries())) {
        float factor = 0.0f;
        int criterion = 0;
        CLastQvRec* loadCase = entry->GetTerm(factor, criterion);
        if (criterion == EK_VARIABLE_SPANWISE && !SolveSpanwiseEntry(loadCase, spanCount, dofCount, entry, nodes))
            return 0;
    }
    return 1;
}

int CStatBjelkQvRec::SolveSpanwiseEntry(CLastQvRec* loadCase, int spanCount, int dofCount, CEnkKombQvRec* entry,
                                        const CQvTridiagonalSystem& nodes)
{
    if (!loadCase || !entry || !m_generatedCombinations || !m_temporaryLoadCases)
        return 0;
    // Another entry of the combination has used the load case already.
    if (loadCase->GetRecordPtr(LCF_GENERATED))
        return 1;
    const POSITION at = m_generatedCombinations->AddTail(nullptr);
    auto* generated = at ? dynamic_cast<CKombQvRec*>(m_generatedCombinations->GetRecordAt(at)) : nullptr;
    if (!generated || !generated->GetEntries())
        return 0;
    loadCase->PutRecordPtr(generated, LCF_GENERATED);
    generated->PutInt(KB_KIND_SPANWISE, KB_KIND);

    constexpr int kCopiedValues[] = {EK_MAX_FACTOR, EK_MIN_FACTOR, EK_PSI, EK_LONG_TERM, EK_CRACK_LOAD};
    float values[5] = {};
    for (int i = 0; i < 5; ++i)
        values[i] = entry->GetFloat(kCopiedValues[i]);
    m_temporaryLoadCases->RemoveAll();

    // One temporary load case per span with the loads on that span, each an
    // entry "Variabel total" of the generated combination.
    std::vector<CLastQvRec*> parts;
    const std::vector<CKnuteQvElem*> nodeRecords = NodeRecords();
    for (CStavQvElem* span : SpanRecords()) {
        const POSITION pos = m_temporaryLoadCases->AddTail(nullptr);
        auto* part = pos ? dynamic_cast<CLastQvRec*>(m_temporaryLoadCases->GetRecordAt(pos)) : nullptr;
        if (!part)
            return 0;
        loadCase->CopyLoadsOnSpan(span, part);
        CQvRecordList* entries = generated->GetEntries();
        const POSITION entryAt = entries->AddTail(nullptr);
        if (CQvRecord* term = entryAt ? entries->GetRecordAt(entryAt) : nullptr) {
            term->PutRecordPtr(part, EK_LOAD_CASE);
            term->PutInt(EK_VARIABLE_TOTAL, EK_CRITERION);
            for (int i = 0; i < 5; ++i)
                term->PutFloat(values[i], kCopiedValues[i]);
        }
        for (CKnuteQvElem* node : nodeRecords)
            ResetNodeLoadCase(node, part);
        parts.push_back(part);
    }
    for (CKnuteQvElem* node : nodeRecords)
        node->ResetCombination(generated, -1);

    int result = 1;
    for (CLastQvRec* part : parts) {
        if (!result)
            break;
        result = SolveLoadCase(part, spanCount, dofCount, nodes);
    }
    if (!generated->Evaluate(0))
        result = 0;
    m_temporaryLoadCases->RemoveAll();
    return result;
}

CStatBjelkQvRec::CombinationTerms CStatBjelkQvRec::TermsOfCombination(CKombQvRec* combination,
                                                                      const LoadCaseResultTable& found)
{
    CombinationTerms combinationTerms;
    combinationTerms.combination = combination;
    for (CEnkKombQvRec* entry : RecordsOf<CEnkKombQvRec>(combination->GetEntries())) {
        float factor = 0.0f;
        int criterion = 0;
        CLastQvRec* loadCase = entry->GetTerm(factor, criterion);
        auto* generated = loadCase ? dynamic_cast<CKombQvRec*>(loadCase->GetGeneratedCombination(criterion)) : nullptr;
        combinationTerms.terms.push_back({entry, loadCase, generated, LinkTargetOf(generated),
                                          EntryFactorsOf(*entry, combination->GetKind())});
        combinationTerms.loadCases.push_back(generated ? LinkTarget{} : LinkTargetOf(loadCase));
    }
    for (const CombinationTerms::Term& term : combinationTerms.terms) {
        const auto at = std::find(found.loadCases.begin(), found.loadCases.end(), term.loadCase);
        if (term.generated || !term.loadCase || at == found.loadCases.end())
            break;
        combinationTerms.columns.push_back(static_cast<size_t>(at - found.loadCases.begin()));
    }
    return combinationTerms;
}

int CStatBjelkQvRec::EvaluateCombinationAtStations(const CombinationTerms& combinationTerms,
                                                   const LoadCaseResultTable& found, const StationResultTable& stations,
                                                   const StationBlock& block, StationResultCheck* check)
{
    CKombQvRec* combination = combinationTerms.combination;
    const std::vector<CombinationTerms::Term>& terms = combinationTerms.terms;
    const std::vector<size_t>& columns = combinationTerms.columns;
    const bool tabled = combinationTerms.Tabled();
    // Those terms differ from station to station in their records and
    // values alone.
    std::vector<CQvCombinationTerm> rowTerms;
    if (tabled) {
        for (const CombinationTerms::Term& term : terms)
            rowTerms.push_back({nullptr, term.entry, false, nullptr, &term.factors, 0});
    }

    // A station's record starts again and adds its terms in one call, so
    // that it keeps its values at hand and stores them once. The table of
    // load-case results has a row for each station, in the same order.
    const size_t column = stations.ColumnOf(combination, -1);
    std::vector<CTLastSnittRec*> caseResults;
    std::vector<CQvCombinationTerm> added;
    for (size_t row = block.firstRow; row < block.endRow; ++row) {
        CQvTverrElem* station = stations.StationAt(row);
        auto* result = RecordCast<CQvCombinationResult>(stations.RecordAt(row, column, combination, -1));
        if (column != StationResultTable::kNoColumn && row + 1 < block.endRow)
            PrefetchForRead(stations.RecordAt(row + 1, column), sizeof(CTKombKBSnittRec));
        CTLastSnittRec* const* tableRow = tabled ? found.RowOf(row, station) : nullptr;
        const float* rowValues = tableRow ? found.ValuesOf(row) : nullptr;
        if (result && tableRow && TakeRowTerms(rowTerms, tableRow, columns, rowValues)) {
            if (!result->ResetAndAddTerms(rowTerms, 0))
                return 0;
            if (check)
                check->CheckLoadCases(station, found, row);
            continue;
        }
        if (tableRow) {
            caseResults.resize(terms.size());
            for (size_t i = 0; i < terms.size(); ++i)
                caseResults[i] = tableRow[columns[i]];
        } else {
            station->FindLoadCaseResults(combinationTerms.loadCases, caseResults);
        }
        added.clear();
        bool complete = true;
        for (size_t i = 0; i < terms.size() && complete; ++i) {
            const CombinationTerms::Term& term = terms[i];
            CQvRecord* record = term.generated ? station->FindCombinationResult(term.generatedTarget) : caseResults[i];
            complete = result && record;
            if (complete)
                added.push_back({record, term.entry, term.generated != nullptr,
                                 rowValues ? rowValues + columns[i] * LoadCaseResultTable::kValues : nullptr,
                                 &term.factors, rowValues ? static_cast<int>(LoadCaseResultTable::kValues) : 0});
        }
        if (result && !result->ResetAndAddTerms(added, 0))
            return 0;
        if (!complete)
            return 0;
        if (check && tableRow)
            check->CheckLoadCases(station, found, row);
        else if (check)
            check->CheckLoadCases(station);
    }
    return 1;
}

int CStatBjelkQvRec::EvaluateCombinationAtNodes(const CombinationTerms& combinationTerms)
{
    CKombQvRec* combination = combinationTerms.combination;
    std::vector<CKnuteQvElem::CombinationTerm> nodeTerms;
    for (const CombinationTerms::Term& term : combinationTerms.terms)
        nodeTerms.push_back({term.entry, LinkTargetOf(term.loadCase), term.generatedTarget, &term.factors,
                             term.generated ? NodeResultTable::kNoColumn : m_nodeResults.ColumnOf(term.loadCase)});
    const LinkTarget combinationTarget = LinkTargetOf(combination);
    const std::vector<CKnuteQvElem*> nodes = NodeRecords();
    for (size_t n = 0; n < nodes.size(); ++n) {
        nodes[n]->ResetCombination(combination, -1);
        if (!nodes[n]->AddCombinationTerms(combinationTarget, nodeTerms, &m_nodeResults, n))
            return 0;
    }
    return 1;
}

void CStatBjelkQvRec::RemoveGeneratedCombinations()
{
    for (CLastQvRec* loadCase : RecordsOf<CLastQvRec>(m_loadCases)) {
        CQvRecord* generated = loadCase->GetRecordPtr(LCF_GENERATED);
        if (!generated)
            continue;
        loadCase->PutRecordPtr(nullptr, LCF_GENERATED);
        const int index = m_generatedCombinations ? m_generatedCombinations->IndexOf(generated) : -1;
        if (index >= 0)
            m_generatedCombinations->RemoveAtIndex(index);
    }
}

int CStatBjelkQvRec::GatherEnvelopeAtStations(CKombQvRec* combination, int index, const StationResultTable& stations,
                                              const StationBlock& block, StationResultCheck* check)
{
    const size_t envelopeColumn = stations.ColumnOf(nullptr, index);
    const size_t gatheredColumn = stations.ColumnOf(combination, -1);
    for (size_t row = block.firstRow; row < block.endRow; ++row) {
        auto* envelope = RecordCast<CQvEnvelopeResult>(stations.RecordAt(row, envelopeColumn, nullptr, index));
        CQvRecord* gathered = stations.RecordAt(row, gatheredColumn, combination, -1);
        if (!envelope || !gathered || !envelope->GatherEnvelope(gathered))
            return 0;
        if (check)
            check->CheckCombinations(stations, row);
    }
    return 1;
}

int CStatBjelkQvRec::GatherEnvelopeAtNodes(CKombQvRec* combination, int index)
{
    for (CKnuteQvElem* node : NodeRecords()) {
        if (!node->GatherEnvelope(index, combination))
            return 0;
    }
    return 1;
}

int CStatBjelkQvRec::BuildSpanForces(const StationResultTable& stations, const StationBlock& block,
                                     const std::vector<CKombQvRec*>& combinations)
{
    int result = 1;
    // The span's records of the combination (index -1) or envelope number
    // index, from the table where it has them.
    const auto evaluate = [&](size_t span, CKombQvRec* combination, int index) {
        const size_t column = stations.ColumnOf(combination, index);
        CStavQvElem* bar = stations.SpanAt(span);
        return column != StationResultTable::kNoColumn
                   ? bar->EvaluateCombination(combination, index, stations.ColumnOfSpan(span, column))
                   : bar->EvaluateCombination(combination, index);
    };
    for (size_t span = block.firstSpan; span < block.endSpan; ++span) {
        for (const int envelope : {ST_ENVELOPE_ULS, ST_ENVELOPE_SLS}) {
            if (!evaluate(span, nullptr, envelope))
                result = 0;
        }
        for (CKombQvRec* combination : combinations) {
            if (!evaluate(span, combination, -1))
                result = 0;
        }
    }
    return result;
}

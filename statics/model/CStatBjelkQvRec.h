// The run record of the continuous-beam statics: the root record of a
// beam-statics document and the base of the beam design program's root
// record. It owns the lists of the beam model (materials, section
// geometries, spans, nodes with their supports, column geometries, load
// cases and combinations, and the two lists the solver fills while it runs),
// makes their lists, records and administrators by record-type id, tells
// every span and node of model-wide changes, and keeps the chain of spans
// and nodes consistent when spans and nodes are added and removed.
#pragma once

#include "statics/model/CTekKjoringRec.h"
#include "statics/model/LoadCaseResultTable.h"
#include "statics/model/NodeResultTable.h"
#include "statics/model/StationResultTable.h"

#include <initializer_list>
#include <utility>
#include <vector>

class CKnuteOpplKBElem;
class CKnuteQvElem;
class CLasterKBList;
class CQvDrawing;
class CQvTridiagonalSystem;
class CStaBjeUtsRec;
class CStavKBList;
class CStavQvElem;
class CTGeomQvRec;
class CTverrGeomKBList;

// Field ids (besides those of the page layout).
enum StatBjelkField : int {
    RB_MODEL_KIND = 14,         // int, selects the record's kind: 0 statics, 1 concrete beam, 2 concrete slab
    RB_RELIABILITY_CLASS = 15   // int, NS 3490, 1 to 4 (files from data version 617)
};

class CStatBjelkQvRec : public CTekKjoringRec {
    DECLARE_DYNCREATE(CStatBjelkQvRec)
    DECLARE_FIELD_MAP()
public:
    CStatBjelkQvRec() = default;

    // The record itself when it is a beam run record, else null.
    static CStatBjelkQvRec* AsStatBjelkRec(CQvRecord* record);

    int GetModelKind() const { return m_modelKind; }
    CQvRecordList* GetCalcOptionsList() const { return m_calcOptions; }
    CQvRecordList* GetPrintOptionsList() const { return m_printOptions; }
    CQvRecordList* GetMaterials() const { return m_materials; }
    CTverrGeomKBList* GetSectionGeometries() const;
    CStavKBList* GetSpans() const;
    CQvRecordList* GetNodes() const { return m_nodes; }
    CQvRecordList* GetColumns() const { return m_columns; }
    CQvRecordList* GetLoadCases() const { return m_loadCases; }
    CLasterKBList* GetLoadCaseList() const;
    CQvRecordList* GetCombinations() const { return m_combinations; }
    CQvRecordList* GetTemporaryLoadCases() const { return m_temporaryLoadCases; }
    CQvRecordList* GetGeneratedCombinations() const { return m_generatedCombinations; }
    // The print contents (first record of list 1212), null without one.
    CStaBjeUtsRec* GetPrintOptions() const;
    // The first material, null in an empty list.
    CQvRecord* GetFirstMaterial() const;

    // Prepares the record for a model kind: field 14, one calculation and one
    // print-options record, one material, and a first node when there is
    // none.
    virtual void ResetForKind(int kind);
    virtual int UsesConcreteSections() { return 0; }
    // Whether the model is a concrete model (the combination entries then
    // show their serviceability values); never in the statics.
    virtual int IsConcreteModel() { return 0; }
    virtual int HasCrackCombinations() { return 0; }
    virtual int GetSpanSectionKind(int spanIndex) { (void)spanIndex; return 0; }
    // The places of the run record in the project tree: 0 the tree's root,
    // 1 the loads, 2 to 4 the results and their extremes.
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;
    // The clipboard formats a new place of the section-geometry list (112)
    // or of the column list (1235) offers: the whole list and one record.
    virtual void AddListFormats(CQvChangeView* view, int listType);
    // The section kinds the tables offer, each with the id of its text: the
    // general section of the statics here.
    virtual std::vector<std::pair<int, UINT>> GetSectionKindChoices() const;
    // The run-time class name of the table of a combination's displacements.
    virtual LPCSTR GetDisplacementViewName() const { return "CForskyFeltKBAlfaView"; }
    // Whether results beyond those of the combinations exist; none here.
    virtual int HasExtraResults() const { return 0; }
    // Whether the model is designed beyond its statics; not here.
    virtual int HasDesignModel() const { return 0; }
    // The error box of a failed inversion: 1860 for a zero pivot, 1861
    // otherwise.
    virtual void ReportInversionError(int code);
    int HasUlsCombinations() const;
    int HasSlsCombinations() const;

    // The statics solution: for every load case the rotations of the
    // supported nodes by the stiffness method, the end forces of every span,
    // the section forces at every station, the support forces and the node
    // rotations; then every combination and the two envelopes (0 over the
    // ultimate, 1 over the serviceability combinations) and the span forces.
    // 1 when every step succeeded; a failed step shows its message and the
    // steps that depend on it are skipped.
    int SolveStiffness();
    // One load case against the eliminated node matrix: the rotations, the
    // end forces, the section forces and the support forces; 1. The span
    // count is passed along and not used. While SolveStiffness solves the
    // model's load cases, their section forces are left to it: it computes
    // them for all load cases together, station by station.
    virtual int SolveLoadCase(CLastQvRec* loadCase, int spanCount, int dofCount, const CQvTridiagonalSystem& nodes);
    // A combination entry "Variabel feltvis": the load case's loads span by
    // span, each as a temporary load case, gathered in a generated
    // combination that takes each span's load where it is unfavourable; 1
    // when all were solved.
    int SolveSpanwiseEntry(CLastQvRec* loadCase, int spanCount, int dofCount, CEnkKombQvRec* entry,
                           const CQvTridiagonalSystem& nodes);
    // Every such entry of the combination in turn; 0 at the first that
    // failed.
    int SolveSpanwiseEntries(CKombQvRec* combination, int spanCount, int dofCount, const CQvTridiagonalSystem& nodes);
    // The displacements of every span for every serviceability combination
    // (kinds 1 and 8), from the section forces the statics left: the
    // curvature integration of every span, the free-end correction of the
    // first and the last span, then every span's displacement records and
    // the stations' envelopes. The calculation run calls it after the
    // statics. 1 when every step succeeded; a failed span ends its step. No
    // serviceability combination counts as a failure.
    virtual int ComputeDisplacements();
    // The input checks before a run by groups (code 0 every group, 2 every
    // group without showing, else the groups of the code; index: the one
    // geometry, load case or combination of codes 20, 32 and 38). With code
    // 0 every message found is shown in its own error box, and when none
    // was found every number of the calculation's input is checked against
    // its field (CheckCalcInput). 1 when no check found a fault.
    int CheckState(int code, int index);
    // What the statics reads: the options, the materials, the section and
    // column geometries, the spans, the supports, the load cases with their
    // loads and the combinations with their entries.
    void GetCalcInput(CQvCalcInput& input) const override;
    // The messages of the checks as CheckState finds them (not shown).
    std::vector<UINT> CollectStateMessages(int code, int index);

    // The self-weight loads: forwarded to the load-case list; 0 while a
    // record is converted to another kind.
    int UpdateSelfWeight();
    int UpdateSelfWeightForSection(CTGeomQvRec* geometry);
    int UpdateSelfWeightForSpan(CQvRecord* span);
    int SetSelfWeightOnSpan(CQvRecord* span, int add);

    // Removal guards of the lists.
    virtual int OnSectionGeometryRemoved(CTGeomQvRec* geometry);
    virtual int RemoveLoadsOnSpan(CQvRecord* span);
    virtual int OnColumnRemoved(CQvRecord* column);

    // The standard section: the first geometry marked so, else the first
    // geometry, else null.
    CTGeomQvRec* FindStandardSection() const;
    void ClearOtherStandardSections(CTGeomQvRec* geometry);
    // The span at the index takes the standard section; the views hear of it.
    void ApplyStandardSection(int index);
    // The section at the start of the span at the index draws its symbol
    // with the same arguments; nothing without span or section.
    void ApplyToBarStartSection(int spanIndex, CQvDrawing* surface, float x, float y, float size, float scaledSize);

    // The chain of spans and nodes: span i runs from node i to node i + 1,
    // and node i's span to the right is span i. Each answers 0 without doing
    // anything while an operation of its kind runs already.
    // The end node of the span and of every later span takes the position
    // that the span lengths give.
    int UpdateNodePositions(CStavQvElem* span, UINT flags);
    // After a span was put into the span list: a new node and the links.
    int LinkInsertedSpan(CStavQvElem* span, UINT flags);
    // After a node was put into the node list (not at its start): a new
    // span and the links.
    int LinkInsertedNode(CKnuteOpplKBElem* node, UINT flags);
    // A span that goes takes its end node with it.
    int UnlinkRemovedSpan(CStavQvElem* span, UINT flags);
    // A node that goes takes the span to its left with it.
    int UnlinkRemovedNode(CKnuteOpplKBElem* node, UINT flags);
    bool IsUpdatingNodePositions() const { return m_bUpdatingPositions; }
    bool IsConverting() const { return m_bConverting; }

    // Marks a record conversion for the life of the object.
    class ConversionScope {
    public:
        explicit ConversionScope(CStatBjelkQvRec* run);
        ~ConversionScope();
        ConversionScope(const ConversionScope&) = delete;
        ConversionScope& operator=(const ConversionScope&) = delete;

    private:
        CStatBjelkQvRec* m_pRun;
        bool m_bPrevious;
    };

    // Technical run record.
    void DefineChildFields(CQvDataExchange& dx, CQvRecord* record, int typeId) override;
    CQvRecordList* CreateList(int typeId) override;
    CAppAdministrator* CreateAdministrator(int typeId) override;
    CQvRecord* GetNextSpan(CQvRecord* span) override;
    void OnLoadCaseAdded(CLastQvRec* loadCase, int index) override;
    void OnLoadCaseRemoved(CLastQvRec* loadCase, int index) override;
    void OnAllLoadCasesRemoved() override;
    void OnCombinationAdded(CKombQvRec* combination, int index) override;
    void OnCombinationKindChanged(CKombQvRec* combination, int kind, int index) override;
    void OnCombinationRemoved(CKombQvRec* combination, int index) override;
    void OnAllCombinationsRemoved() override;
    void PrepareLoadCaseSections(CLastQvRec* loadCase) override;
    void ResetLoadCaseEndForces(CLastQvRec* loadCase) override;
    void ResetLoadCaseSections(CLastQvRec* loadCase) override;
    void ResetCombination(CKombQvRec* combination, int index) override;
    int AddCombinationToCombination(CKombQvRec* target, CKombQvRec* source, float factor, UINT flags) override;
    int AddLoadCaseToCombination(CKombQvRec* target, CLastQvRec* loadCase, int kind, float factor,
                                 UINT flags) override;
    int AddSpanwiseCombination(CKombQvRec* target, CKombQvRec* generated, CEnkKombQvRec* entry,
                               UINT flags) override;
    int AddLoadCaseEntry(CKombQvRec* target, CLastQvRec* loadCase, CEnkKombQvRec* entry, UINT flags) override;

    // A new model's fields take their defaults (the reliability class 3).
    void InitNewModel() override;

    // Record hooks.
    void DefineFields(CQvDataExchange& dx) override;
    void Initialize() override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;

protected:
    std::vector<CStavQvElem*> SpanRecords() const;
    // Every span rebuilds its stations, with those at the point and moment
    // loads of every load case; the load-case results of the stations kept
    // go into m_keptCaseResults, their rows of the combinations and the
    // envelopes are offered to m_stationResults.
    void GenerateAllSections();
    // The section forces of the load cases at every station of every span,
    // all load cases at a station before the next station (so that a
    // station's records are walked once, while they are at hand); the load
    // cases from number solvedCount on are only reset. The sums at a station
    // are taken in the same order as a load case alone takes them.
    // The stations' load-case results go into the table; those of the
    // stations GenerateAllSections kept are taken from its rows. The spans
    // and their stations are those of the table of stations.
    void ComputeSectionsBySpan(const std::vector<CLastQvRec*>& loadCases, size_t solvedCount,
                               LoadCaseResultTable& found, const StationResultTable& stations);
    // The stations a block of spans takes at least when SolveStiffness takes
    // the combinations, the envelopes and the span forces block by block:
    // as many as keep the records its walks pass in the second-level cache.
    virtual size_t StationBlockRows() const;
    // After the section forces of a load case that SolveStiffness solved
    // were computed station by station: whether it changed the load case's
    // results at the stations (the combinations then read their values
    // again). Nothing here.
    virtual bool OnLoadCaseSectionsComputed(CLastQvRec* loadCase)
    {
        (void)loadCase;
        return false;
    }
    // Whether the numbers of the results a run leaves at its stations (of
    // the load cases, the combinations and the envelopes) are finite, taken
    // station by station by the walks that pass the records last: the load
    // cases' by that of the last combination, the others by that of the
    // last envelope gathered.
    struct StationResultCheck;
    // Envelope record number index of the block's stations gathers the
    // combination; 1 when all succeeded. With a check, each station's
    // combination and envelope results are checked once its envelope has
    // gathered, while they are at hand.
    int GatherEnvelopeAtStations(CKombQvRec* combination, int index, const StationResultTable& stations,
                                 const StationBlock& block, StationResultCheck* check = nullptr);
    // The same for every node.
    int GatherEnvelopeAtNodes(CKombQvRec* combination, int index);
    // The check of the stations' results the walks did not make.
    bool StationResultsHold(StationResultCheck& check, bool loadCasesChecked, bool combinationsChecked,
                            const StationResultTable& stations) const;
    // The span-force records of the two envelopes and of every combination
    // (the run's, in their order) of the block's spans, from their stations
    // (those of the table); 1 when all succeeded.
    int BuildSpanForces(const StationResultTable& stations, const StationBlock& block,
                        const std::vector<CKombQvRec*>& combinations);
    // The node matrix: every span's stiffness and every node's spring, with
    // the number of spans that added theirs; 0 when a span has no stiffness.
    int AssembleNodeMatrix(CQvTridiagonalSystem& nodes, int& spanCount);
    // A combination's entries as its evaluation takes them: each entry's
    // load case, or the combination generated for its span-wise load case,
    // with the factors it adds with, and where the load cases stand in the
    // table of load-case results.
    struct CombinationTerms;
    static CombinationTerms TermsOfCombination(CKombQvRec* combination, const LoadCaseResultTable& found);
    // The combination from its entries, as CKombQvRec::Evaluate takes them,
    // but station by station over the block's stations: at each station the
    // combination's record is reset and takes the entries in their order,
    // so that the sums are those of the entries taken one by one over the
    // whole beam. 0 at the first record that could not take an entry. The
    // load-case results of a station come from the table where it has them,
    // the stations and their records of the combination from the table of
    // stations. With a check, each station's load-case results are checked
    // once its record took them.
    int EvaluateCombinationAtStations(const CombinationTerms& terms, const LoadCaseResultTable& found,
                                      const StationResultTable& stations, const StationBlock& block,
                                      StationResultCheck* check = nullptr);
    // The same at every node.
    int EvaluateCombinationAtNodes(const CombinationTerms& terms);
    // The records of the column of the table of stations start again at the
    // block's stations.
    void ResetStationResults(size_t column, const StationBlock& block);
    // The generated span-wise combinations go and the load cases forget
    // them.
    void RemoveGeneratedCombinations();
    std::vector<CKnuteQvElem*> NodeRecords() const;
    // Whether the records of the lists of these types that the stations,
    // the spans and the nodes own hold finite numbers only; a result that
    // is not is no result to show.
    bool HoldFiniteResults(std::initializer_list<int> stationLists, std::initializer_list<int> spanLists,
                           std::initializer_list<int> nodeLists) const;

    int m_modelKind = 0;
    int m_reliabilityClass = 0;

    CQvRecordList* m_calcOptions = nullptr;           // 1211
    CQvRecordList* m_printOptions = nullptr;          // 1212
    CQvRecordList* m_materials = nullptr;             // 114
    CQvRecordList* m_geometries = nullptr;            // 112
    CQvRecordList* m_spans = nullptr;                 // 111
    CQvRecordList* m_nodes = nullptr;                 // 115
    CQvRecordList* m_columns = nullptr;               // 1235
    CQvRecordList* m_loadCases = nullptr;             // 117
    CQvRecordList* m_combinations = nullptr;          // 119
    CQvRecordList* m_temporaryLoadCases = nullptr;    // 1261
    CQvRecordList* m_generatedCombinations = nullptr; // 1262

    // Not stored: the guards of the chain's bookkeeping and the mark of a
    // record conversion.
    bool m_bUpdatingPositions = false;
    bool m_bRelinking = false;
    bool m_bConverting = false;
    // SolveLoadCase leaves the section forces to SolveStiffness.
    bool m_bSectionsBySpan = false;
    // The stations' load-case results while a calculation runs (empty
    // between calculations, its memory kept for the next).
    LoadCaseResultTable m_caseResultTable;
    // The stations and their records of the combinations and the envelopes
    // while a calculation runs, from its stations made to its end (empty
    // between calculations, its memory kept for the next): ResetCombination
    // takes a combination's records from it meanwhile. The stations kept
    // offer it their rows while they are made.
    StationResultTable m_stationResults;
    // The load-case results of the stations GenerateAllSections kept, for
    // ComputeSectionsBySpan of the same calculation (nothing between the
    // two adds or removes a station's results).
    LoadCaseResultTable m_keptCaseResults;
    // The nodes' load-case results while a calculation runs its
    // combinations and checks its results (empty between calculations, its
    // memory kept for the next).
    NodeResultTable m_nodeResults;
};

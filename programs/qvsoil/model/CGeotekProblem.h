// The problem: the record of one geotechnical model, the retaining wall,
// the rectangular footing or the strip footing, each of which derives from
// it. It owns the lists of the model (material, members, nodes, section
// geometries, load cases, combinations, calculated load cases and the
// result lists) in the order a document stores them, and carries what is
// the same in every model: the loop over the combinations that gives one
// stability result per combination, the choice of which combinations a
// calculation needs, the load-case results and section forces of the
// members, and the statics model's notices to every member and node.
// Everything that depends on the model's geometry is a virtual step that
// the models fill in.
#pragma once

#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"

#include <string>
#include <vector>

class BarModelFingerprint;
class CQvCalcInput;
class CBMatGeotRec;
class CEnkKombQvRec;
class CKnuteQvElem;
class CKombGeoRec;
class CKombQvRec;
class CLastGeoRec;
class CLastQvRec;
class CStavQvElem;
class CQvDrawing;
class CVrkPrintFile;

// Field id.
enum GeotekProblemField : int {
    GP_KIND = 0 // int, selects the record's kind: 0 retaining wall, 1 rectangular footing, 2 strip footing
};

class CGeotekProblem : public CQvRecord {
    DECLARE_SERIAL(CGeotekProblem)
    DECLARE_FIELD_MAP()
public:
    CGeotekProblem() = default;

    int GetKind() const { return m_kind; }

    // The lists of the model.
    CQvRecordList* GetMaterials() const { return m_materials; }
    CQvRecordList* GetMembers() const { return m_members; }
    CQvRecordList* GetNodes() const { return m_nodes; }
    CQvRecordList* GetGeometries() const { return m_geometries; }
    CQvRecordList* GetLoadCases() const { return m_loadCases; }
    CQvRecordList* GetCombinations() const { return m_combinations; }
    CQvRecordList* GetStabilityResults() const { return m_stability; }
    CQvRecordList* GetCapacityResults() const { return m_capacity; }
    CQvRecordList* GetCalculatedCases() const { return m_calculatedCases; }
    CQvRecordList* GetBearingResults() const { return m_bearing; }
    CQvRecordList* GetStabilityCheckResults() const { return m_stabilityChecks; }
    CQvRecordList* GetCrackResults() const { return m_cracks; }
    CBMatGeotRec* GetMaterial() const;
    // The calculated load cases (1029), then the own calculated cases
    // (1030) of every combination, in the order of the combinations.
    std::vector<CLastQvRec*> GetAllCalculatedCases() const;
    // The place of the case among them; -1 for a case of the user.
    int CalculatedCaseIndex(const CLastQvRec* loadCase) const;
    // The same cases one by one, without a list of them while they are
    // held.
    template <class Visit>
    void ForEachCalculatedCase(Visit&& visit) const
    {
        if (m_heldCases) {
            for (CLastQvRec* loadCase : *m_heldCases)
                visit(loadCase);
            return;
        }
        for (CLastQvRec* loadCase : GetAllCalculatedCases())
            visit(loadCase);
    }
    // While it lives, the calculated cases are the ones of its start: a
    // rebuild of the bar model adds no case, and every member and section
    // it makes asks for all of them.
    class CalculatedCasesHeld {
    public:
        explicit CalculatedCasesHeld(CGeotekProblem& problem);
        ~CalculatedCasesHeld();
        CalculatedCasesHeld(const CalculatedCasesHeld&) = delete;
        CalculatedCasesHeld& operator=(const CalculatedCasesHeld&) = delete;

    private:
        CGeotekProblem& m_problem;
        std::vector<CLastQvRec*> m_cases;
        const std::vector<CLastQvRec*>* m_previous;
    };

    // Warnings of a calculation run: only the first is shown. Messages with
    // ids below 3420 are errors, shown every time.
    bool IsWarningShown() const { return m_bWarningShown; }
    void SetWarningShown() { m_bWarningShown = true; }
    // Shows the message of the id as an error, or as a warning while no
    // warning of this run was shown; answers the message box's answer (0
    // when a warning was suppressed).
    int ShowCalculationMessage(UINT messageId);

    // The bar model of the last build serves the next one when the bytes
    // of what a build reads (geometry, materials, soils, reinforcement
    // lists, load cases, combinations with their terms, which own cases
    // they have and which calculated cases there are, the options) and of
    // what the build left in the nodes, members, stations and section
    // geometries are what they were after the first calculation on that
    // model, and no calculation since wrote into the records of load cases
    // and combinations in the bar model: the model is then the one a new
    // build would make. A calculation of capacity, cracks, a column or
    // punching writes into them: such a model is always built again.
    bool KeepsBarModel() const;
    // KeepsBarModel, remembered for the calculation that follows.
    bool KeepBarModelForRun();
    // After a build: the model is new, for the calculation that follows.
    void MarkBarModelNew();
    // At the end of a calculation: a failed one forgets the model; the
    // first on a new model that nothing forgot remembers the bytes of what
    // it leaves (the loads it set onto the new members among them), which
    // the calculations after it leave again as long as nothing changes:
    // the bytes the next build compares.
    void SettleBarModel(bool ok);
    // True while a calculation runs on a model kept from the last build:
    // the records of the combinations in its sections hold what the reset
    // of the last calculation left (a stability or bearing combination
    // does nothing but reset them).
    bool AreSectionResultsReset() const { return m_barModelKeptForRun; }
    // Whatever writes into the bar model's records of load cases and
    // combinations, or adds or removes them, forgets the kept model.
    void ForgetBarModel();

    // The steps of a calculation that are the same in every model.
    virtual bool CalculateCombinations();
    virtual bool GenerateLoadCases();
    virtual void PrepareCombinationLoads(CKombGeoRec* combination, int kind);
    virtual bool CalculateLoads();
    virtual bool CalculateLoadCaseResults();
    virtual void SetCombinationFactors(CKombGeoRec* combination, int kind);
    virtual bool InitCombinationResult(CQvRecord* result);
    virtual bool AddLoadToResult(CLastGeoRec* loadCase, float factor, CQvRecord* result);
    virtual bool AddCalculatedLoadToResult(int textId, float factor, CQvRecord* result, CKombGeoRec* combination);
    virtual bool EvaluateCombination(CQvRecord* result, CKombGeoRec* combination);
    virtual bool ApplyCombinationSurcharge(CKombGeoRec* combination);
    virtual bool CalculateSectionForces();
    virtual bool ApplyGroundPressure(CQvRecord* result, CKombGeoRec* combination);
    virtual bool CalculateGroundPressure(CQvRecord* result, CKombGeoRec* combination, int flag);
    virtual bool DesignReinforcement();
    // The calculation-state bits of the checks that were completed.
    virtual int CheckCapacity();
    virtual void EndCalculation();
    // Empties the members, nodes and section geometries; false when a list
    // is missing. The models build their statics model after it.
    virtual bool BuildStaticsModel();
    virtual bool FillSelfWeightLoadCase(CLastGeoRec* loadCase);
    virtual bool CalculateMinimumReinforcement();
    virtual bool PrintGeometryTable(CVrkPrintFile& file);
    virtual bool PrintFigure(CVrkPrintFile& file, int figureKind, int flag);
    // The model's figure of the kind (0 geometry, 1 punching, 3 capacity,
    // 4 cracks, 6 effective area of the record's stability result) on any
    // surface, the screen's as the printout's; false when the model has
    // none.
    virtual bool DrawFigure(CQvDrawing& drawing, int figureKind, CQvRecord* record);
    virtual bool PrintReinforcement(CVrkPrintFile& file);
    virtual bool PrintSoil(CVrkPrintFile& file);
    virtual bool PrintMinimumReinforcement(CVrkPrintFile& file);
    virtual bool PrintRemarks(CVrkPrintFile& file);
    // The name of statics member number index (the load tables show it).
    virtual CString GetMemberName(int index) const;
    virtual bool CheckInput();
    // What the calculation reads of the problem: its own fields, the
    // material with its general reinforcement data, the soils, the
    // reinforcement lists of the model, the load cases of the user (their
    // loads are made by every calculation) and the combinations with their
    // terms.
    void AddCalcInput(CQvCalcInput& input) const;
    virtual bool SkipsBearingCapacity() const;
    virtual bool HasGivenReinforcement() const;
    // Empties the node or member list and appends count default records;
    // true when every append succeeded.
    virtual bool ResetNodes(int count);
    virtual bool ResetMembers(int count);
    virtual CQvRecordList* GetPunchingList(int sectionKind, int flag) const;
    // The column's splice bars of the kind (3: the other sides, 1053; any
    // other: 1052); null in a model without a column.
    virtual CQvRecordList* GetColumnBarList(int kind) const;
    virtual int GetPunchingSectionKind(CQvRecordList* list) const;
    virtual double GetReinforcementMaterialValue(int flag) const;

    // The statics model's notices, to every member and node.
    void OnLoadCaseAdded(CLastQvRec* loadCase, int index);
    void OnLoadCaseRemoved(CLastQvRec* loadCase, int index);
    void OnAllLoadCasesRemoved();
    void OnCombinationAdded(CKombQvRec* combination, int index);
    void OnCombinationRemoved(CKombQvRec* combination, int index);
    void OnAllCombinationsRemoved();
    // The four evaluations of a load case or combination over the members.
    void PrepareLoadCaseSections(CLastQvRec* loadCase);
    void ResetLoadCaseEndForces(CLastQvRec* loadCase);
    void ResetLoadCaseSections(CLastQvRec* loadCase);
    void ResetCombination(CKombQvRec* combination, int index);
    // The combinations' requests: every section of every member adds into
    // its record of the target; 1 when all did (also without members).
    int AddCombinationToCombination(CKombQvRec* target, CKombQvRec* source, float factor, UINT flags);
    int AddLoadCaseToCombination(CKombQvRec* target, CLastQvRec* loadCase, int kind, float factor, UINT flags);
    int AddSpanwiseCombination(CKombQvRec* target, CKombQvRec* generated, CEnkKombQvRec* entry, UINT flags);
    int AddLoadCaseEntry(CKombQvRec* target, CLastQvRec* loadCase, CEnkKombQvRec* entry, UINT flags);
    // The running sums of the target's records while the combination runs
    // through its factor sets.
    int ResetSectionResults(CKombQvRec* target, int flag);
    int AccumulateLoadCase(CKombQvRec* target, CLastQvRec* loadCase, float factor, int flag);
    int UpdateSectionEnvelopes(CKombQvRec* target);

    // Which combinations a calculation needs.
    bool IsCombinationKindNeeded(int kind) const;
    bool HasCombinationOfKind(int kind) const;
    // The 911 results of bearing and stability combinations copied into
    // 913 and 914; 1.
    bool SplitStabilityResults();
    CQvRecord* FindStabilityResult(CKombQvRec* combination) const;
    // The 911 result of the combination, searched from the cursor on (then
    // from the head); the cursor moves past it.
    CQvRecord* NextStabilityResult(CKombQvRec* combination, POSITION& cursor) const;
    // The calculated load case of the text id (made when missing unless
    // only asked to find it).
    CLastGeoRec* FindCalculatedLoadCase(int textId, bool findOnly);
    CLastGeoRec* FindCombinationLoadCase(int textId, CKombGeoRec* combination, bool findOnly);
    // 3409, 3411 and 3410 in this order, each shown as an error; true
    // when none was shown.
    bool CheckLoadInput(bool allowEmpty);
    CKnuteQvElem* GetNode(int index) const;
    CStavQvElem* GetMember(int index) const;
    // The density of the material plus 100 (kg/m3).
    float GetReinforcedConcreteDensity() const;
    // The bottom or top cover of the general reinforcement data that serve
    // the reinforcement list type.
    float GetCoverForListType(int listType) const;
    // Every member selects the sets of its sections for the mode and clears
    // its design cases; then the column data of the material are aligned.
    bool PrepareMemberSections(int mode);
    bool CheckMembers();
    bool PrintGeometry(CVrkPrintFile& file, bool table, bool figure);
    bool PrintLoads(CVrkPrintFile& file);

    // Record hooks.
    void DefineFields(CQvDataExchange& dx) override;
    // The twelve lists, made by the run record's list factory.
    void Initialize() override;
    // A new problem gets its material and a section geometry.
    void ResetState(bool loading) override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    // Files of data version 603 and below are asked list by list (flag
    // 0x10); a file newer than the program is refused.
    int GetFileFormatFlags(int& flags) override;
    // Files below data version 604 hold neither calculated load cases nor
    // the bearing, stability-check and crack results.
    bool IsMemberInFile(CObject* member) const override;

protected:
    // Makes the list of the id by the run record's factory, owned and
    // registered as a child list.
    void MakeOwnList(int typeId);
    std::vector<CStavQvElem*> MemberRecords() const;
    std::vector<CKnuteQvElem*> NodeRecords() const;
    // Empties the nodes', members' and sections' lists of records of load
    // cases and combinations, before the bar model is made again.
    void ReleaseCaseRecords();
    // The bytes KeepsBarModel compares; false when the calculation chosen
    // writes into the bar model's records of load cases and combinations.
    bool FingerprintBarModel(BarModelFingerprint& bytes) const;
    // The first message of the two lists, in the model's order; the
    // messages shown as errors.
    int ShowError(UINT messageId);

    int m_nModelKind = -1; // the kind of the model's class
    int m_kind = -1;
    bool m_bWarningShown = false; // not stored
    const std::vector<CLastQvRec*>* m_heldCases = nullptr; // not stored
    // While the combinations are calculated: the one under way and how many
    // calculated cases the combinations before it own, so that a case it
    // makes finds its place without a list of all the cases.
    struct CombinationUnderWay {
        const CKombGeoRec* combination = nullptr;
        int casesBefore = 0;
    };
    CombinationUnderWay m_underWay; // not stored
    class UnderWayScope;
    std::string m_keptBarModel;                            // not stored
    bool m_barModelNew = false;                            // not stored
    bool m_barModelKeptForRun = false;                     // not stored

    CQvRecordList* m_materials = nullptr;       // 114
    CQvRecordList* m_members = nullptr;         // 111
    CQvRecordList* m_nodes = nullptr;           // 115
    CQvRecordList* m_geometries = nullptr;      // 112
    CQvRecordList* m_loadCases = nullptr;       // 117
    CQvRecordList* m_combinations = nullptr;    // 119
    CQvRecordList* m_stability = nullptr;       // 911
    CQvRecordList* m_capacity = nullptr;        // 1025
    CQvRecordList* m_calculatedCases = nullptr; // 1029
    CQvRecordList* m_bearing = nullptr;         // 913
    CQvRecordList* m_stabilityChecks = nullptr; // 914
    CQvRecordList* m_cracks = nullptr;          // 1032
};

// File-format flag of a problem read from a document of data version 603
// or below: each child list is asked whether the file holds it.
constexpr int GT_FILE_ASK_LISTS = 0x10;

// The run record of a geotechnics document: the root record of every
// document of the program. It owns the calculation choices (list 1011), the
// print contents (1012) and the problem (1021): one retaining wall,
// rectangular footing or strip footing, chosen by the model index (field
// 14). It makes every list of the program by record-type id, gives the
// record kinds of the libraries the program's formats, defaults and limits,
// hands the statics model's notices and the combinations' requests on to
// the problem, and leads the frames, the tree and the printout to the lists
// of the current model.
#pragma once

#include "statics/model/CTekKjoringRec.h"

class CBMatGeotRec;
class CGeotekBerRec;
class CGeotekProblem;
class CGeotekUtsRec;
class CGJordMatRec;
class CVrkPrintFile;
struct SoilFieldFormat;

// Field id (besides those of the run record base).
enum GeotekRunField : int {
    GK_MODEL = 14 // int: 0 retaining wall, 1 rectangular footing, 2 strip footing; -1 before a choice
};

class CQvGeotekKjor : public CTekKjoringRec {
    DECLARE_SERIAL(CQvGeotekKjor)
    DECLARE_FIELD_MAP()
public:
    CQvGeotekKjor() = default;

    // The run record of the source's document when it is a geotechnics
    // document's; null otherwise.
    static CQvGeotekKjor* Of(const CQvDataSource* source);
    // The model index of the source's document; -1 without one.
    static int ModelOf(const CQvDataSource* source);

    int GetModel() const { return m_model; }
    // Chooses the model: the model already there keeps its problem and
    // input; another model replaces the problem (undoably) by a new one.
    // The calculation choices and print contents get their record.
    void SetModel(int model);

    // The parts of the document; null where there is none.
    CGeotekProblem* GetProblem() const;
    CGeotekBerRec* GetOptions() const;
    CGeotekUtsRec* GetPrintContents() const;

    // Accessors of the current model (a problem must exist).
    CBMatGeotRec* GetMaterial() const;
    // The backfill (model 0) or the foundation soil (models 1 and 2); -1
    // asks for the document's own model.
    CGJordMatRec* GetSoilRecord(int model) const;
    CQvRecordList* GetGeneralReinforcementList() const;
    // First: 1041 for the footings, 1047 for the wall; not first: 1043 for
    // the rectangular footing only.
    CQvRecordList* GetTensionReinforcementList(bool first) const;
    // The rectangular footing's column bars (1052) or the wall's stem (1049).
    CQvRecordList* GetExtraReinforcementList() const;
    // 914 for kind 3, 913 for kind 4, 911 otherwise.
    CQvRecordList* GetStabilityList(int kind) const;
    // 1032 for kind 1, 1025 otherwise.
    CQvRecordList* GetResultList(int kind) const;
    // The rectangular footing's column results (1028); null otherwise.
    CQvRecordList* GetCapacityList() const;
    CQvRecordList* GetFootingList(int kind, int flag) const;
    int CallProblemSlot112(CQvRecordList* list) const;
    double CallProblemSlot113(int flag) const;
    // The material table of the printout; 1.
    int PrintMaterial(CVrkPrintFile& file, bool inputs, bool derived) const;
    // The capacity table, its figure, the column table and the punching
    // tables and the figures of both directions, each while the ones
    // before printed.
    bool PrintCapacityResults(CVrkPrintFile& file, bool table, bool figure, bool columnTable, bool punchingTables,
                              bool punchingFigure) const;
    bool PrintCrackResults(CVrkPrintFile& file) const;
    // Fields 14 and 26 of the material; false without one.
    bool GetMaterialFactors(float& longTermShare, float& crackLoad) const;
    // The calculation driver of the choices; the calculation-state bits.
    int Calculate();
    // What the calculation reads: the choices and the problem's input.
    void GetCalcInput(CQvCalcInput& input) const override;

    // Record hooks.
    void DefineFields(CQvDataExchange& dx) override;
    // The lists of the base, then 1011, 1012 and 1021.
    void Initialize() override;
    // The problem's list of the id first, then the run record's own.
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    // A file newer than the program is refused.
    int GetFileFormatFlags(int& flags) override;
    // After reading, documents of data version 603 and below have their
    // combinations converted.
    void ResolveLinks(LPCTSTR path) override;
    // 0: the problem's view of the model, 1: the loads, 2: the minimum
    // reinforcement; any other: none.
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;
    // The load view shows current values only when the load cases and the
    // combinations both do.
    int GetViewCalcState(const CQvChangeView* view) const override;

    // The factories and the field catalogue of the program.
    CQvRecordList* CreateList(int typeId) override;
    CAppAdministrator* CreateAdministrator(int typeId) override;
    void DefineChildFields(CQvDataExchange& dx, CQvRecord* record, int typeId) override;

    // The statics notices and the combinations' requests, handed to the
    // problem.
    void OnLoadCaseAdded(CLastQvRec* loadCase, int index) override;
    void OnLoadCaseRemoved(CLastQvRec* loadCase, int index) override;
    void OnAllLoadCasesRemoved() override;
    void OnCombinationAdded(CKombQvRec* combination, int index) override;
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
    int ResetSectionResults(CKombQvRec* target, int flag) override;
    int AccumulateLoadCase(CKombQvRec* target, CLastQvRec* loadCase, float factor, int flag) override;
    int UpdateSectionEnvelopes(CKombQvRec* target) override;

private:
    void RedeclareField(CQvDataExchange& dx, const SoilFieldFormat& format);

    int m_model = -1;

    CQvRecordList* m_options = nullptr;       // 1011
    CQvRecordList* m_printContents = nullptr; // 1012
    CQvRecordList* m_problems = nullptr;      // 1021
};

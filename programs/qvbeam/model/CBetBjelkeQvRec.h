// The root record of a beam design document: the statics run record of the
// continuous beam with the concrete design data besides. It owns the
// reinforcement of the whole beam (bottom, top and flange bars, stirrups),
// the unmet requirements, the quantities, the bending-schedule options and
// the reinforcement sections; it makes every list and record of the model
// by record-type id, gives the concrete records' fields the formats,
// limits, defaults and calculation masks of this program, and keeps the
// automatic recalculation of the reinforcement editor.
#pragma once

#include "concrete/members/ConcreteRunServices.h"
#include "statics/model/CStatBjelkQvRec.h"

#include <initializer_list>
#include <utility>
#include <vector>

class BendingScheduleIndex;
class CArmSnittList;
class CBMatKBRec;
class CBoyeListeKonvRec;
class CKGenArmKBRec;
class CKGenArmQvRec;
class CKLArmBKBListe;
class CKLArmSKBListe;
class CKMengdeKBRec;
class CMinMangelKBListe;
class CQvChangeView;
class CStavQvElem;
class COleDataObject;

// A proposed new longitudinal bar.
struct BarLayerProposal {
    float count = 0.0f;
    float diameter = 0.0f;
    float spacing = 0.0f;
    float level = 0.0f;
};

class CBetBjelkeQvRec : public CStatBjelkQvRec, public IConcreteRunServices {
    DECLARE_DYNCREATE(CBetBjelkeQvRec)
public:
    CBetBjelkeQvRec() = default;

    // The object when it is a beam design root record, else null.
    static CBetBjelkeQvRec* AsBeamRecord(CObject* object);
    // The beam design root record of a source's document, else null.
    static CBetBjelkeQvRec* Of(const CQvDataSource* source);

    // The lists of the root record.
    CQvRecordList* GetTBeamData() const { return m_tbeamData; }
    CKLArmSKBListe* GetBottomBars() const;
    CKLArmSKBListe* GetTopBars() const;
    CKLArmSKBListe* GetFlangeBars() const;
    CKLArmBKBListe* GetStirrups() const;
    CMinMangelKBListe* GetUnmetRequirements() const;
    CQvRecordList* GetQuantitiesList() const { return m_quantities; }
    CQvRecordList* GetBendingOptionsList() const { return m_bendingOptions; }
    CArmSnittList* GetDrawnSections() const;
    // The first record of list 1313 and of list 1315; null without one.
    CKMengdeKBRec* GetQuantities() const;
    CBoyeListeKonvRec* GetBendingOptions() const;
    // The first material when it is the program's concrete material, and its
    // general reinforcement data; null otherwise.
    CBMatKBRec* GetConcreteMaterial() const;
    CKGenArmQvRec* GetGeneralReinforcement() const;

    // The document's calculation state holds the statics (0x002), and also
    // the reinforcement of the sections (0x200).
    bool IsStaticsValid() const;
    bool IsSectionStateValid() const;

    // The automatic recalculation of the reinforcement editor: on only while
    // the statics results are valid.
    void SetAutoRecalc(int on);
    int GetAutoRecalc();
    // With automatic recalculation on: the reinforcement lists go into the
    // spans and sections again and the sections' reinforcement is
    // recomputed, outside undo, between the views' bulk-change messages.
    void AutoRecalc();
    void SetRecalcPending(int value) { m_recalcPending = value; }
    int IsRecalcPending() const { return m_recalcPending; }
    // After undo and redo: the pending recalculation, once.
    void RecalcPendingNow();

    // The lists of the kind (0 all, 4 bottom, 5 top, 10 flange, 8 stirrups)
    // into the spans and, with place set, into the sections; false when one
    // failed. The views hear of it as one change.
    int DistributeReinforcement(int place, int kind);
    // Every span's member evaluates the reinforcement of every section; the
    // calculation state gains 0x200 when all succeeded (or there is no span).
    int CheckSectionReinforcement();
    // The same for the sections whose position along the beam lies in
    // [from, to], for the kind of reinforcement.
    int CheckSectionReinforcementInRange(float from, float to, int kind);

    // The layout of a new longitudinal bar at x for the reinforcement
    // editor, in the bottom face (diameter and cover of the bottom bars) or
    // in the top face (those of the top bars, or of the flange bars with
    // the alternative diameter); 0 when no span or section gives one.
    int ProposeBarLayer(float x, bool bottomFace, BarLayerProposal& proposal, bool alternativeDiameter);

    // Fields 14 and 26 of the first material in a concrete model; 0 in the
    // statics.
    int GetMaterialFactors(float& first, float& second);

    // The quantities: concrete volumes of the spans and steel weights of the
    // bottom, top and stirrup lists into the quantities record.
    int CalculateQuantities(int modelKind);

    // The bending schedule of the reinforcement as text (".vrl", lines
    // ending CR LF): the frame with the date, the program and the version,
    // then the bottom, top and flange bars and the stirrups with one
    // running bar mark from 1, shaped by the options of list 1315 (their
    // defaults without a record). True when every entry was written.
    bool WriteBendingSchedule(CArchive& ar);
    // The steel-type code of the schedule from the first material's steel
    // type: 0 gives 1, 1 gives 2, 2 gives 0, any other value itself.
    int GetScheduleSteelCode() const;
    // While the schedule is written: what its entries look up along the
    // beam; null otherwise.
    const BendingScheduleIndex* GetScheduleIndex() const { return m_scheduleIndex; }

    // The clipboard of the section geometries: the format of the whole list,
    // the formats a change view of a section accepts, and the format of the
    // data object to paste (its id; 0 when none), with whole set for the
    // whole list.
    UINT GetSectionClipboardFormat() const;
    void AddSectionPasteFormats(CQvChangeView* view) const;
    UINT FindSectionPasteFormat(const COleDataObject& data, int& whole) const;
    // The choices of the section-kind column: value and string id.
    std::vector<std::pair<int, UINT>> GetSectionKindChoices() const;
    // The view class of the displacements of a span.
    static LPCSTR GetDeflectionViewClass() { return "CForskyFeltKBetView"; }

    // The steps of a calculation run; each answers whether it succeeded.
    // The preconditions: with generation the options are checked, with a
    // check of the given reinforcement the lists must hold bars (a refusal
    // is shown); then the statics input and the numbers of the input; when
    // all passed, a generation empties the bar and stirrup lists.
    bool CheckCanCalculate(bool needCheck, bool generate);
    // What the calculation reads besides the statics: the T-beam data, the
    // bars and stirrups of the spans (unless a design makes them anew), the
    // general reinforcement data with the options of the generated
    // reinforcement, and the corners of arbitrary sections.
    void GetCalcInput(CQvCalcInput& input) const override;
    bool CalcFlangeWidths();
    bool MakeUlsSectionForces();
    bool MakeSlsSectionForces();
    bool CalcRequiredReinforcement();
    bool CalcMinimumReinforcement();
    // The general reinforcement data of the first material when it is the
    // program's; null otherwise.
    CKGenArmKBRec* GetGenerationOptions() const;
    // The proposal mode asks for no proposal.
    bool IsGenerationBlocked() const;
    // The proposal; false when it failed, with its message (0 for none) in
    // *message.
    bool GenerateReinforcement(UINT* message = nullptr);
    bool MakeEndAnchorages();
    bool CheckUltimateCapacity();
    // The proposed stirrups against the bars laid in: they were designed
    // for the bars each section needs, and the bars laid in may give the
    // shear check less (a smaller effective depth, less anchored area).
    // Where the capacity check of the bars laid in finds the stirrups in
    // place short, the section's required stirrups are designed again for
    // the area that check requires and the stirrups are proposed again; a
    // record that its rounded spacing still leaves short takes the widest
    // spacing of whole 10 mm that passes. Nothing changes where the check
    // passes. False when the check, the proposal or the placing fails.
    bool FitStirrupsToGivenBars();
    // Crack and deflection problems of sections go to the
    // unmet-requirements list; one message tells of them.
    // The crack checks and the deflections; the message of the sections
    // listed as problems (0 for none) in message, for the run to show.
    bool CheckCracks(UINT& message);
    bool CalcDeflections(UINT& message);
    bool MakeSummary();

    // The placed reinforcement against the beam's faces, the covers and the
    // minimum reinforcement: the unmet-requirements list is made anew with
    // one finding per broken rule; true when it stays empty. A rule whose
    // list or record is missing is not checked.
    bool CheckDetailing();
    // The anchored areas the detailing rules (NS 3473 18.3.4) ask of a
    // span's bars, from the bars laid in its sections and their
    // utilisations: fb and hb of the bottom bars towards the left and the
    // right end, eb of the bottom bars where they are in tension, gt and lt
    // of the top bars in tension in the left and the right half (mm2).
    struct AnchorageRules {
        float fb = 0.0f, hb = 0.0f, eb = 0.0f, gt = 0.0f, lt = 0.0f;
    };
    static AnchorageRules AnchorageRulesOf(CStavQvElem& bar, int span, int spans);

    // The unmet requirements reported since the last crack or deflection
    // step.
    int GetUnmetCount() const { return m_unmetCount; }
    void ResetUnmetCount() { m_unmetCount = 0; }

    // Run record of the statics.
    void ResetForKind(int kind) override;
    int UsesConcreteSections() override { return IsConcreteModel(); }
    int IsConcreteModel() override { return GetModelKind() != 0 ? 1 : 0; }
    // A combination of kind 1 or 7 exists.
    int HasCrackCombinations() override;
    // The kind of the section geometry of the span's first segment: 5, 6, 7
    // or 3, else 0.
    int GetSpanSectionKind(int spanIndex) override;
    int SolveLoadCase(CLastQvRec* loadCase, int spanCount, int dofCount, const CQvTridiagonalSystem& nodes) override;
    bool GetEntryServiceValues(float& longTermShare, float& crackLoadFactor) override;

    // Technical run record.
    void DefineChildFields(CQvDataExchange& dx, CQvRecord* record, int typeId) override;
    CQvRecordList* CreateList(int typeId) override;
    CAppAdministrator* CreateAdministrator(int typeId) override;

    // Services to the concrete sections.
    int ShowCalcError(UINT messageId, UINT flags, int valueCount, const double* values, int barNumber,
                      double position) override;
    int ReportShortfall(UINT code, int barNumber, double position, double value) override;
    bool GetCrackLoadFactors(float& longTermShare, float& crackLoad) override;

    // Record and data-source hooks.
    void Serialize(CArchive& ar) override;
    void Initialize() override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    int GetFileFormatFlags(int& flags) override;
    bool IsMemberInFile(CObject* member) const override;
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;

protected:
    // The load case's shear reductions at the stations.
    bool OnLoadCaseSectionsComputed(CLastQvRec* loadCase) override;

private:
    // The minimum-reinforcement rules of one span's sections.
    void CheckSpanMinimum(CStavQvElem& bar, int span, int spans);
    CQvRecord* CreateSpan(int kind);
    CQvRecord* CreateGeometry(int kind, int fieldId);
    // Every record of the list whose kind (field) is not one of the kept
    // kinds changes to the new kind, with undo.
    static void ChangeKinds(CQvRecordList* list, int fieldId, std::initializer_list<int> kept, int newKind);

    // Not stored.
    int m_autoRecalc = 0;
    int m_recalcPending = 0;
    int m_unmetCount = 0;
    const BendingScheduleIndex* m_scheduleIndex = nullptr;

    CQvRecordList* m_tbeamData = nullptr;     // 222
    CQvRecordList* m_bottomBars = nullptr;    // 1324
    CQvRecordList* m_topBars = nullptr;       // 1325
    CQvRecordList* m_flangeBars = nullptr;    // 1327
    CQvRecordList* m_stirrups = nullptr;      // 1326
    CQvRecordList* m_unmet = nullptr;         // 331
    CQvRecordList* m_quantities = nullptr;    // 1313
    CQvRecordList* m_bendingOptions = nullptr; // 1315
    CQvRecordList* m_drawnSections = nullptr; // 1316
};

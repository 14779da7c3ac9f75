/*
 * Implements the root record of the document and passes requests on to its one problem record.
 * Initialize makes the record's three lists and SetModel fills them; after that the accessors, the
 * printing and the statics notices go through GetProblem, which looks up the first record of
 * m_problems at each call. The field m_model decides which of the problem's lists an accessor
 * picks and which views the tree shows. Without a problem the list accessors answer null and the
 * notices are dropped.
 */
#include "programs/qvsoil/model/CQvGeotekKjor.h"

#include "concrete/members/CBMatQvRec.h"
#include "framework/model/CQvChangeView.h"
#include "programs/qvsoil/model/CBMatGeotRec.h"
#include "programs/qvsoil/model/CGeoChangeViewMinArm.h"
#include "programs/qvsoil/model/CGeotekBerRec.h"
#include "programs/qvsoil/model/CGeotekUtsRec.h"
#include "programs/qvsoil/model/CGJordMatRec.h"
#include "programs/qvsoil/model/CKomberGeoList.h"
#include "programs/qvsoil/model/GeotekModels.h"
#include "programs/qvsoil/model/ResultLists.h"
#include "framework/model/CVrkPrintFile.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "framework/model/QvProgram.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_SERIAL(CQvGeotekKjor, CTekKjoringRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CQvGeotekKjor)

namespace {

// The lists of the run record, in the order it makes them (and a document
// stores them, after those of the base).
constexpr int kRunLists[] = {GT_LIST_OPTIONS, GT_LIST_PRINT, GT_LIST_PROBLEM};

CQvRecord* FirstOf(const CQvRecordList* list)
{
    return list ? list->GetAt(0) : nullptr;
}

// The problem's list of the id; null without problem or list.
CQvRecordList* ProblemList(const CGeotekProblem* problem, int typeId)
{
    // GetChildList is not const because it gives out a slot that can be written; the cast is
    // needed only to read the list pointer from that slot.
    return problem ? *const_cast<CGeotekProblem*>(problem)->GetChildList(typeId) : nullptr;
}

} // namespace

CQvGeotekKjor* CQvGeotekKjor::Of(const CQvDataSource* source)
{
    // The cast also gives null when the root is a record of another type, so callers can pass any
    // source and test the result.
    return source ? dynamic_cast<CQvGeotekKjor*>(source->GetRootRecord()) : nullptr;
}

int CQvGeotekKjor::ModelOf(const CQvDataSource* source)
{
    const CQvGeotekKjor* run = Of(source);
    return run ? run->GetModel() : GT_MODEL_NONE;
}

// Fields and lists.

void CQvGeotekKjor::DefineFields(CQvDataExchange& dx)
{
    CTekKjoringRec::DefineFields(dx);
    SetRecordInfoFlags(dx, 0);
    DefineIntField(dx, m_model, GK_MODEL, {.flags = QV_FIELD_HAS_DEFAULT, .format = "%i", .initial = -1});
}

// Follows the order of kRunLists after the base has made its own lists. Changing that order
// changes the order in which a document stores them.
void CQvGeotekKjor::Initialize()
{
    CTekKjoringRec::Initialize();
    for (const int typeId : kRunLists) {
        CQvRecordList* list = CreateList(typeId);
        // CreateList answers null for an id it does not know; such a list is left out and its slot
        // stays as it was.
        if (!list)
            continue;
        list->SetOwned(true);
        // The slot written next is found through GetChildList. On a new record m_problems is still
        // null in this loop, so no problem can answer first and the slot is the run record's own
        // member.
        AddChildList(list);
        *GetChildList(typeId) = list;
    }
}

// Looks in the problem before the run record, so one call on the root reaches the lists of both.
// The caller gets the address of the slot and may store a list through it.
CQvRecordList** CQvGeotekKjor::GetChildList(int typeId)
{
    if (CGeotekProblem* problem = GetProblem()) {
        CQvRecordList** slot = problem->GetChildList(typeId);
        // A slot that exists but holds no list does not end the search; the id is then tried on
        // the run record and its base.
        if (slot && *slot)
            return slot;
    }
    switch (typeId) {
    case GT_LIST_OPTIONS:
        return &m_options;
    case GT_LIST_PRINT:
        return &m_printContents;
    case GT_LIST_PROBLEM:
        return &m_problems;
    default:
        return CTekKjoringRec::GetChildList(typeId);
    }
}

// Finds the id by comparing pointers with the run record's three members, then asks the base.
// Unlike GetChildList it does not ask the problem.
int CQvGeotekKjor::GetChildListType(CQvRecordList* list) const
{
    // Without this test a null argument would equal a member not yet set and be reported as, for
    // example, the options list.
    if (!list)
        return 0;
    if (list == m_options)
        return GT_LIST_OPTIONS;
    if (list == m_printContents)
        return GT_LIST_PRINT;
    if (list == m_problems)
        return GT_LIST_PROBLEM;
    return CTekKjoringRec::GetChildListType(list);
}

// Chooses the record class by the list it is meant for. Only the problem list uses the kind, which
// there is the model index; the options and print lists ignore both kind and field id.
CQvRecord* CQvGeotekKjor::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    if (!list)
        return nullptr;
    if (list == m_options)
        return new CGeotekBerRec;
    if (list == m_printContents)
        return new CGeotekUtsRec;
    if (list == m_problems)
        return CreateGeotekProblem(kind);
    return CTekKjoringRec::CreateChild(list, kind, fieldId);
}

int CQvGeotekKjor::GetFileFormatFlags(int& flags)
{
    // The base is called first in either case, so the flags are filled in even when the answer
    // becomes 0 for a file newer than the program.
    const int answer = CTekKjoringRec::GetFileFormatFlags(flags);
    return GetFileDataVersion() > QV_PROGRAM_VERSION ? 0 : answer;
}

void CQvGeotekKjor::ResolveLinks(LPCTSTR path)
{
    CTekKjoringRec::ResolveLinks(path);
    // The limit itself is still converted: data version 603 goes on to the split below, 604
    // returns here.
    if (GetFileDataVersion() > GT_VERSION_603)
        return;
    CGeotekProblem* problem = GetProblem();
    // The cast gives null both without a problem and for a list of another class, and the
    // conversion is then skipped.
    if (auto* combinations = dynamic_cast<CKomberGeoList*>(problem ? problem->GetCombinations() : nullptr))
        combinations->SplitOldCombinations();
}

// The model.

void CQvGeotekKjor::SetModel(int model)
{
    // This must be worked out before SetInt stores the new index, or the comparison would always
    // find the models equal. With model 0 and a problem present, SetModel(0) keeps the problem and
    // SetModel(1) replaces it; SetModel(0) with an empty problem list makes a new one.
    const bool replace = !(model == m_model && m_problems && m_problems->GetCount() > 0);
    SetInt(model, QV_CHANGE_POST_HOOK, nullptr, GK_MODEL);
    // Only an empty list gets a record, so choices already made survive a change of model. The
    // same holds for the print contents below.
    if (m_options && m_options->GetCount() == 0)
        m_options->AddTail(nullptr);
    if (m_printContents && m_printContents->GetCount() == 0)
        m_printContents->AddTail(nullptr);
    if (!replace || !m_problems)
        return;
    // The old problem has to leave first, since GetProblem only looks at the first record. The new
    // model index is already set by now, which matters because CreateList picks some list classes
    // by m_model.
    m_problems->RemoveAll();
    if (CQvRecord* problem = CreateChild(m_problems, model, GP_KIND))
        m_problems->AddTail(problem);
}

// Only the first record counts, and it must be a CGeotekProblem. Callers have to test for null, as
// there is no problem before a model is chosen.
CGeotekProblem* CQvGeotekKjor::GetProblem() const
{
    return dynamic_cast<CGeotekProblem*>(FirstOf(m_problems));
}

CGeotekBerRec* CQvGeotekKjor::GetOptions() const
{
    return dynamic_cast<CGeotekBerRec*>(FirstOf(m_options));
}

CGeotekUtsRec* CQvGeotekKjor::GetPrintContents() const
{
    return dynamic_cast<CGeotekUtsRec*>(FirstOf(m_printContents));
}

// Accessors of the current model.

CBMatGeotRec* CQvGeotekKjor::GetMaterial() const
{
    const CGeotekProblem* problem = GetProblem();
    return problem ? problem->GetMaterial() : nullptr;
}

CGJordMatRec* CQvGeotekKjor::GetSoilRecord(int model) const
{
    if (model == -1)
        model = m_model;
    const int typeId = model == GT_MODEL_WALL ? GT_LIST_BACKFILL : GT_LIST_FOUNDATION_SOIL;
    // Turns away any other index, including a -1 that was replaced by the document's own model
    // when that is still -1.
    if (model != GT_MODEL_WALL && model != GT_MODEL_FOOTING && model != GT_MODEL_STRIP)
        return nullptr;
    // The list is sought in the current problem whatever model was asked for, so asking for
    // another model's soil finds a record only if this problem has that list.
    return dynamic_cast<CGJordMatRec*>(FirstOf(ProblemList(GetProblem(), typeId)));
}

CQvRecordList* CQvGeotekKjor::GetGeneralReinforcementList() const
{
    const CBMatGeotRec* material = GetMaterial();
    return material ? material->GetReinforcementDataList() : nullptr;
}

CQvRecordList* CQvGeotekKjor::GetTensionReinforcementList(bool first) const
{
    if (first)
        return ProblemList(GetProblem(), m_model == GT_MODEL_WALL ? GT_LIST_BASE_BOTTOM : GT_LIST_BOTTOM_X);
    // The second direction exists for the rectangular footing alone; the wall and the strip
    // footing answer null.
    return m_model == GT_MODEL_FOOTING ? ProblemList(GetProblem(), GT_LIST_BOTTOM_Z) : nullptr;
}

CQvRecordList* CQvGeotekKjor::GetExtraReinforcementList() const
{
    if (m_model == GT_MODEL_FOOTING)
        return ProblemList(GetProblem(), GT_LIST_COLUMN_BARS);
    if (m_model == GT_MODEL_WALL)
        return ProblemList(GetProblem(), GT_LIST_STEM_BACK);
    return nullptr;
}

CQvRecordList* CQvGeotekKjor::GetStabilityList(int kind) const
{
    const CGeotekProblem* problem = GetProblem();
    if (!problem)
        return nullptr;
    if (kind == GT_COMBINATION_STABILITY)
        return problem->GetStabilityCheckResults();
    if (kind == GT_COMBINATION_BEARING)
        return problem->GetBearingResults();
    return problem->GetStabilityResults();
}

CQvRecordList* CQvGeotekKjor::GetResultList(int kind) const
{
    const CGeotekProblem* problem = GetProblem();
    if (!problem)
        return nullptr;
    return kind == GT_COMBINATION_CRACKS ? problem->GetCrackResults() : problem->GetCapacityResults();
}

CQvRecordList* CQvGeotekKjor::GetCapacityList() const
{
    return m_model == GT_MODEL_FOOTING ? ProblemList(GetProblem(), GT_LIST_COLUMN_CAPACITY) : nullptr;
}

CQvRecordList* CQvGeotekKjor::GetFootingList(int kind, int flag) const
{
    // Another model is treated like a missing problem, so the wall and the strip footing have no
    // punching lists and the caller gets null.
    const CGeotekProblem* problem = m_model == GT_MODEL_FOOTING ? GetProblem() : nullptr;
    return problem ? problem->GetPunchingList(kind, flag) : nullptr;
}

int CQvGeotekKjor::CallProblemSlot112(CQvRecordList* list) const
{
    // The same limit to the rectangular footing as in GetFootingList; 0 is the answer for the
    // other models.
    const CGeotekProblem* problem = m_model == GT_MODEL_FOOTING ? GetProblem() : nullptr;
    return problem ? problem->GetPunchingSectionKind(list) : 0;
}

double CQvGeotekKjor::CallProblemSlot113(int flag) const
{
    // Unlike the method above, this one asks the problem under every model.
    const CGeotekProblem* problem = GetProblem();
    return problem ? problem->GetReinforcementMaterialValue(flag) : 0.0;
}

bool CQvGeotekKjor::GetMaterialFactors(float& longTermShare, float& crackLoad) const
{
    const CBMatGeotRec* material = GetMaterial();
    // Without a material the call is not made and both references keep the values the caller gave
    // them, so they may only be used after a true answer.
    return material && material->GetFactorPair(longTermShare, crackLoad) != 0;
}

int CQvGeotekKjor::Calculate()
{
    CGeotekBerRec* options = GetOptions();
    // A document without calculation choices is not calculated and answers 0.
    return options ? options->Calculate() : 0;
}

void CQvGeotekKjor::GetCalcInput(CQvCalcInput& input) const
{
    input.AddRecord(GetOptions());
    if (const CGeotekProblem* problem = GetProblem())
        problem->AddCalcInput(input);
}

// The project tree.

CQvChangeView* CQvGeotekKjor::GetChangeView(int index, bool lookupOnly)
{
    CQvChangeView* view = nullptr;
    switch (index) {
    case 0:
    case 1:
        view = CTekKjoringRec::GetChangeView(index, lookupOnly);
        // A lookup returns the base's view untouched; the view classes are set only on a full
        // request.
        if (!view || lookupOnly)
            return view;
        if (index == 0) {
            static const char* const kProblemViews[] = {"CGStotteProblemView", "CGFundamentProblemView",
                                                        "CGStripeProblemView"};
            // Keeps the index inside the three-entry table: model 0 takes the first name and model
            // 2 the last, while -1 would read before the table and gets a null class instead.
            const bool known = m_model >= GT_MODEL_WALL && m_model <= GT_MODEL_STRIP;
            view->SetViewClass(known ? QvViewClass(kProblemViews[m_model]) : nullptr, view->GetFlags());
        } else {
            view->SetViewClass(QvViewClass("CLastListView"), view->GetFlags());
        }
        view->SetFlags(2, FALSE);
        break;
    case 2: {
        // The base is asked in lookup mode even for a full request, because this method makes the
        // view of index 2 itself.
        view = CTekKjoringRec::GetChangeView(index, true);
        if (lookupOnly)
            return view;
        // A view of the right class is kept and reused. One of another class is removed before the
        // new one takes its place, and an empty place is simply filled.
        if (!dynamic_cast<CGeoChangeViewMinArm*>(view)) {
            if (view)
                RemoveChangeView(view, true);
            view = new CGeoChangeViewMinArm;
            SetChangeView(view, 2);
        }
        // Set at each full request and not only when the view is made, so a kept view follows a
        // change of model.
        view->SetViewClass(QvViewClass(m_model == GT_MODEL_WALL ? "CGMinArmStotteView" : "CGMinArmFundamView"),
                           view->GetFlags());
        break;
    }
    default:
        return nullptr;
    }
    // Reached only with a view in hand: a null from the base and an unknown index have returned
    // above.
    view->SetGraphicView(QvViewClass("CGeotekGrafView"), view->GetViewFlags());
    view->SetViewFlags(0, FALSE);
    return view;
}

int CQvGeotekKjor::GetViewCalcState(const CQvChangeView* view) const
{
    if (view && IndexOfChangeView(view) == 1) {
        const CGeotekProblem* problem = GetProblem();
        const CQvRecordList* loadCases = problem ? problem->GetLoadCases() : nullptr;
        const CQvRecordList* combinations = problem ? problem->GetCombinations() : nullptr;
        // The answer is 1 or 0, not the state itself. Current load cases with combinations in
        // state 0 give 0, as does a missing problem or list.
        return loadCases && combinations && loadCases->GetCalcStateVirtual() != 0 &&
               combinations->GetCalcStateVirtual() != 0;
    }
    return GetCalcState();
}

// Printing.

int CQvGeotekKjor::PrintMaterial(CVrkPrintFile& file, bool inputs, bool derived) const
{
    // Nothing is printed without a material, and the answer is still 1.
    if (CBMatGeotRec* material = GetMaterial())
        material->PrintTable(inputs, derived, file);
    return 1;
}

bool CQvGeotekKjor::PrintCapacityResults(CVrkPrintFile& file, bool table, bool figure, bool columnTable,
                                         bool punchingTables, bool punchingFigure) const
{
    CGeotekProblem* problem = GetProblem();
    if (!problem)
        return false;
    // Carries success from part to part: a part not asked for leaves it true, and after the first
    // failure the remaining parts are skipped and false is returned.
    bool result = true;
    if (table)
        result = PrintResultList(GetResultList(GT_COMBINATION_CAPACITY), file);
    if (figure && result) {
        result = problem->PrintFigure(file, 3, 0);
        // The figure is ended whether or not it was drawn successfully, so that the begun figure
        // does not stay open in the file.
        file.EndFigure();
    }
    if (columnTable && result) {
        // Only the rectangular footing has this list; for other models the part is passed over
        // without counting as a failure.
        if (CQvRecordList* columns = GetCapacityList())
            result = PrintResultList(columns, file);
    }
    CQvRecordList* punching0 = GetFootingList(0, 0);
    CQvRecordList* punching3 = GetFootingList(3, 0);
    // Both directions must have a list before either table is printed, and the second follows only
    // if the first succeeded.
    if (punching0 && punching3 && punchingTables && result) {
        result = PrintResultList(punching0, file);
        if (result)
            result = PrintResultList(punching3, file);
    }
    // The punching figure of each direction: its sides with its table's
    // values (Z's only when the punching check gave it a table).
    for (const int kind : {0, 3}) {
        const CQvRecordList* common = GetFootingList(kind, 1);
        // Kind 0 is drawn without looking at its table, while kind 3 needs at least one row. If
        // kind 0 fails, the result is false and kind 3 is skipped too.
        if (!punchingFigure || !result || (kind == 3 && (!common || common->GetCount() == 0)))
            continue;
        result = problem->PrintFigure(file, 1, kind);
        file.EndFigure();
    }
    return result;
}

bool CQvGeotekKjor::PrintCrackResults(CVrkPrintFile& file) const
{
    auto* cracks = dynamic_cast<CRisskonGeoList*>(GetResultList(GT_COMBINATION_CRACKS));
    return cracks && cracks->Print(file);
}

// The statics notices and the combinations' requests.

void CQvGeotekKjor::OnLoadCaseAdded(CLastQvRec* loadCase, int index)
{
    // Notices can arrive while no problem exists, as before a model is chosen; this handler and
    // the other void ones below then do nothing.
    if (CGeotekProblem* problem = GetProblem())
        problem->OnLoadCaseAdded(loadCase, index);
}

void CQvGeotekKjor::OnLoadCaseRemoved(CLastQvRec* loadCase, int index)
{
    if (CGeotekProblem* problem = GetProblem())
        problem->OnLoadCaseRemoved(loadCase, index);
}

void CQvGeotekKjor::OnAllLoadCasesRemoved()
{
    if (CGeotekProblem* problem = GetProblem())
        problem->OnAllLoadCasesRemoved();
}

void CQvGeotekKjor::OnCombinationAdded(CKombQvRec* combination, int index)
{
    if (CGeotekProblem* problem = GetProblem())
        problem->OnCombinationAdded(combination, index);
}

void CQvGeotekKjor::OnCombinationRemoved(CKombQvRec* combination, int index)
{
    if (CGeotekProblem* problem = GetProblem())
        problem->OnCombinationRemoved(combination, index);
}

void CQvGeotekKjor::OnAllCombinationsRemoved()
{
    if (CGeotekProblem* problem = GetProblem())
        problem->OnAllCombinationsRemoved();
}

void CQvGeotekKjor::PrepareLoadCaseSections(CLastQvRec* loadCase)
{
    if (CGeotekProblem* problem = GetProblem())
        problem->PrepareLoadCaseSections(loadCase);
}

void CQvGeotekKjor::ResetLoadCaseEndForces(CLastQvRec* loadCase)
{
    if (CGeotekProblem* problem = GetProblem())
        problem->ResetLoadCaseEndForces(loadCase);
}

void CQvGeotekKjor::ResetLoadCaseSections(CLastQvRec* loadCase)
{
    if (CGeotekProblem* problem = GetProblem())
        problem->ResetLoadCaseSections(loadCase);
}

void CQvGeotekKjor::ResetCombination(CKombQvRec* combination, int index)
{
    if (CGeotekProblem* problem = GetProblem())
        problem->ResetCombination(combination, index);
}

// This request and the six after it return the problem's answer unchanged, or 0 without a problem.
// A caller therefore cannot tell a missing problem from a problem that answered 0.
int CQvGeotekKjor::AddCombinationToCombination(CKombQvRec* target, CKombQvRec* source, float factor, UINT flags)
{
    CGeotekProblem* problem = GetProblem();
    return problem ? problem->AddCombinationToCombination(target, source, factor, flags) : 0;
}

int CQvGeotekKjor::AddLoadCaseToCombination(CKombQvRec* target, CLastQvRec* loadCase, int kind, float factor,
                                            UINT flags)
{
    CGeotekProblem* problem = GetProblem();
    return problem ? problem->AddLoadCaseToCombination(target, loadCase, kind, factor, flags) : 0;
}

int CQvGeotekKjor::AddSpanwiseCombination(CKombQvRec* target, CKombQvRec* generated, CEnkKombQvRec* entry,
                                          UINT flags)
{
    CGeotekProblem* problem = GetProblem();
    return problem ? problem->AddSpanwiseCombination(target, generated, entry, flags) : 0;
}

int CQvGeotekKjor::AddLoadCaseEntry(CKombQvRec* target, CLastQvRec* loadCase, CEnkKombQvRec* entry, UINT flags)
{
    CGeotekProblem* problem = GetProblem();
    return problem ? problem->AddLoadCaseEntry(target, loadCase, entry, flags) : 0;
}

int CQvGeotekKjor::ResetSectionResults(CKombQvRec* target, int flag)
{
    CGeotekProblem* problem = GetProblem();
    return problem ? problem->ResetSectionResults(target, flag) : 0;
}

int CQvGeotekKjor::AccumulateLoadCase(CKombQvRec* target, CLastQvRec* loadCase, float factor, int flag)
{
    CGeotekProblem* problem = GetProblem();
    return problem ? problem->AccumulateLoadCase(target, loadCase, factor, flag) : 0;
}

int CQvGeotekKjor::UpdateSectionEnvelopes(CKombQvRec* target)
{
    CGeotekProblem* problem = GetProblem();
    return problem ? problem->UpdateSectionEnvelopes(target) : 0;
}

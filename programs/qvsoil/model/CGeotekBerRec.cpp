/*
 * Holds the choices of a calculation and runs it in two parts on the problem of the run record.
 * Begin checks the input and runs the design steps, then Finish runs the checks and answers the
 * state bits. Both work on one CGeotekRun, which carries the problem, the state taken as valid,
 * the bits reached and whether the run has ended. Begin has to come first, because the checks
 * follow on the combinations and section forces of the design steps. The remaining methods fit the
 * record to files of older data versions.
 */
#include "programs/qvsoil/model/CGeotekBerRec.h"

#include "framework/model/CQvRecordDocument.h"
#include "framework/model/QvProgram.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StringTable.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "programs/qvsoil/model/SoilStrings.h"

IMPLEMENT_SERIAL(CGeotekBerRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CGeotekBerRec)

void CGeotekBerRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    // Bit 1: a changed choice keeps the calculation state.
    SetRecordInfoFlags(dx, 0x2);
    const QvFieldOptions<bool> on{.flags = QV_FIELD_HAS_DEFAULT, .initial = 1};
    DefineBoolField(dx, m_stability, GB_STABILITY, on);
    DefineBoolField(dx, m_bearing, GB_BEARING, on);
    DefineBoolField(dx, m_reinforcement, GB_REINFORCEMENT, on);
    DefineBoolField(dx, m_capacity, GB_CAPACITY, on);
    DefineBoolField(dx, m_cracks, GB_CRACKS, on);
    DefineBoolField(dx, m_column, GB_COLUMN, on);
    DefineBoolField(dx, m_punching, GB_PUNCHING, on);
    DefineIntField(dx, m_mode, GB_REINFORCEMENT_MODE, {.flags = QV_FIELD_HAS_DEFAULT, .format = "%i", .initial = 0});
}

// Relies on the field ids being consecutive: AnySet(GB_REINFORCEMENT, GB_PUNCHING) looks at fields
// 2 to 6, so a chosen crack check counts as well.
bool CGeotekBerRec::AnySet(int first, int last) const
{
    for (int id = first; id <= last; ++id) {
        if (GetInt(id) != 0)
            return true;
    }
    return false;
}

int CGeotekBerRec::Calculate()
{
    return RunCollectingMessages([this] {
        CGeotekRun run = Begin();
        return Finish(run);
    });
}

// The ended flag tells Finish whether checks may follow. Missing or refused input leaves the
// problem null, while a failed design step keeps the problem and the bits reached so far.
CGeotekRun CGeotekBerRec::Begin()
{
    CGeotekRun calc;
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(this);
    calc.problem = run ? run->GetProblem() : nullptr;
    // A problem can only come from a run, so the second test may use the run without asking for it
    // again.
    if (!calc.problem || !run->CheckCalcInput()) {
        calc.problem = nullptr; // nothing ran: the run answers 0
        calc.ended = true;
        return calc;
    }
    calc.ended = !RunDesignSteps(calc);
    return calc;
}

// A failed step skips the checks but not the answer: if the statics model is ready and the
// combinations then fail, the result is GT_STATE_STATICS alone.
int CGeotekBerRec::Finish(CGeotekRun& calc)
{
    if (!calc.ended)
        RunCheckSteps(calc);
    calc.ended = true;
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(this);
    return calc.problem && run ? calc.bits : 0;
}

bool CGeotekBerRec::RunDesignSteps(CGeotekRun& calc)
{
    CGeotekProblem* problem = calc.problem;
    CQvRecordDocument* doc = GetDocument();
    // Both are references into calc, so whatever is written here outlives an early return and
    // reaches RunCheckSteps and Finish.
    int& s = calc.state;
    int& r = calc.bits;
    s = doc ? doc->GetCalcState() : 0;
    r = 0;
    // The mode overrules the stored field at every run: 0 switches the design on, 1 and 2 switch
    // it off. This must come before the AnySet tests, whose ranges include this field.
    PutBool(m_mode == 0 ? 1 : 0, GB_REINFORCEMENT);
    if (!problem->CheckInput())
        return false;
    SayWhatCannotRun(*problem, s);
    // The statics model, unless it is still valid.
    if (AnySet(GB_STABILITY, GB_PUNCHING)) {
        if (!(s & GT_STATE_STATICS)) {
            if (!problem->BuildStaticsModel())
                return false;
            // RunCheckSteps reads this flag to decide whether the combinations and section forces
            // are computed a second time.
            calc.built = true;
        }
        r = GT_STATE_STATICS;
    }
    // The combinations; computing the reinforcement needs the capacity ones.
    if (AnySet(GB_STABILITY, GB_CRACKS)) {
        const int capacity = m_capacity;
        if (m_reinforcement)
            PutBool(1, GB_CAPACITY);
        const bool ok = problem->CalculateCombinations();
        // The user's choice is put back before the result is tested, so a failure does not leave
        // the capacity check switched on.
        PutBool(capacity, GB_CAPACITY);
        if (!ok) {
            problem->EndCalculation();
            return false;
        }
    }
    if (m_stability || (s & GT_STATE_STABILITY))
        r |= GT_STATE_STABILITY;
    // A problem that skips the bearing check loses the bit even when the earlier state held it.
    if ((m_bearing || (s & GT_STATE_BEARING)) && !problem->SkipsBearingCapacity())
        r |= GT_STATE_BEARING;
    if (doc)
        doc->ForgetShownWarnings();
    problem->CheckMembers();
    if (AnySet(GB_REINFORCEMENT, GB_PUNCHING) && !problem->CalculateSectionForces()) {
        problem->EndCalculation();
        return false;
    }
    // The reinforcement: computing it makes every later result new.
    if (m_reinforcement) {
        // Clears calc.state too, so the minimum reinforcement is computed again and RunCheckSteps
        // takes over no check bit from an earlier run. The stability and bearing bits were already
        // taken over above and stay.
        s = 0;
        if (!problem->DesignReinforcement()) {
            problem->EndCalculation();
            return false;
        }
        r |= GT_STATE_REINFORCEMENT;
    } else if (s & GT_STATE_REINFORCEMENT) {
        r |= GT_STATE_REINFORCEMENT;
    }
    if (AnySet(GB_REINFORCEMENT, GB_PUNCHING)) {
        // An earlier minimum serves only if its bit is still set and this run designed no
        // reinforcement.
        if (!((s & GT_STATE_MINIMUM) && !m_reinforcement) && !problem->CalculateMinimumReinforcement())
            return false;
        r |= GT_STATE_MINIMUM;
    }
    // The column and punching checks need a valid capacity check: without
    // one they are switched off, and the user is told so before the checks.
    if ((m_column || m_punching) && !m_capacity && !(s & GT_STATE_CAPACITY)) {
        TellUser(IDS_GB_COLUMN_NEEDS_CAPACITY, MB_OK);
        PutBool(0, GB_COLUMN);
        PutBool(0, GB_PUNCHING);
    }
    return true;
}

void CGeotekBerRec::SayWhatCannotRun(const CGeotekProblem& problem, int state) const
{
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(this);
    // Only the rectangular footing has a column and a punching check; the
    // run switches them off and says so itself without a valid capacity
    // check (computing the reinforcement makes every earlier check old).
    const bool capacityValid = m_capacity != 0 || (m_reinforcement == 0 && (state & GT_STATE_CAPACITY) != 0);
    const bool footing = run && run->GetModel() == GT_MODEL_FOOTING && capacityValid;
    // Several checks share the capacity combinations. For a footing with capacity, reinforcement,
    // column and punching chosen and no such combination, the warning gets four lines.
    const struct {
        bool chosen;
        UINT check;
        int kind;
    } needs[] = {
        {m_stability != 0, IDS_GB_CHECK_STABILITY, GT_COMBINATION_STABILITY},
        {m_bearing != 0 && !problem.SkipsBearingCapacity(), IDS_GB_CHECK_BEARING, GT_COMBINATION_BEARING},
        {m_capacity != 0, IDS_GB_CHECK_CAPACITY, GT_COMBINATION_CAPACITY},
        {m_reinforcement != 0, IDS_GB_CHECK_REINFORCEMENT, GT_COMBINATION_CAPACITY},
        {m_cracks != 0, IDS_GB_CHECK_CRACKS, GT_COMBINATION_CRACKS},
        {footing && m_column != 0, IDS_GB_CHECK_COLUMN, GT_COMBINATION_CAPACITY},
        {footing && m_punching != 0, IDS_GB_CHECK_PUNCHING, GT_COMBINATION_CAPACITY},
    };
    CString text;
    for (const auto& need : needs) {
        if (!need.chosen || problem.HasCombinationOfKind(need.kind))
            continue;
        CString line;
        // The name of the kind is found by adding its number to the base id, so those strings must
        // be numbered like the kinds.
        line.Format(LoadStringText(IDS_GB_CHECK_WITHOUT_KIND), static_cast<LPCTSTR>(LoadStringText(need.check)),
                    static_cast<LPCTSTR>(LoadStringText(static_cast<UINT>(IDS_GT_COMBINATION_KIND_BASE + need.kind))));
        text += "\n" + line;
    }
    // The table leaves this case out, so that a skipped bearing check is explained by the rock and
    // not by a missing combination.
    if (m_bearing != 0 && problem.SkipsBearingCapacity())
        text += "\n" + LoadStringText(IDS_GB_NO_BEARING_ON_ROCK);
    if (!text.IsEmpty())
        TellUser(LoadStringText(IDS_GB_CHECKS_NOT_RUN) + text, MB_OK | MB_ICONEXCLAMATION);
}

// Adds the bits of the checks to those of the design steps. Each way out passes EndCalculation,
// and after a failure the bits of the design steps stand alone.
void CGeotekBerRec::RunCheckSteps(CGeotekRun& calc)
{
    CGeotekProblem* problem = calc.problem;
    const int s = calc.state;
    int& r = calc.bits;
    int c = 0;
    if (AnySet(GB_CAPACITY, GB_PUNCHING)) {
        c = problem->CheckCapacity();
        // An answer without any bit counts as a failed check, not as a check with nothing to do.
        if (c == 0) {
            problem->EndCalculation();
            return;
        }
        // A model built in this run computes its combinations once more
        // over the checked sections.
        if (calc.built) {
            if (!problem->CalculateCombinations() || !problem->CalculateSectionForces()) {
                problem->EndCalculation();
                return;
            }
            // The second answer replaces the first, which came before the combinations were
            // repeated.
            c = problem->CheckCapacity();
            if (c == 0) {
                problem->EndCalculation();
                return;
            }
        }
    }
    // A bit comes from this run or from the state still valid. If only stability is chosen, c
    // stays 0 and an earlier capacity bit is carried over from s.
    for (const int bit : {GT_STATE_CAPACITY, GT_STATE_CRACKS, GT_STATE_COLUMN, GT_STATE_PUNCHING}) {
        if ((c & bit) || (s & bit))
            r |= bit;
    }
    problem->EndCalculation();
}

// The answer 0 refuses a file newer than the program. Both version limits in IsFieldInFile lie
// within the range that gets the asking flag.
int CGeotekBerRec::GetFileFormatFlags(int& flags)
{
    const int answer = CQvRecord::GetFileFormatFlags(flags);
    const int version = GetFileDataVersion();
    if (version > QV_PROGRAM_VERSION)
        return 0;
    if (version <= GT_VERSION_603)
        flags |= QV_FILE_ASK_FIELDS;
    return answer;
}

// A file of version 510 lacks the mode, the bearing and the crack field; one of version 600 has
// the mode but still lacks the other two.
bool CGeotekBerRec::IsFieldInFile(int fieldId) const
{
    const int version = GetFileDataVersion();
    if (fieldId == GB_REINFORCEMENT_MODE && version < GT_VERSION_520)
        return false;
    if ((fieldId == GB_BEARING || fieldId == GB_CRACKS) && version <= GT_VERSION_603)
        return false;
    return CQvRecord::IsFieldInFile(fieldId);
}

void CGeotekBerRec::ResetState(bool loading)
{
    CQvRecord::ResetState(loading);
    // An old file with the design switched off gets mode 1, otherwise mode 0. Without this the
    // mode would stay at its default 0, and the next run would switch the design on again.
    if (loading && GetDocument() && GetFileDataVersion() < GT_VERSION_520)
        PutInt(m_reinforcement == 0 ? 1 : 0, GB_REINFORCEMENT_MODE);
}

/*
 * Runs the beam calculation and returns bits for the results it made valid. Calculate finds the
 * beam root record, and RunSteps calls the root's steps in a fixed order, each building on what
 * earlier steps left there. Some failures end the run with the bits gained so far, while others
 * only give a message and leave their bit unset. The remaining methods store the options. The mode
 * decides the generation option at each run, but is derived from that option when an old file
 * lacks it.
 */
#include "programs/qvbeam/model/CBetBjeBerRec.h"

#include "framework/model/CQvRecordDocument.h"
#include "platform/base/MessageBox.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CMinMangelKBListe.h"
#include "platform/base/CArchive.h"
#include "statics/model/StaticsFileVersions.h"
#include "statics/model/StaticsStrings.h"

IMPLEMENT_SERIAL(CBetBjeBerRec, CStaBjeBerRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBetBjeBerRec)

namespace {

// Only tells the user; whether the run ends is up to the caller.
void Error(const CQvDataSource& run, UINT id)
{
    run.TellUser(id, MB_OK | MB_ICONHAND);
}

// The first data version whose files hold the mode.
constexpr int kVersionWithMode = 602;

void Warning(const CQvDataSource& run, UINT id)
{
    run.TellUser(id, MB_OK | MB_ICONEXCLAMATION);
}

// The steps the user chose for a run, as they stand when it starts.
struct ChosenSteps {
    bool statics = false;
    bool cracks = false; // cracks and deflections
    bool minimum = false;
    bool required = false;
    bool generate = false;
    bool capacity = false;
    bool quantities = false;
};

} // namespace

void CBetBjeBerRec::DefineFields(CQvDataExchange& dx)
{
    CStaBjeBerRec::DefineFields(dx);
    SetRecordInfoFlags(dx, 2);
    DefineBoolField(dx, m_minimum, BB_MINIMUM, {.flags = QV_FIELD_HAS_DEFAULT, .initial = 1});
    DefineBoolField(dx, m_required, BB_REQUIRED, {.flags = QV_FIELD_HAS_DEFAULT, .initial = 1});
    DefineBoolField(dx, m_generate, BB_GENERATE, {.flags = QV_FIELD_HAS_DEFAULT, .initial = 1});
    DefineBoolField(dx, m_capacity, BB_CAPACITY, {.flags = QV_FIELD_HAS_DEFAULT, .initial = 1});
    DefineBoolField(dx, m_quantities, BB_QUANTITIES, {.flags = QV_FIELD_HAS_DEFAULT, .initial = 1});
    DefineIntField(dx, m_mode, BB_MODE, {.flags = QV_FIELD_HAS_DEFAULT, .format = "%i", .initial = 0});
}

int CBetBjeBerRec::GetFileFormatFlags(int& flags)
{
    // Passes 601, the last version without the mode, as the limit.
    return VersionedFormatFlags(GetFileDataVersion(), kVersionWithMode - 1, QV_FILE_ASK_FIELDS, flags,
                                [this](int& f) { return CStaBjeBerRec::GetFileFormatFlags(f); });
}

bool CBetBjeBerRec::IsFieldInFile(int fieldId) const
{
    if (fieldId == BB_MODE && GetFileDataVersion() < kVersionWithMode) {
        // Noted here, during reading, so that Serialize can fill in the mode afterwards. The
        // member is mutable because this method is const.
        m_modeAbsent = true;
        return false;
    }
    return CStaBjeBerRec::IsFieldInFile(fieldId);
}

void CBetBjeBerRec::Serialize(CArchive& ar)
{
    CStaBjeBerRec::Serialize(ar);
    // Must follow the base call, which reads m_generate. A version 601 file with generation off
    // gets mode 1 (check), with generation on mode 0 (design). Clearing the flag keeps it from
    // affecting a later load.
    if (ar.IsLoading() && m_modeAbsent) {
        m_mode = m_generate ? BB_MODE_DESIGN : BB_MODE_CHECK;
        m_modeAbsent = false;
    }
}

int CBetBjeBerRec::Calculate()
{
    CBetBjelkeQvRec* root = CBetBjelkeQvRec::AsBeamRecord(GetRootRecord());
    // Outside a beam root record nothing is calculated and no bit is set.
    return root ? RunCollectingMessages([&] { return RunSteps(root); }) : 0;
}

int CBetBjeBerRec::RunSteps(CBetBjelkeQvRec* root)
{
    const CQvRecordDocument* document = GetDocument();
    const int state = document ? document->GetCalcState() : 0;
    // The mode overrides the stored generation option. This has to come before the copy below, or
    // the run would use the old choice.
    PutBool(m_mode == BB_MODE_DESIGN ? 1 : 0, BB_GENERATE);
    const ChosenSteps chosen{.statics = m_statics != 0,
                             .cracks = m_displacements != 0,
                             .minimum = m_minimum != 0,
                             .required = m_required != 0,
                             .generate = m_generate != 0,
                             .capacity = m_capacity != 0,
                             .quantities = m_quantities != 0};
    // Cracks, capacity and quantities are the choices that ask for the check's preconditions.
    const bool needCheck = chosen.cracks || chosen.capacity || chosen.quantities;
    const bool hasUls = root->HasUlsCombinations() != 0;
    const bool hasSls = root->HasSlsCombinations() != 0;
    // Generation without ultimate combinations is left out of the precondition because the run
    // stops for that reason further down.
    if (!root->CheckCanCalculate(needCheck, chosen.generate && hasUls))
        return 0;
    // An existing solution is reused only when no step here needs fresh statics. With the statics
    // bit set and just quantities chosen, SolveStiffness is skipped.
    const bool statNeeded =
        !(state & QB_CALC_STATICS) || chosen.required || chosen.generate || chosen.capacity || chosen.cracks;

    // The statics.
    if (chosen.statics || statNeeded) {
        if (!root->SolveStiffness()) {
            Error(*this, IDS_QB_STATICS_FAILED);
            return 0;
        }
    }
    // Also right when solving was skipped, because the document's state then already had this bit.
    int result = QB_CALC_STATICS;
    // Missing ultimate combinations end the run at once only for generation, which returns the
    // statics bit alone. If no chosen step needs them, a warning is enough.
    if (!hasUls) {
        if (chosen.required || chosen.generate || chosen.capacity) {
            Error(*this, IDS_QB_NO_ULS_COMBINATIONS);
            if (chosen.generate)
                return result;
        } else {
            Warning(*this, IDS_ST_NO_ULS_COMBINATIONS);
        }
    }
    if ((chosen.required || chosen.generate || chosen.capacity || chosen.cracks) && !root->CalcFlangeWidths())
        Warning(*this, IDS_QB_FLANGES_FAILED);
    // Generation alone does not need this, as it distributes its own bars after proposing them.
    if ((chosen.required || chosen.capacity || chosen.cracks) && !root->DistributeReinforcement(1, 0)) {
        Error(*this, IDS_QB_SECTION_FAILED);
        return result;
    }
    if (chosen.required || chosen.generate) {
        if (!root->MakeUlsSectionForces()) {
            Error(*this, IDS_QB_ULS_FORCES_FAILED);
            return result;
        }
        result |= QB_CALC_ULS_FORCES;
    }
    if (chosen.cracks) {
        // Missing service combinations are reported but do not end the run, so the other chosen
        // steps still get their turn. The crack block below tests hasSls again.
        if (!hasSls) {
            Error(*this, IDS_ST_NO_SLS_COMBINATIONS);
        } else if (!root->MakeSlsSectionForces()) {
            Error(*this, IDS_QB_SLS_FORCES_FAILED);
            return result;
        } else {
            result |= QB_CALC_SLS_FORCES;
        }
    }
    // Generation needs the required areas even when the user did not ask for them. The bits are
    // set only when they were asked for.
    if (chosen.required || chosen.generate) {
        if (!root->CalcRequiredReinforcement()) {
            Error(*this, IDS_QB_REQUIRED_FAILED);
            return result;
        }
        if (chosen.required)
            result |= QB_CALC_REQUIRED | QB_CALC_SECTION_REINFORCEMENT;
    }
    if (chosen.minimum) {
        if (root->CalcMinimumReinforcement())
            result |= QB_CALC_MINIMUM;
        else
            Warning(*this, IDS_QB_MINIMUM_FAILED);
    }
    // A blocked generation is skipped without a message, and the later steps use the bars already
    // there.
    if (chosen.generate && !root->IsGenerationBlocked()) {
        UINT failure = 0;
        // The new bars must be distributed to the sections before the capacity check below reads
        // them.
        if (!root->GenerateReinforcement(&failure) || !root->DistributeReinforcement(1, 0)) {
            // The proposal's own message first, then the step's.
            if (failure != 0)
                Error(*this, failure);
            Error(*this, IDS_QB_GENERATION_FAILED);
            return result;
        }
        // The end anchorages come after the capacity check. If either fails, the proposal stays
        // and the run goes on with a warning.
        if (root->CheckUltimateCapacity() && root->MakeEndAnchorages()) {
            // The stirrups proposed for the bars needed, fitted to the bars
            // laid in, so that the proposal passes its own shear check.
            if (!root->DistributeReinforcement(1, 0) || !root->FitStirrupsToGivenBars()) {
                Error(*this, IDS_QB_GENERATION_FAILED);
                return result;
            }
            // A failure here is shown as an error but does not end the run; only the checked bit
            // stays unset.
            if (root->CheckSectionReinforcement())
                result |= QB_CALC_GENERATED_CHECKED;
            else
                Error(*this, IDS_QB_REQUIRED_FAILED);
        } else {
            Warning(*this, IDS_QB_ANCHORAGE_FAILED);
        }
    }
    if (chosen.capacity) {
        // Capacity can be chosen without the required or generation step, so it makes the section
        // forces itself.
        if (!root->MakeUlsSectionForces()) {
            Error(*this, IDS_QB_ULS_FORCES_FAILED);
            return result;
        }
        result |= QB_CALC_ULS_FORCES;
        if (root->CheckUltimateCapacity())
            result |= QB_CALC_ULS_CHECK;
        else
            Warning(*this, IDS_QB_ULS_CHECK_FAILED);
    }
    // Runs only with the minimum step chosen, and after the capacity check.
    if ((chosen.capacity || chosen.cracks) && chosen.minimum)
        root->CheckDetailing();
    if (chosen.cracks && hasSls) {
        // With the minimum step off, unmet requirements from an earlier run are removed. The
        // minimum bit then stands for the emptied list, not for a calculation.
        if (!chosen.minimum) {
            if (CMinMangelKBListe* unmet = root->GetUnmetRequirements())
                unmet->RemoveAll();
            result |= QB_CALC_MINIMUM;
        }
        // Each step's own message of its problems first, then the step's.
        UINT problems = 0;
        // A problem message does not by itself mean failure: the return value alone decides
        // whether the bit is set. The same holds for the deflections below.
        const bool cracks = root->CheckCracks(problems);
        if (problems != 0)
            Warning(*this, problems);
        if (cracks)
            result |= QB_CALC_CRACKS;
        else
            Warning(*this, IDS_QB_CRACK_CHECK_FAILED);
        const bool deflections = root->CalcDeflections(problems);
        if (problems != 0)
            Warning(*this, problems);
        if (deflections)
            result |= QB_CALC_DEFLECTIONS;
        else
            Warning(*this, IDS_QB_DEFLECTIONS_FAILED);
    }
    // A failure gives no message here, only a missing bit.
    if (chosen.quantities && root->CalculateQuantities(root->GetModelKind()))
        result |= QB_CALC_QUANTITIES;
    // The summary comes last, after the checks, and has no bit of its own; its failure leaves the
    // result unchanged.
    if (chosen.capacity && !root->MakeSummary())
        Warning(*this, IDS_QB_SUMMARY_FAILED);
    return result;
}

/*
 * Runs the beam calculation in a fixed order: input check, statics, displacements. Each step
 * depends on the one before, and the answer collects a bit for every result that stands at the
 * end. Calculate only wraps RunSteps so that its messages are gathered.
 */
#include "statics/model/CStaBjeBerRec.h"

#include "framework/model/CQvRecordDocument.h"
#include "platform/base/MessageBox.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/StaticsStrings.h"

IMPLEMENT_SERIAL(CStaBjeBerRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CStaBjeBerRec)

void CStaBjeBerRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    SetRecordInfoFlags(dx, QV_INFO_KEEPS_CALC_STATE);
    DefineBoolField(dx, m_statics, BB_STATICS, {.flags = QV_FIELD_HAS_DEFAULT, .initial = 1});
    DefineBoolField(dx, m_displacements, BB_DISPLACEMENTS, {.flags = QV_FIELD_HAS_DEFAULT, .initial = 1});
}

int CStaBjeBerRec::Calculate()
{
    return RunCollectingMessages([this] { return RunSteps(); });
}

int CStaBjeBerRec::RunSteps()
{
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord());
    if (!run)
        return 0;
    const bool ultimate = run->HasUlsCombinations() != 0;
    const bool serviceability = run->HasSlsCombinations() != 0;
    const CQvRecordDocument* document = GetDocument();
    const int present = document ? document->GetCalcState() : 0;

    // A failed input check answers 0 even if the document held results before.
    if (!run->CheckState(0, -1))
        return 0;
    int reached = 0;
    if (m_statics) {
        if (!run->SolveStiffness())
            return 0;
        reached = kStaticsBit;
        // Missing ultimate combinations only give a warning here, while missing serviceability
        // combinations end the displacement step below.
        if (!ultimate)
            run->ShowMessage(IDS_ST_NO_ULS_COMBINATIONS, MB_ICONWARNING);
    } else {
        // The earlier statics still count when they are not run again. With a present state of 6
        // and only displacements chosen, reached is 2 here and the run can end at 6.
        reached = present & kStaticsBit;
    }

    if (!m_displacements)
        return reached | (present & kDisplacementsBit);
    if (!serviceability) {
        run->ShowMessage(IDS_ST_NO_SLS_COMBINATIONS, MB_ICONERROR);
        return reached;
    }
    // Displacements build on the statics, so they need the bit from this run or an earlier one.
    if (!(reached & kStaticsBit)) {
        run->ShowMessage(IDS_ST_STATICS_OUTDATED, MB_ICONERROR);
        return reached;
    }
    if (!run->ComputeDisplacements())
        return reached;
    return reached | kDisplacementsBit;
}

/*
 * Reads stored results and loads and turns them into plain values for drawing: texts with a
 * position and a face, or an interval along two members laid end to end. Nothing is calculated
 * anew, so the labels depend on the document's calculation state saying that the check has been
 * run.
 */
#include "programs/qvsoil/model/FigureResults.h"

#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordDocument.h"
#include "programs/qvsoil/model/CEnkLastGeoRec.h"
#include "programs/qvsoil/model/CGeoKapBDResult.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CLastGeoRec.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/RecordsOf.h"

#include <algorithm>

namespace {

// "Uu = " or "Uo = " and the utilisation as the result tables write it:
// the field's format with the user's decimal separator.
CString Labelled(const char* name, const CQvRecord& result, int fieldId)
{
    CString value;
    result.FormatFloat(value, fieldId, 0);
    return CString(name) + " = " + value;
}

} // namespace

std::vector<UtilisationLabel> UtilisationLabels(const CGeotekProblem& problem, int figureKind)
{
    std::vector<UtilisationLabel> labels;
    const CQvRecordDocument* doc = problem.GetDocument();
    // Without a document the state is 0 and no label is made, even if result records exist.
    const int state = doc ? doc->GetCalcState() : 0;
    if (figureKind == 3 && (state & GT_STATE_CAPACITY)) {
        for (const CQvRecord* result : RecordsOf<CQvRecord>(problem.GetCapacityResults())) {
            const CString part = result->GetString(GKB_PART);
            const float at = result->GetFloat(GKB_POSITION);
            // Each capacity record yields two labels at the same position, the bottom one first.
            labels.push_back({part, at, false, Labelled("Uu", *result, GKB_BOTTOM_USE)});
            labels.push_back({part, at, true, Labelled("Uo", *result, GKB_TOP_USE)});
        }
    } else if (figureKind == 4 && (state & GT_STATE_CRACKS)) {
        for (const CQvRecord* result : RecordsOf<CQvRecord>(problem.GetCrackResults())) {
            // The sign of permanent plus variable moment picks the face, so 20 and -30 give the
            // bottom face. A sum of 0 also counts as bottom.
            const bool top = result->GetFloat(GRB_PERMANENT) + result->GetFloat(GRB_VARIABLE) > 0.0f;
            labels.push_back({result->GetString(GRB_PART), result->GetFloat(GRB_POSITION), top,
                              Labelled(top ? "Uo" : "Uu", *result, GRB_USE)});
        }
    }
    return labels;
}

// Returns the smallest interval around the loads found, so an unloaded gap between two loads is
// included. With lengths 4 and 3, a part load from 1 to 3 on the first member and a uniform load
// on the second give {1, 7}.
std::pair<float, float> LoadedStretch(const CLastGeoRec& loadCase, const CStavQvElem* first,
                                      const CStavQvElem* second)
{
    bool any = false;
    float from = 0.0f;
    float to = 0.0f;
    const float offset = first ? first->GetLength() : 0.0f;
    for (const CEnkLastGeoRec* load : RecordsOf<CEnkLastGeoRec>(loadCase.GetLoads())) {
        const CQvRecord* member = load->GetRecordPtr(EL_SPAN);
        // The null test must come first: first or second may be null, and a load without a member
        // would then match it and be dereferenced below.
        if (!member || (member != first && member != second))
            continue;
        const float start = member == first ? 0.0f : offset;
        // The cast holds because the record has just been found equal to one of the two member
        // pointers.
        const float length = static_cast<const CStavQvElem*>(member)->GetLength();
        const bool uniform = load->GetKind() == GT_LOAD_UNIFORM;
        const float x1 = start + (uniform ? 0.0f : load->GetFloat(EL_X1));
        const float x2 = uniform ? start + length : x1 + load->GetFloat(EL_LENGTH);
        // The first load sets both limits; comparing it with the initial 0 would stretch the
        // interval back to the member start.
        from = any ? std::min(from, x1) : x1;
        to = any ? std::max(to, x2) : x2;
        any = true;
    }
    return {from, to};
}

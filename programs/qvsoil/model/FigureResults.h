// What the models' figures show of the results: the utilisation labels
// of the concrete checks (figure kinds 3 and 4) and the stretch a
// ground-pressure case loads (figure kind 6).
#pragma once

#include "platform/base/CString.h"

#include <utility>
#include <vector>

class CGeotekProblem;
class CLastGeoRec;
class CStavQvElem;

// One label: the part or direction the section belongs to, its position,
// the face it concerns (true: the top or front face) and its text.
struct UtilisationLabel {
    CString part;
    float position;
    bool top;
    CString text;
};

// Kind 3: the capacity summaries, "Uu = " and "Uo = " of each; kind 4:
// the crack summaries, "Uo = " where the moments of the case add up to
// more than 0, else "Uu = "; the utilisation written as the result tables
// write it (two decimals, the user's decimal separator). None for another kind, and
// none while the document's calculation state lacks the check's bit.
std::vector<UtilisationLabel> UtilisationLabels(const CGeotekProblem& problem, int figureKind);

// The stretch [from, to] that the case's loads cover on a direction's two
// members, the first running from 0 to its length, the second on from
// there; a uniform load covers its whole member. {0, 0} without loads.
std::pair<float, float> LoadedStretch(const CLastGeoRec& loadCase, const CStavQvElem* first,
                                      const CStavQvElem* second);

// A beam-statics document for the tests: a windowless document whose root
// is the beam run record, prepared as a new document (a calculation and a
// print-options record, one material and the first node), with helpers that
// build spans, load cases and combinations as the user would.
#pragma once

#include "framework/model/testmodel/TestModel.h"
#include "platform/base/MessageBox.h"
#include "platform/testsupport/TestSupport.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomKBRec.h"
#include "statics/model/CTLastKBSnittRec.h"

#include <cstdint>
#include <vector>

// The flags a value typed into a table carries.
constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;

struct BeamModel {
    BeamModel();
    // A model whose root is the given run record (of a derived class).
    explicit BeamModel(CStatBjelkQvRec* root);
    BeamModel(const BeamModel&) = delete;
    BeamModel& operator=(const BeamModel&) = delete;

    CStavQvElem* Span(int index) const { return static_cast<CStavQvElem*>(run->GetSpans()->GetAt(index)); }
    CKnuteOpplKBElem* Node(int index) const { return static_cast<CKnuteOpplKBElem*>(run->GetNodes()->GetAt(index)); }
    int SpanCount() const { return run->GetSpans()->GetCount(); }
    int NodeCount() const { return run->GetNodes()->GetCount(); }

    CTGeomKBRec* AddGeometry();
    // A span at the end with the length typed in.
    CStavQvElem* AppendSpan(float length);
    // A span inserted before the span at the index.
    CStavQvElem* InsertSpan(int index, float length);
    CLastKBRec* AddLoadCase(LPCTSTR name);
    // A load of the type on span number span (values as typed: mm, kN/m, kN,
    // kNm).
    CEnkLastQvRec* AddLoad(CLastKBRec* loadCase, int type, int span, float x1, float length, float q1,
                           float q2 = 0.0f);
    // An entry of the combination for the load case.
    CEnkKombQvRec* AddEntry(CKombKBRec* combination, CLastKBRec* loadCase, int criterion, float maxFactor,
                            float minFactor, float psi = 1.0f);
    CKombKBRec* AddCombination(int kind);
    // What the solver left for a load case: the rotation of a node (rad),
    // its support-force field (1 moment Nmm, 2 reaction N, 3 to 5 the moment
    // shares), the load-case record of the station of a span at x (null
    // when no station lies within 0.01 mm of x), a span's end forces.
    float Rotation(int node, CLastQvRec* loadCase) const;
    float SupportForce(int node, CLastQvRec* loadCase, int fieldId) const;
    CTLastKBSnittRec* Station(int span, float x, CLastQvRec* loadCase) const;
    const CQvMatrise* EndForces(int span, CLastQvRec* loadCase) const;
    // The positions of a span's stations.
    std::vector<float> StationPositions(int span) const;

    // The node positions, left to right.
    std::vector<float> NodePositions() const;

    // Inside an undo action named "Sett inn".
    void BeginAction();
    void EndAction();

    CTestDocument doc;
    CStatBjelkQvRec* run;
};

// Every number field of the record as its bits, and the index (plus 1) of
// the record each of its pointer fields points to, in that record's list.
void AppendFieldBits(CQvRecord* record, std::vector<std::uint64_t>& out);
// What the stations of every span hold: their fields, the number of records
// of each of their lists and every field of those records.
std::vector<std::uint64_t> StationDump(const BeamModel& model);

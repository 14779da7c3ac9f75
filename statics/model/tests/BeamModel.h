// A beam-statics document for the tests: a windowless document whose root
// is the beam run record, prepared as a new document (a calculation and a
// print-options record, one material and the first node), with helpers that
// build spans, load cases and combinations as the user would.
#pragma once

#include "framework/model/testmodel/TestModel.h"
#include "platform/base/MessageBox.h"
#include "platform/testsupport/TestSupport.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomKBRec.h"

#include <vector>

// The flags a value typed into a table carries.
constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;

struct BeamModel {
    BeamModel();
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
    CKombKBRec* AddCombination(int kind);
    // The node positions, left to right.
    std::vector<float> NodePositions() const;

    // Inside an undo action named "Sett inn".
    void BeginAction();
    void EndAction();

    CTestDocument doc;
    CStatBjelkQvRec* run;
};

// A section element: a station of a bar at one position. It owns the
// results of that position for every load case (list 133), every
// combination (134), the envelopes (141), the displacements (144, 147) and
// its statics companion (146), and the check records of the concrete
// section kinds (135, 136). The concrete sections derive from it, each with
// its kind code.
#pragma once

#include "statics/model/CQvElemData.h"
#include "statics/model/StaticsLinks.h"

#include <vector>

class CKombQvRec;
class CLastQvRec;
class CQvDrawing;
class CQvEndKreftRec;
class CStavQvElem;
class CTLastSnittRec;

// Field ids.
enum TverrField : int {
    TV_POSITION = 0,  // float, x along the bar, mm
    TV_GENERATED = 1, // bool: the bar generated the section
    TV_KIND = 2,      // int, selects the record's kind
    TV_GEOMETRY = 3   // pointer to the section geometry at x
};

class CQvTverrElem : public CQvElemData {
    DECLARE_SERIAL(CQvTverrElem)
    DECLARE_FIELD_MAP()
public:
    CQvTverrElem() = default;

    int GetKindCode() const { return m_nKindCode; }
    float GetPosition() const { return m_position; }
    CQvRecordList* GetLoadCaseResults() const { return m_caseResults; }
    CQvRecordList* GetCombinationResults() const { return m_combinationResults; }
    CQvRecordList* GetEnvelopes() const { return m_envelopes; }
    CQvRecordList* GetDisplacements() const { return m_displacements; }

    // The bar that owns the section.
    virtual CStavQvElem* GetParent() const;
    // The effective depth of the section (mm) that gives the zones of
    // deductible shear near the supports (flag 1: to the bottom
    // reinforcement); 0 for a station of the statics, which has none.
    virtual double GetEffectiveDepth(int flag) { (void)flag; return 0.0; }
    // Makes one of the section's sets of reinforcement active: kind 1 the
    // set of the design, any other kind the set of the checks; false when
    // the section cannot. A station of the statics has none and agrees.
    virtual bool SelectBarLists(int kind) { (void)kind; return true; }
    // The record of a concrete section's first flange, which holds the
    // section's result lists where the section itself has none; none for a
    // station of the statics.
    virtual CQvRecord* GetFirstFlangeRecord() { return nullptr; }
    // A small symbol of the section with its top left corner at (x, y), of
    // the size given (unscaled and scaled by the figure); a station of the
    // statics draws none.
    virtual void DrawSymbol(CQvDrawing* surface, float x, float y, float size, float scaledSize)
    {
        (void)surface;
        (void)x;
        (void)y;
        (void)size;
        (void)scaledSize;
    }
    // A record in list 133 at the end (index -1) or before the index,
    // linked to the load case.
    virtual void AddLoadCaseResult(CLastQvRec* loadCase, int index);
    // Removes the record at the index, or (index -1) the one linked to the
    // load case.
    virtual void RemoveLoadCaseResult(CLastQvRec* loadCase, int index);
    virtual void ClearLoadCaseResults();
    // A record in list 134 linked to the combination; a combination of kind
    // 1 or 8 also gets a displacement record in list 144. A combination that
    // is not calculated (kind -2) gets nothing and the answer is -2.
    virtual int AddCombinationResult(CKombQvRec* combination, int index);
    // Kind 1 or 8 gives the combination a displacement record (one at
    // most); any other kind removes the one linked to it.
    virtual void ChangeCombinationKind(CKombQvRec* combination, int kind, int index);
    virtual void RemoveCombinationResult(CKombQvRec* combination, int index);
    virtual void ClearCombinationResults();

    // The position, and the result of list 133 linked to the load case.
    CTLastSnittRec* FindLoadCaseResult(float& x, CLastQvRec* loadCase) const;
    // The results of list 133 linked to each of the load cases, in their
    // order (null where there is none), found in one walk of the list.
    void FindLoadCaseResults(const std::vector<LinkTarget>& loadCases, std::vector<CTLastSnittRec*>& results) const;
    // The combination's record of list 134 (index -1) or envelope record
    // number index of list 141.
    CQvRecord* GetCombinationResult(CKombQvRec* combination, int index) const;
    // The combination's record of list 134, the combination's index found
    // once for all stations (LinkTargetOf).
    CQvRecord* FindCombinationResult(const LinkTarget& combination) const;
    // The load case's result starts from the bar's end forces of the load
    // case at the section's position.
    void EvaluateLoadCaseResult(CQvEndKreftRec* barResult, CLastQvRec* loadCase);
    // The position and, when a further section follows in the same list,
    // its position; false when none follows.
    bool GetPositionAndNext(float& x, float& next) const;
    // The displacement record of list 144 linked to the record; null
    // without the list.
    CQvRecord* FindDisplacementRecord(const CQvRecord* record) const;

    void DefineFields(CQvDataExchange& dx) override;
    void Initialize() override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    // A new section: its kind code, its administrator, a result record for
    // every load case and combination, two envelopes and a displacement
    // envelope.
    void ResetState(bool loading) override;
    // The geometry read as an index: geometry number index of the
    // section-geometry list, the first for -1.
    CQvRecord* GetRelatedRecord(int kind, int index) override;
    // The fields and the result lists of another section.
    void CopyFrom(CQvRecord* other) override;

protected:
    int m_nKindCode = 0; // the kind of section of the class

    float m_position = 0.0f;
    int m_generated = 0;
    int m_kind = 0;
    CQvRecordPtr m_geometry;

    CQvRecordList* m_capacitySections = nullptr;  // 135
    CQvRecordList* m_crackSections = nullptr;     // 136
    CQvRecordList* m_caseResults = nullptr;       // 133
    CQvRecordList* m_combinationResults = nullptr; // 134
    CQvRecordList* m_envelopes = nullptr;          // 141
    CQvRecordList* m_displacements = nullptr;      // 144
    CQvRecordList* m_displacementEnvelope = nullptr; // 147
    CQvRecordList* m_companion = nullptr;          // 146
};

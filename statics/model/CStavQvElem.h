// A bar element: a member of the structural model, in the continuous beam
// a span. It owns the records of its analysis: its stations (113), its
// segments (121), its stiffness (131), its end forces per load case (132),
// its span forces per combination (124), its displacements (145), its
// station subdivision (123) and its statics companion (146). It generates
// its stations, answers its end codes, its rotational stiffness and its end
// forces to the solver, and keeps result records for every load case and
// combination of the model. The concrete bar kinds derive from it, each
// with its kind code and the section kind it creates.
#pragma once

#include "statics/model/CQvElemData.h"
#include "statics/model/StaticsLinks.h"

#include <cstddef>
#include <span>
#include <vector>

class CEnkLastQvRec;
class CKnuteQvElem;
class CKombQvRec;
class CLastQvRec;
class CQvEndKreftRec;
class CQvMatrise;
class CQvTverrElem;
struct LoadCaseResultTable;
class LoadCaseResultRows;
struct StationRecordColumn;
class CStatikkStav;
class CTGeomQvRec;
class CTLastSnittRec;

// Field ids.
enum StavField : int {
    SB_MATERIAL = 0,   // pointer to the material
    SB_KIND = 1,       // int, selects the record's kind
    SB_LENGTH = 2,     // float, mm, kept as a calculated value
    SB_FACTOR_3 = 3,   // float, default 1
    SB_FACTOR_4 = 4,   // float, default 1
    SB_FACTOR_5 = 5,   // float, default 1
    SB_START_NODE = 6, // pointer to the left node
    SB_END_NODE = 7    // pointer to the right node
};

// The end codes of a bar: the left node's support type + 256 x the right
// node's.
constexpr int SB_END_CODE_FACTOR = 256;

// A load (or a piece of one) on a bar, of load case number loadCase.
struct BarLoadPart {
    size_t loadCase = 0;
    CEnkLastQvRec* load = nullptr;
};

class CStavQvElem : public CQvElemData {
    DECLARE_SERIAL(CStavQvElem)
    DECLARE_FIELD_MAP()
public:
    CStavQvElem() = default;

    int GetKindCode() const { return m_nKindCode; }
    float GetLength() const { return m_length; }
    CKnuteQvElem* GetStartNode();
    CKnuteQvElem* GetEndNode();
    CQvRecordList* GetStations() const { return m_stations; }
    CQvRecordList* GetSegments() const { return m_segments; }
    CQvRecordList* GetEndForces() const { return m_endForces; }
    CQvRecordList* GetSpanForces() const { return m_spanForces; }
    CQvRecordList* GetSubdivision() const { return m_subdivision; }
    CQvTverrElem* GetStation(int index) const;

    // The length from the bar's end points (three dimensions), stored as a
    // calculated value when above 0; 0 when a point is missing.
    virtual int ComputeLengthFromEnds(int flag);
    // The same from the coordinates of the two nodes, when both exist and
    // differ.
    virtual int ComputeLengthFromNodes();
    // Rebuilds the stations: an odd number from 3 to 21 at equal steps,
    // the first at the start and the last at the end; a spacing not above 0
    // takes 0.7 times the height of the section at the start.
    virtual void GenerateSections(float spacing);
    // A generated station at x with the geometry (or the geometry that
    // covers x), before the first station beyond x.
    virtual CQvTverrElem* InsertSectionAt(float x, CTGeomQvRec* geometry);
    // The companion's stiffness of the bar into the stiffness list; 0
    // without a companion.
    virtual int UpdateStiffness(int flag);
    // Keeps exactly one segment, which takes its section from the source.
    virtual void SetSingleSegment(CQvRecord* source, int flag);
    // Result records of a load case: an end-force record (at the end for
    // index -1, else before the index) and a record at every station.
    virtual void AddLoadCase(CLastQvRec* loadCase, int index);
    virtual void RemoveLoadCase(CLastQvRec* loadCase, int index);
    virtual void ClearLoadCases();
    // Result records of a combination at every station, then a span-force
    // record.
    virtual void AddCombination(CKombQvRec* combination, int index);
    virtual void ChangeCombinationKind(CKombQvRec* combination, int kind, int index);
    virtual void RemoveCombination(CKombQvRec* combination, int index);
    virtual void ClearCombinations();

    // The first record of the companion list.
    CStatikkStav* GetStaticsBar() const;
    // Each station in order makes the set of reinforcement of the mode
    // active (CQvTverrElem::SelectBarLists); the first that refuses ends
    // the walk with false. True without stations.
    bool SelectSectionSets(int mode);
    // The global-to-local rotation of the bar: its companion's; null when
    // the companion gives none.
    CQvMatrise* GetStaticsTransform() const;
    // The bar's end points: the companion's answer, else the coordinates of
    // the nodes; false when missing.
    bool GetStartPoint(float& x, float& y, float& z);
    bool GetEndPoint(float& x, float& y, float& z);
    // The section geometry at x: the answer of the first segment that has
    // one there (with preferNext the next segment's when it has one too).
    CTGeomQvRec* FindSectionAt(float x, bool preferNext);
    void RemoveSectionAt(int index);
    // Stations 0.3 mm either side of x, unless stations lie that close
    // already; a neighbour within the gap is moved instead.
    void SplitSectionsAt(float x, float gap, CTGeomQvRec* geometry);

    // What the solver asks of a bar. While a calculation holds them, the end
    // codes are those the bar had when it took them: the nodes and their
    // supports do not change while a calculation runs.
    int GetEndCodes();
    void HoldEndCodes(bool hold);
    // The length and the end codes; answers the number of stations.
    int ReadBarEndData(float& length, int& codes);
    // The length, the end codes and the end-force record of the load case;
    // with the load case as a link target found once for many spans.
    CQvEndKreftRec* GetLoadCaseRecord(float& length, int& codes, CLastQvRec* loadCase);
    CQvEndKreftRec* GetLoadCaseRecord(float& length, int& codes, const LinkTarget& loadCase);
    CQvMatrise* GetElementMatrix(float& length, int& codes, CLastQvRec* loadCase, int kind);
    // The 2 x 2 stiffness of the first stiffness record.
    CQvMatrise* GetRotationalStiffness();
    // Station number index and its result of the load case.
    CTLastSnittRec* GetSectionLoadCaseResult(float& x, CLastQvRec* loadCase, int index);
    // Every station's result of the load case starts from the bar's end
    // forces.
    void EvaluateSectionsForLoadCase(CLastQvRec* loadCase);
    // The section forces of several load cases, station by station (the
    // bar's stations given in their order, as its list holds them): at each
    // station the result of every load case is reset, starts from the bar's
    // end forces of the load case and takes the load parts on this bar in
    // their order (parts sorted by load case, a load case being its index
    // in loadCases). The results of the load cases from number solvedCount
    // on are only reset. With a table, each station's results are added to
    // it as a row once they are computed, with their values. A station whose
    // results the kept rows hold (rows of the same load cases, as
    // FindLoadCaseResults finds them) takes them from there.
    void ComputeLoadCaseSections(std::span<CQvTverrElem* const> stations, const std::vector<LinkTarget>& loadCases,
                                 size_t solvedCount, std::span<const BarLoadPart> parts,
                                 LoadCaseResultTable* table = nullptr, LoadCaseResultRows* kept = nullptr);
    // The span-force record of the combination (index -1) or number index
    // is reset and, unless the combination is not calculated, takes every
    // station's result in turn; false when a station was not taken.
    bool EvaluateCombination(CKombQvRec* combination, int index);
    // The same with the stations and their results of the combination (or
    // of envelope number index) given, as the bar's own would be.
    bool EvaluateCombination(CKombQvRec* combination, int index, const StationRecordColumn& stations);

    void DefineFields(CQvDataExchange& dx) override;
    void Initialize() override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    // A new bar: its kind code, its administrator, a stiffness record, two
    // span-force envelopes, a displacement record and the records of every
    // load case and combination.
    void ResetState(bool loading) override;
    // A new start or end node gives a new length.
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;
    // The fields and the lists of another bar; the stations are generated
    // again.
    void CopyFrom(CQvRecord* other) override;

protected:
    // The station record of the bar's kind.
    virtual CQvTverrElem* CreateSection();

    int m_nKindCode = 0; // the kind of bar of the class

    CQvRecordPtr m_material;
    int m_kind = 0;
    float m_length = 0.0f;
    float m_factor3 = 0.0f;
    float m_factor4 = 0.0f;
    float m_factor5 = 0.0f;
    CQvRecordPtr m_startNode;
    CQvRecordPtr m_endNode;

    CQvRecordList* m_stations = nullptr;      // 113
    CQvRecordList* m_segments = nullptr;      // 121
    CQvRecordList* m_stiffness = nullptr;     // 131
    CQvRecordList* m_endForces = nullptr;     // 132
    CQvRecordList* m_spanForces = nullptr;    // 124
    CQvRecordList* m_displacements = nullptr; // 145
    CQvRecordList* m_subdivision = nullptr;   // 123
    CQvRecordList* m_companion = nullptr;     // 146

    bool m_endCodesHeld = false;
    int m_heldEndCodes = 0;
};

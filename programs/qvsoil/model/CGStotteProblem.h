// The retaining wall: a stem of height H on a base slab of width B (toe b
// in front of the stem, heel behind it), with the backfill behind the wall
// up to a slope tan beta, soil in front up to D above the underside of the
// base, groundwater hw above the underside, and the foundation soil under
// the base. Per metre of wall it is a plane bar model of four nodes and
// three members (toe, heel and stem, plate strips 1 m wide).
//
// The backfill turns the geometry into earth-pressure load cases; each
// stability and bearing combination gets its own surcharge earth pressure;
// the foundation soil checks every factor set, and the earth pressure may
// be raised from active towards at rest by the share the equilibrium
// needs.
#pragma once

#include "programs/qvsoil/model/GeotekModels.h"

class CGJordBakRec;
class CQvDrawing;
class CGJordUnderRec;
class CStabilEnveisRec;

// Field ids (after the problem's field 0). Lengths in mm.
enum GStotteField : int {
    GS_HEIGHT = 1,          // float, WallHeight, H: underside of the base to the wall top
    GS_FRONT_TERRAIN = 2,   // float, FrontTerrainHeight, D: ground in front above the underside
    GS_WATER_LEVEL = 3,     // float, WaterLevel, hw: groundwater above the underside
    GS_BASE_WIDTH = 4,      // float, BaseWidth, B
    GS_TOE_LENGTH = 5,      // float, ToeLength, b
    GS_STEM_FOOT = 6,       // float, StemThicknessFoot, c
    GS_STEM_TOP = 7,        // float, StemThicknessTop, ct
    GS_BASE_THICKNESS = 8,  // float, BaseThickness, t
    GS_BACKFILL_SLOPE = 9   // float, BackfillSlope, tan beta
};

// The nodes and members of the wall's bar model.
enum WallNode : int { GS_NODE_AXIS = 0, GS_NODE_TOE = 1, GS_NODE_HEEL = 2, GS_NODE_TOP = 3 };
enum WallMember : int { GS_MEMBER_TOE = 0, GS_MEMBER_HEEL = 1, GS_MEMBER_STEM = 2 };

// The geometry of the wall as its fields hold it.
struct WallGeometry {
    float H = 0.0f;
    float D = 0.0f;
    float hw = 0.0f;
    float B = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    float ct = 0.0f;
    float t = 0.0f;
    float tanBeta = 0.0f;

    // B - b - c.
    float Heel() const { return B - b - c; }
    // The backfill surface above the underside at the back end of the base.
    float BackfillHeight() const { return H + Heel() * tanBeta; }
};

// Messages of the wall.
constexpr UINT IDS_GT_WALL_OUTSIDE_BASE = 3407; // "Muren ligger utenfor sålen"
// Remarks of the printout.
constexpr UINT IDS_GS_COHESIVE_BACKFILL = 3452; // "Det er brukt kohesjonsmaterialer bak muren. ..."
constexpr UINT IDS_GS_PASSIVE_FRONT = 3453;     // "Det er brukt passivt jordtrykk foran ..."
constexpr UINT IDS_GS_ABOVE_REST = 3454;        // "Jordtrykket bak muren er større enn hviletrykk. ..."

class CGStotteProblem : public CGeotekModelProblem {
    DECLARE_SERIAL(CGStotteProblem)
    DECLARE_FIELD_MAP()
public:
    CGStotteProblem() { m_nModelKind = m_kind = 0; }

    WallGeometry GetGeometry() const;
    CGJordBakRec* GetBackfill() const;
    CGJordUnderRec* GetFoundationSoil() const;
    // The surcharge of the load cases summed for the factor set being
    // evaluated (not stored).
    float GetSurchargeSum() const { return m_surchargeSum; }
    // The geometry test: b >= 0, B - b - c >= 0 and t <= H.
    bool IsGeometryValid() const;

    // True when the foundation soil is rock.
    bool SkipsBearingCapacity() const override;
    // 1 when the geometry test passes.
    int GetCalcState() const override;
    // 0: the wall's input view with its clipboard format and the model's
    // graphic view.
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;
    // 3407 when the stem or the base thickness does not fit the base; a
    // wall without combinations gets a bearing (on rock: stability) and a
    // capacity combination.
    bool CheckInput() override;
    CString GetMemberName(int index) const override;
    void DefineFields(CQvDataExchange& dx) override;

    // The calculation (the bar model, the earth-pressure cases, the loads,
    // and per combination its cases, factors, sums and the soil check).
    // The bar model of the last build stays when KeepsBarModel says so.
    bool BuildStaticsModel() override;
    bool GenerateLoadCases() override;
    bool FillSelfWeightLoadCase(CLastGeoRec* loadCase) override;
    bool CalculateLoads() override;
    void PrepareCombinationLoads(CKombGeoRec* combination, int kind) override;
    void SetCombinationFactors(CKombGeoRec* combination, int kind) override;
    bool InitCombinationResult(CQvRecord* result) override;
    bool AddLoadToResult(CLastGeoRec* loadCase, float factor, CQvRecord* result) override;
    bool AddCalculatedLoadToResult(int textId, float factor, CQvRecord* result, CKombGeoRec* combination) override;
    bool ApplyCombinationSurcharge(CKombGeoRec* combination) override;
    bool EvaluateCombination(CQvRecord* result, CKombGeoRec* combination) override;
    // The ground pressure of the factor set (fromResult 0) or of the
    // governing set (1) in the combination's case 3369: over B0 from the
    // toe, or over the whole base with the balancing load on the stem when
    // the resultant lies behind the wall axis; on rock the anchor force
    // near the heel end. Without an effective width it fails with 3402.
    bool CalculateGroundPressure(CQvRecord* result, CKombGeoRec* combination, int fromResult) override;

    // The geometry's row under "VRKS Geotek Geometri Støttemur".
    COleDataSource* CopyToClipboard() override;
    void PasteFromClipboard(COleDataObject* data) override;
    bool CanCopy() override { return true; }
    bool CanPaste() override { return true; }

    // The output.
    // The geometry as a group of label, symbol, value and unit lines.
    bool PrintGeometryTable(CVrkPrintFile& file) override;
    // Lists 1047 and 1049 hold bars.
    bool HasGivenReinforcement() const override;
    // The design of the sections, then the bars of base and stem from
    // their governing sections. A base without a design section needs no
    // bars on rock only; a stem without one fails.
    bool DesignReinforcement() override;
    // The bars laid onto toe, heel and stem, the checks of the members and
    // their summaries: the bits of the checks that succeeded; 0 when bars
    // could not be laid.
    int CheckCapacity() override;
    // The base's bars, then the stem's.
    bool PrintReinforcement(CVrkPrintFile& file) override;
    bool PrintMinimumReinforcement(CVrkPrintFile& file) override;
    // The four bar lists with their members, bar lengths and end factors.
    std::vector<PartBars> GetPartBars() const;
    // The backfill and the foundation soil under their heading.
    bool PrintSoil(CVrkPrintFile& file) override;
    // The remarks that apply, in their order: a cohesive backfill, passive
    // pressure in front, a resultant behind the wall axis in any result.
    std::vector<UINT> GetRemarks() const;
    // Each remark in a paragraph of its own.
    bool PrintRemarks(CVrkPrintFile& file) override;
    // The figure of the kind on the print file.
    bool PrintFigure(CVrkPrintFile& file, int figureKind, int flag) override;
    // The section of wall and base with terrain, backfill and water; kind
    // 0 adds the dimensions, kind 6 the band of the effective width of the
    // stability result record. The caller ends the figure.
    bool DrawFigure(CQvDrawing& drawing, int figureKind, CQvRecord* record) override;

protected:
    std::vector<int> GetOwnListTypes() const override;
    CQvRecord* CreateModelChild(int typeId, int kind) override;

private:
    // The nodes, members and sections made new.
    bool MakeBarModel();
    void DrawDimensions(CQvDrawing& drawing);
    void DrawResultLabels(CQvDrawing& drawing, int figureKind);
    void DrawEffectiveWidth(CQvDrawing& drawing, CQvRecord* record);
    bool PlaceBaseSections(const WallGeometry& g);
    bool PlaceStemSections(const WallGeometry& g);
    // The calculated case of the id: the combination's own when one is
    // given, else the problem's; null when there is none.
    CLastGeoRec* FindCase(int textId, CKombGeoRec* combination);
    // Sums the moments and forces of a calculated case about the toe end
    // and the heel end.
    bool SumCase(CLastGeoRec* loadCase);
    // The soil check of one factor set, with the passive correction.
    bool CheckSoil(CStabilEnveisRec* result, CKombGeoRec* combination);

    float m_height = 2000.0f;
    float m_frontTerrain = 500.0f;
    float m_waterLevel = 0.0f;
    float m_baseWidth = 1000.0f;
    float m_toeLength = 300.0f;
    float m_stemFoot = 300.0f;
    float m_stemTop = 300.0f;
    float m_baseThickness = 500.0f;
    float m_backfillSlope = 0.0f;

    float m_surchargeSum = 0.0f; // not stored
    // Whether the combination's evaluation has said that all of the
    // corrected earth pressure leaves the resultant behind the middle
    // (3403): once per combination, not once per factor set. Not stored.
    bool m_bPassiveExceededShown = false;
};

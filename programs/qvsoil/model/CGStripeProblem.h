// The strip footing: a long footing of width B under a wall of thickness
// b whose axis stands bx from the edge x = 0, founded at depth D on sand or
// clay with groundwater Dw above its underside. Per metre of length it is
// a plane bar model like the retaining wall's, without earth pressure: the
// wall's loads, the self weight of footing and wall stub, the soil beside
// the wall and the uplift of the water; its ground pressure acts on the
// effective width B0 as the rectangular footing's does in one direction.
#pragma once

#include "programs/qvsoil/model/GeotekModels.h"

class CGJordUnderRec;
class CQvDrawing;

// Field ids (after the problem's field 0). Lengths in mm.
enum GStripeField : int {
    SF_WIDTH = 1,          // float, Width, B
    SF_WALL_POSITION = 2,  // float, WallPosition, bx: the wall axis from the edge x = 0
    SF_KIND = 3,           // int, StripKind: kept in the record and its file, not used
    SF_WALL_THICKNESS = 4, // float, WallThickness, b
    SF_DEPTH = 5,          // float, Depth, D: underside below the ground
    SF_WATER_LEVEL = 6,    // float, GroundwaterLevel, Dw: groundwater above the underside
    SF_THICKNESS = 7       // float, BaseThickness, t
};

// The nodes and members of the strip's bar model.
enum StripNode : int { SF_NODE_AXIS = 0, SF_NODE_LEFT = 1, SF_NODE_RIGHT = 2, SF_NODE_GROUND = 3 };
enum StripMember : int { SF_MEMBER_LEFT = 0, SF_MEMBER_RIGHT = 1, SF_MEMBER_WALL = 2 };

// The geometry as the fields hold it.
struct StripGeometry {
    float B = 0.0f;
    float bx = 0.0f;
    float b = 0.0f;
    float D = 0.0f;
    float Dw = 0.0f;
    float t = 0.0f;

    // The wall faces from the edge x = 0.
    float LeftFace() const { return bx - b / 2.0f; }
    float RightFace() const { return bx + b / 2.0f; }
};

class CGStripeProblem : public CGeotekModelProblem {
    DECLARE_SERIAL(CGStripeProblem)
    DECLARE_FIELD_MAP()
public:
    CGStripeProblem() { m_nModelKind = m_kind = 2; }

    StripGeometry GetGeometry() const;
    // The wall stands on the footing: bx - b/2 >= 0 and B - bx - b/2 >= 0.
    bool IsGeometryValid() const;
    CGJordUnderRec* GetFoundationSoil() const;

    CString GetMemberName(int index) const override;
    int GetCalcState() const override;
    void DefineFields(CQvDataExchange& dx) override;
    // 0: the strip's input view with its clipboard format and the model's
    // graphic view.
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;
    // List 1041 holds bars.
    bool HasGivenReinforcement() const override;
    // The design of the sections, then the bars of the footing from its
    // governing section; false without a design section.
    bool DesignReinforcement() override;
    // The bars laid onto both sides, the checks and their summaries.
    int CheckCapacity() override;
    bool PrintReinforcement(CVrkPrintFile& file) override;
    bool PrintMinimumReinforcement(CVrkPrintFile& file) override;
    // The two bar lists with their members, bar lengths and end factors.
    std::vector<PartBars> GetPartBars() const;

    // The calculation.
    // 3407 when the wall does not stand on the footing; then the load
    // input, which may not be empty.
    bool CheckInput() override;
    bool BuildStaticsModel() override;
    bool GenerateLoadCases() override;
    bool FillSelfWeightLoadCase(CLastGeoRec* loadCase) override;
    // The soil beside the wall above the footing and, on sand, the uplift
    // of the groundwater.
    bool FillSoilWeightLoadCase(CLastGeoRec* loadCase);
    bool CalculateLoads() override;
    bool InitCombinationResult(CQvRecord* result) override;
    bool AddLoadToResult(CLastGeoRec* loadCase, float factor, CQvRecord* result) override;
    bool EvaluateCombination(CQvRecord* result, CKombGeoRec* combination) override;
    // The ground pressure over B0 from the edge the eccentricity points
    // to; without an effective width it fails with 3402.
    bool CalculateGroundPressure(CQvRecord* result, CKombGeoRec* combination, int fromResult) override;

    // The geometry's row under "VRKS Geotek Geometri Stripe".
    COleDataSource* CopyToClipboard() override;
    void PasteFromClipboard(COleDataObject* data) override;
    bool CanCopy() override { return true; }
    bool CanPaste() override { return true; }
    // The geometry as a group of lines; the kind is not printed.
    bool PrintGeometryTable(CVrkPrintFile& file) override;
    // The foundation soil under its heading.
    bool PrintSoil(CVrkPrintFile& file) override;
    // The figure of the kind on the print file.
    bool PrintFigure(CVrkPrintFile& file, int figureKind, int flag) override;
    // The section of footing and wall stub with the ground and the water;
    // kind 0 adds the dimensions, kind 6 the band of the effective width
    // of the stability result record. The caller ends the figure.
    bool DrawFigure(CQvDrawing& drawing, int figureKind, CQvRecord* record) override;

protected:
    std::vector<int> GetOwnListTypes() const override;
    CQvRecord* CreateModelChild(int typeId, int kind) override;

private:
    // The figure's unit of spacing: max(B, 1.5 D) / 7.
    float FigureUnit() const;

    float m_width = 1000.0f;
    float m_wallPosition = 500.0f;
    int m_stripKind = 2;
    float m_wallThickness = 300.0f;
    float m_depth = 1000.0f;
    float m_waterLevel = 0.0f;
    float m_thickness = 500.0f;
};

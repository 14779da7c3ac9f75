// The rectangular footing: a concrete footing of width B (X) and length L
// (Z) with one column, rectangular or circular, standing on it at bx, bz
// from the corner, founded at depth D on sand or clay with groundwater Dw
// above its underside. Its statics model is four plate strips from the
// edges to the column foot, the column and the punching plate; its ground
// pressure acts on the effective area B0 x L0 of both directions.
#pragma once

#include "programs/qvsoil/model/GeotekModels.h"

class CBPlate;
class CQvDrawing;
class CGJordUnderRec;
class CLastFundRec;
class CStabilToveisRec;
class CStavQvElem;

// Field ids (after the problem's field 0). Lengths in mm.
enum GFundField : int {
    FD_WIDTH = 1,            // float, B
    FD_LENGTH = 2,           // float, L
    FD_COLUMN_X = 3,         // float, bx: column centre from the edge x = 0
    FD_COLUMN_Z = 4,         // float, bz: column centre from the edge z = 0
    FD_COLUMN_KIND = 5,      // int, 0 rectangular, 1 circular
    FD_COLUMN_WIDTH = 6,     // float, b (along X)
    FD_COLUMN_LENGTH = 7,    // float, l (along Z)
    FD_COLUMN_DIAMETER = 8,  // float, d
    FD_BUCKLING_LENGTH = 9,  // float, Lk
    FD_DEPTH = 10,           // float, D: underside below the ground
    FD_WATER_LEVEL = 11,     // float, Dw: groundwater above the underside
    FD_THICKNESS = 12        // float, t
};

// The nodes and members of the footing's statics model.
enum FootingNode : int {
    FD_NODE_FOOT = 0,
    FD_NODE_TOP = 1,
    FD_NODE_LEFT = 2,   // x = 0
    FD_NODE_RIGHT = 3,  // x = B
    FD_NODE_FRONT = 4,  // z = 0
    FD_NODE_BACK = 5    // z = L
};
enum FootingMember : int {
    FD_MEMBER_LEFT = 0,
    FD_MEMBER_RIGHT = 1,
    FD_MEMBER_FRONT = 2,
    FD_MEMBER_BACK = 3,
    FD_MEMBER_COLUMN = 4,
    FD_MEMBER_PLATE = 5
};

// The geometry as the fields hold it, with the column's plan dimensions b1
// (along X) and l1 (along Z) of its kind.
struct FootingGeometry {
    float B = 0.0f;
    float L = 0.0f;
    float bx = 0.0f;
    float bz = 0.0f;
    int columnKind = 0;
    float b = 0.0f;
    float l = 0.0f;
    float d = 0.0f;
    float Lk = 0.0f;
    float D = 0.0f;
    float Dw = 0.0f;
    float t = 0.0f;

    bool Circular() const { return columnKind != 0; }
    float b1() const { return Circular() ? d : b; }
    float l1() const { return Circular() ? d : l; }
    // The column's cross-section area, mm2.
    double ColumnArea() const;
};

// Messages of the footing.
constexpr UINT IDS_GF_COLUMN_OUTSIDE = 3408;    // "Søylen ligger utenfor eller under fundamentet"
constexpr UINT IDS_GF_TOP_ABOVE_GROUND = 3412;  // "Fundamentet har overkanten over grunnivået. ..."
constexpr UINT IDS_GF_COVER_CONFLICT = 3413;    // "Motstridende overdekning for armering i X- og Z-retningen. ..."
constexpr UINT IDS_GF_GIVEN_COVER_CONFLICT = 20055; // "Armering i X- og Z-retningen har motstridende overdekninger."

class CGFundProblem : public CGeotekModelProblem {
    DECLARE_SERIAL(CGFundProblem)
    DECLARE_FIELD_MAP()
public:
    CGFundProblem() { m_nModelKind = m_kind = 1; }

    FootingGeometry GetGeometry() const;
    // bx - b1/2, B - bx - b1/2, bz - l1/2 and L - bz - l1/2 not negative,
    // and t at least 100.
    bool IsGeometryValid() const;
    CGJordUnderRec* GetFoundationSoil() const;
    CStavQvElem* GetColumn() const;
    CBPlate* GetPunchingPlate() const;
    // The first section geometry of the column; null without one.
    CQvRecord* GetFirstGeometry() const;

    CQvRecordList* GetColumnBarList(int kind) const override;
    // The punching list of the control-section kind: kind 0 list 1055
    // (with flag) or 325, kind 3 list 1056 (with flag) or 1054; none for
    // another kind.
    CQvRecordList* GetPunchingList(int sectionKind, int flag) const override;
    CString GetMemberName(int index) const override;
    int GetCalcState() const override;
    void DefineFields(CQvDataExchange& dx) override;
    // Four strips (count - 2), the column of the column kind and the
    // punching plate.
    bool ResetMembers(int count) override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    // Files of data version 604 and below are asked list by list; the
    // punching reinforcement lists came with 605.
    int GetFileFormatFlags(int& flags) override;
    bool IsMemberInFile(CObject* member) const override;
    // 0: the footing's input view with its clipboard format and the
    // model's graphic view.
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;
    // The geometry's row under "VRKS Geotek Geometri Fundament".
    COleDataSource* CopyToClipboard() override;
    void PasteFromClipboard(COleDataObject* data) override;
    bool CanCopy() override { return true; }
    bool CanPaste() override { return true; }

    // The calculation.
    bool CheckInput() override;
    bool BuildStaticsModel() override;
    bool GenerateLoadCases() override;
    bool FillSelfWeightLoadCase(CLastGeoRec* loadCase) override;
    virtual bool FillSoilWeightLoadCase(CLastGeoRec* loadCase);
    bool CalculateLoads() override;
    bool InitCombinationResult(CQvRecord* result) override;
    bool AddLoadToResult(CLastGeoRec* loadCase, float factor, CQvRecord* result) override;
    bool EvaluateCombination(CQvRecord* result, CKombGeoRec* combination) override;
    bool CalculateGroundPressure(CQvRecord* result, CKombGeoRec* combination, int fromResult) override;

    // The concrete design.
    // The strips and the column design their sections; the four bar lists
    // follow from the governing sections of their direction (a long
    // footing spreads them wider and adds a band under the column); with
    // the column calculation the column's bars come from its sections.
    bool DesignReinforcement() override;
    // One bar list of the footing from its direction's governing section;
    // no groups when neither strip carries a design section.
    bool GenerateFootingBars(int listType);
    // A direction counts as long beyond five column widths across it.
    bool IsLong(int listType) const;
    // The bars laid onto the strips, then the punching plate, the column
    // and the strips checked as asked, with their summaries: the bits of
    // the checks that succeeded; 0 when bars could not be laid.
    int CheckCapacity() override;
    // The base's step; with the column calculation the column's bars go
    // into its sections.
    bool CalculateSectionForces() override;
    // Every section geometry but the column's.
    bool CalculateMinimumReinforcement() override;
    // Lists 1041 and 1043 hold bars.
    bool HasGivenReinforcement() const override;
    // 3 for list 1054, else 0.
    int GetPunchingSectionKind(CQvRecordList* list) const override;
    // 1 when the shear reinforcement of the direction's data (Z with the
    // flag, else X) is stirrups (field 9 is 0).
    double GetReinforcementMaterialValue(int flag) const override;

    // The output.
    bool PrintGeometryTable(CVrkPrintFile& file) override;
    bool PrintReinforcement(CVrkPrintFile& file) override;
    bool PrintSoil(CVrkPrintFile& file) override;
    bool PrintMinimumReinforcement(CVrkPrintFile& file) override;
    bool PrintFigure(CVrkPrintFile& file, int figureKind, int flag) override;
    // The plan and the section in X; kind 0 adds the dimensions, 1 the
    // punching sides of the direction whose table holds the record (Z's
    // tables, else X) with the rows' forces per length, 3 and 4 the
    // utilisations, 6 the effective area of a stability result or of a
    // combination's ground pressure. The caller ends the figure. Printed,
    // the punching figure's flag is the direction's section kind (3 Z).
    bool DrawFigure(CQvDrawing& drawing, int figureKind, CQvRecord* record);

protected:
    std::vector<int> GetOwnListTypes() const override;
    CQvRecord* CreateModelChild(int typeId, int kind) override;

private:
    // A load on a plate strip with its distribution width across the strip
    // (mm; below 0 the footing's own).
    void AddStripLoad(CLastGeoRec* loadCase, int member, int kind, float x1, float x2, float q, float width = -1.0f);
    // The ground pressure q of one direction on its two strips, from the
    // edge the eccentricity points to, over the effective extent B0.
    void AddGroundPressure(CLastGeoRec* loadCase, int first, int second, float e, float B0, float q, float width);
    // Places the plate section on the two strips of a direction where the
    // column face lies outside the cover.
    void PlaceStripSection(CQvRecord* geometry, int first, int second, float face, float half, float extent,
                           float cover);
    // Whether the column calculation is chosen.
    bool IsColumnChosen() const;
    // The figure's parts.
    void DrawDimensions(CQvDrawing& drawing, float g);
    void DrawResultLabels(CQvDrawing& drawing, int figureKind, float g);
    void DrawEffectiveArea(CQvDrawing& drawing, CQvRecord* record, float g);
    // The covers of the X and Z data agree (bottom or top).
    bool CoversAgree(bool bottom) const;
    void MoveCovers();
    bool GivenCoversAgree() const;

    float m_width = 1000.0f;
    float m_length = 1000.0f;
    float m_columnX = 500.0f;
    float m_columnZ = 500.0f;
    int m_columnKind = 0;
    float m_columnWidth = 300.0f;
    float m_columnLength = 300.0f;
    float m_columnDiameter = 300.0f;
    float m_bucklingLength = 0.0f;
    float m_depth = 1000.0f;
    float m_waterLevel = 0.0f;
    float m_thickness = 500.0f;
};

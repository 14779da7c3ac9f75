// The plate (kind 11): a slab around one or more load areas (columns) that
// is checked for punching. Its statics model (the first record of its list
// 146, a CBStatikkPlate) holds the edges, the load areas and the sections
// of the Z direction; the plate holds the sections of the X direction
// (113), the openings (312) and two pairs of control-perimeter lists, the
// rectangular (311 governing, 310 working) and the diagonal ones (323
// governing, 322 working), whose roles swap when a new governing perimeter
// is found. Byte field 8 keeps in the file which list of each pair governs
// (absent, like list 323, before data version 604).
//
// The punching run: for every load area the perimeters at 1, 2 and 3 d
// (d the mean effective depth of the X and Z sections at its centre) in
// every variant of free edges, cut by the openings, each side checked by
// the plate section at its place; the load area's own perimeter for the
// compression; the diagonal perimeters across a plate corner.
#pragma once

#include "concrete/members/CBDekStav.h"

class CBGjenLinjeList;
class CBPlateTverr;
class CBStatikkPlate;
class CQvTextPlaces;
class CQvDrawing;
class CQvLastflateRec;
class CTGPResult;

// Field ids (besides those of CStavQvElem).
enum BPlateField : int {
    PT_GOVERNING_LISTS = 8 // byte: 1 or 2 which rectangular list governs, 0x10 or 0x20 which diagonal one
};

// Format flags of plate files before data version 604: the fields and the
// member lists are asked for one by one.
constexpr int PT_FILE_ASK_MEMBERS = 0x10;

class CBPlate : public CBDekStav {
    DECLARE_SERIAL(CBPlate)
    DECLARE_FIELD_MAP()
public:
    CBPlate() { m_nKindCode = 11; }

    CBStatikkPlate* GetModel() const;
    CQvRecordList* GetOpenings() const { return m_openings; }
    // The perimeter list of the type: 310 and 322 the working lists, 311
    // and 323 the governing ones.
    CBGjenLinjeList* GetPerimeters(int typeId) const;
    // The working and the governing list of a pair change roles.
    void SwapGoverning(bool diagonal);

    // The load area of the run (the model's first outside a run).
    CQvLastflateRec* GetLoadArea() const;
    void SetLoadArea(CQvLastflateRec* area) { m_loadArea = area; }
    // The mean of the effective depths, for the model's direction, of the X
    // section at the load area's x and the Z section at its z; 0 without
    // either. A run takes it once per load area.
    double GetEffectiveDepth() const;
    // sqrt(Ax Az) of the areas of the top bars (255) of those sections,
    // mm2/m.
    double GetMeanArea() const;
    // The section of the plate's list 113 (X), of the model's 113 (Z) or of
    // its 324 (diagonal) nearest to the key, within the tolerance.
    CBPlateTverr* FindInSectionList(double x, double tolerance) const;
    CBPlateTverr* FindInOwnerSectionList(double z, double tolerance) const;
    CBPlateTverr* FindDiagonalSection(double position, double tolerance) const;
    // The angle of the punching reinforcement of the side recorded at 1 d;
    // 0 without one.
    double GetSideAngle(int side) const;

    // Before a run, changing nothing: the load areas inside the edges
    // (20051), the openings inside (20052), not overlapping each other
    // (20053) and not overlapping a load area (20054), each shown as an
    // error; then the model's reinforcement check: 20009 an error, another
    // answer the warning 20055. True without an error.
    bool CheckGeometry();
    // The section slot of the role on every section of the plate's and the
    // model's list 113; true when all answered true. The selection clears
    // the governing values first.
    bool SelectReinforcementSet(int kind);
    bool ClearRequiredReinforcement();
    // The punching run; 1, or 0 after an error box.
    int CalculatePunching();

    // The governing rectangular (or diagonal) perimeter shifted by the
    // offset; with the values, the diagrams of its governing distribution
    // at the scale d / the largest |v| (at least 1).
    void DrawPerimeter(CQvDrawing& drawing, bool diagonal, double dx, double dz) const;
    void DrawPerimeterValues(CQvDrawing& drawing, bool diagonal, double dx, double dz, bool negate,
                             CQvTextPlaces* places = nullptr) const;
    // Widens the box (figure coordinates, y = -z, unshifted) by what those
    // two draw.
    void WidenByPerimeter(bool diagonal, bool negate, double& xMin, double& yMin, double& xMax, double& yMax) const;

    void DefineFields(CQvDataExchange& dx) override;
    void Initialize() override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    // Byte field 8 is written from the pairs and read back into them.
    void Serialize(CArchive& ar) override;
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;
    bool IsMemberInFile(CObject* member) const override;

protected:
    CQvTverrElem* CreateSection() override;
    CQvRecord* CreateOwnChild(int typeId) override;

    // The steps of the run.
    int CheckLoadArea(CQvLastflateRec& area);
    int CheckControlLines(int i, double t, bool perimeterFlag);
    int CheckPerimeter(int i, bool perimeterFlag, bool freeEdges);
    int CheckDiagonal(int i, double t);
    // The side's section, found or made (a side section through the
    // model's hook, then with set 2 copied into set 1 active); null
    // without a list.
    CBPlateTverr* SideSection(int side, double position);
    CBPlateTverr* DiagonalSection(double position, double angle);
    // A result for the load in the section's list, named by the perimeter.
    CTGPResult* AppendResult(CBPlateTverr& section, CQvRecord* load, int i, bool ownPerimeter, int side);
    bool IsNewGoverning(const CTGPResult& result, bool diagonal);
    void ClearGoverning(bool diagonal);
    // Shows the message as an error box (or a warning).
    void ShowMessage(UINT messageId, bool error) const;
    // Every section of the plate's and the model's list 113.
    template <class Visit>
    bool ForEachPlateSection(Visit visit) const;

    BYTE m_governingLists = 0;
    CQvRecordList* m_openings = nullptr;   // 312
    CQvRecordList* m_rect[2] = {};         // 311 and 310, in the order of the file
    CQvRecordList* m_diagonal[2] = {};     // 323 and 322, in the order of the file
    int m_rectGoverning = 0;               // which of m_rect governs
    int m_diagonalGoverning = 0;           // which of m_diagonal governs

    // The design state of a run, not stored.
    struct Governing {
        double required = 0.0;    // Asw per metre, mm2/m
        double utilisation = 0.0;
        double force = 0.0;       // per length, kN/m
    };
    CQvLastflateRec* m_loadArea = nullptr;
    double m_depth = 0.0;         // d at the load area of the run; 0 outside a run
    double m_sideAngles[4] = {};
    Governing m_governing[2];     // rectangular, diagonal
    bool m_foundGoverning = false; // in the perimeter being checked
};

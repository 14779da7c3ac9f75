// The statics model of a plate (type 319), the first record of the plate's
// statics member list (146): the plate edges, the load areas (320), the
// plate sections of the Z direction (113) and the sections on diagonal
// perimeters (324). The programs derive their own model from it and fill
// in its hooks; the defaults here do nothing or answer 0.
//
// Coordinates: x to the right, z downwards, mm, so "top" is the smaller z.
#pragma once

#include "statics/model/CStatikkStav.h"

class CBPlate;
class CBPlateTverr;
class CQvFlateRec;

// Field ids.
enum BStatikkPlateField : int {
    SP_HAS_LEFT = 0,   // bool: an edge at the left (negative x)
    SP_HAS_RIGHT = 1,  // bool: an edge at the right (positive x)
    SP_HAS_TOP = 2,    // bool: an edge at the top (negative z)
    SP_HAS_BOTTOM = 3, // bool: an edge at the bottom (positive z)
    SP_LEFT = 4,       // float, x of the left edge, mm
    SP_RIGHT = 5,      // float, x of the right edge, mm
    SP_TOP = 6,        // float, z of the top edge, mm
    SP_BOTTOM = 7      // float, z of the bottom edge, mm
};

// The coordinate that stands for a side without an edge.
constexpr double SP_NO_EDGE = 1e19;

class CBStatikkPlate : public CStatikkStav {
    DECLARE_SERIAL(CBStatikkPlate)
    DECLARE_FIELD_MAP()
public:
    CBStatikkPlate() = default;

    // The plate that owns the model; null outside a plate.
    CBPlate* GetPlate() const;
    CQvRecordList* GetLoadAreas() const { return m_loadAreas; }
    CQvRecordList* GetSections() const { return m_sections; }
    CQvRecordList* GetDiagonalSections() const { return m_diagonalSections; }

    // The coordinate of the edge on the side (0 right, 1 top, 2 left, 3
    // bottom); +1e19 (right, bottom) or -1e19 (top, left) without one.
    double GetPlateEdge(int side) const;
    // Every load area lies inside the edges (touching counts as inside).
    bool LoadAreasInside() const;
    bool OpeningInside(const CQvFlateRec& opening) const;
    // The opening's clear distance to every load area is not negative.
    bool OpeningClearOfLoadAreas(const CQvFlateRec& opening) const;

    // The programs' hooks, in slot order.
    // Before and after the diagonal perimeters of a load area.
    virtual void BeginDiagonalChecks() {}
    virtual void EndDiagonalChecks() {}
    // The reinforcement check before a run: 0, 20009 when a direction has
    // no tension bars, another id for conflicting covers.
    virtual int CheckReinforcement() { return 0; }
    // The plate's reinforcement direction flag: 0 the top bars (list 255)
    // carry the punching check, else the bottom bars (254).
    virtual int GetDirection() { return 0; }
    // Sets up a new side section at the position.
    virtual void InitControlSection(CBPlateTverr* section, double position)
    {
        (void)section;
        (void)position;
    }
    // Sets up a new section of a diagonal perimeter at the position and
    // angle (radians, as the perimeter's segment runs); its answer is the
    // program's.
    virtual int PrepareControlSection(CBPlateTverr* section, double position, double angle)
    {
        (void)section;
        (void)position;
        (void)angle;
        return 0;
    }

    void DefineFields(CQvDataExchange& dx) override;
    void Initialize() override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;

protected:
    // The shape's side against the edge: left and top fail when the edge
    // lies beyond the side, right and bottom when it lies before it.
    bool AreaInside(const CQvFlateRec& area) const;

    int m_hasEdge[4] = {};  // fields 0 to 3
    float m_edge[4] = {};   // fields 4 to 7
    CQvRecordList* m_loadAreas = nullptr;        // 320
    CQvRecordList* m_sections = nullptr;         // 113
    CQvRecordList* m_diagonalSections = nullptr; // 324
};

// A concrete section geometry: the dimensions the user types, and what the
// statics and the concrete engines derive from them: area, second moment of
// area, notional size for creep and shrinkage, height, centroid, width and
// a table of the areas of 20 horizontal strips of equal depth (strip 0 at
// the bottom) through which the section analysis integrates. It owns one
// long-term record per material (list 242) and draws itself as a
// dimensioned figure. The kinds derive from it: slab, two-way slab,
// rectangle, T-beam and polygon.
#pragma once

#include "statics/model/CTGeomQvRec.h"

class CBMatQvRec;
class CBMatSniRec;
class CQvDrawing;

// Field ids (besides those of CTGeomQvRec).
enum BetTGField : int {
    BG_NOTIONAL_SIZE = 9 // float, notional size h0 for creep and shrinkage, mm (derived)
};

// The figure flags of the section figures.
constexpr int CM_SECTION_FIGURE_FLAGS = 52;
// The dimension flags of the section figures.
constexpr int CM_SECTION_DIMENSION_FLAGS = 35;

// The drawing kinds whose colours the section figures ask of the program.
enum SectionColorKind : int {
    CM_COLOR_DIMENSION = 0,
    CM_COLOR_DIMENSION_TEXT = 1,
    CM_COLOR_AXIS = 2,
    CM_COLOR_AXIS_TEXT = 3,
    CM_COLOR_VERTEX = 4,
    CM_COLOR_VERTEX_TEXT = 5,
    CM_COLOR_OUTLINE = 6
};

class CBetTGQvRec : public CTGeomQvRec {
    DECLARE_SERIAL(CBetTGQvRec)
    DECLARE_FIELD_MAP()
public:
    static constexpr int kStrips = 20;

    CBetTGQvRec() { m_nKindCode = 1; }

    float GetNotionalSize() const { return m_notionalSize; }
    CQvRecordList* GetMaterialSections() const { return m_materialSections; }

    // Whether the sizes the section is made of, its area and second moment
    // are numbers their fields allow (a file or a program may have stored
    // others) and the derived height, width and area are positive, so that
    // the section can be designed.
    bool HasValidSizes();

    // The derived values (after ComputeStripTable).
    double GetHeight() override { return m_height; }
    double GetStripArea(int strip) const;
    double GetStripHeight() const { return m_height / kStrips; }
    // Height of the centroid above the bottom face.
    double GetCentroidHeight() const { return m_centroid; }
    double GetArea() const { return m_sectionArea; }
    double GetInertia() const { return m_sectionInertia; }
    double GetWidth() const { return m_width; }
    // The area between two heights above the bottom face, from the strips.
    double AreaBetween(double z1, double z2) const;
    // The width at a height: the area of the strip that holds it per height.
    double WidthAt(double z) const;
    // The left and the right face of the section at a height above its
    // bottom, in the coordinates of its figure: from 0 to the width there,
    // but where a kind's faces stand elsewhere (a T-beam's web, a polygon).
    virtual void FacesAt(double z, double& left, double& right) const;

    // The long-term record of a material: a new one (refreshed with force),
    // the one removed (false when none), the one there is (null when none).
    CBMatSniRec* AddMaterialSection(CBMatQvRec* material);
    bool RemoveMaterialSection(const CBMatQvRec* material);
    CBMatSniRec* FindMaterialSection(const CBMatQvRec* material) const;

    // Fields 2, 4 and 9; 1 on success.
    int ComputeProperties(int mode) override;
    // The strip table and the derived values; 1 on success.
    virtual int ComputeStripTable();
    // The minimum records once computed; null otherwise and for kinds
    // without them.
    virtual CQvRecord* GetMinimumRecord() { return nullptr; }
    virtual CQvRecord* GetStirrupMinimumRecord() { return nullptr; }
    // The area of the flange (slab) part of the section; 0 but for T-beams.
    virtual double GetFlangeMeasure() { return 0.0; }
    bool IsMinimumComputed() const { return m_bMinimumComputed; }

    // The dimensioned figure: its frame (mode 1 leaves room for the bars of
    // a section drawing), then the outline and, unless only the outline is
    // asked for, the dimensions.
    virtual void BeginFigure(CQvDrawing& drawing, int mode);
    virtual void DrawFigure(CQvDrawing& drawing, bool outlineOnly);

    void DefineFields(CQvDataExchange& dx) override;
    void Initialize() override;
    void ResetState(bool loading) override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    // Values outside the limits are refused; a value the user gives any
    // field but h0, and a corner the user inserts or deletes, recompute the
    // section and its long-term records.
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;
    // The area, the second moment and the notional size follow from the
    // sizes.
    bool IsDerivedField(int fieldId) const override;
    // A float value that an undo step takes back recomputes the strip table.
    void OnRelatedChanged(CQvUndoItem* item, int kind) override;
    // The long-term records of the other geometry come along.
    void CopyFrom(CQvRecord* other) override;

protected:
    // The values of a kind's section.
    struct Shape {
        double area = 0.0;
        double inertia = 0.0;
        double notionalSize = 0.0;
        double height = 0.0;
        double centroid = 0.0;
        double width = 0.0;
    };
    // The kind's values; false for a kind without a section.
    virtual bool ComputeShape(Shape& shape) const;
    // The kind's strip areas (strip height = height / 20).
    virtual void ComputeStrips(double (&strips)[kStrips], const Shape& shape) const;
    // The properties, the strip table and the long-term records from the
    // sizes as they stand.
    void RecomputeSection();
    static bool IsUserRowChange(UINT flags);
    // The model's first material, when it is a concrete material.
    CBMatQvRec* GetFirstMaterial() const;
    // A record of the section's own lists (owner of the list of the id).
    CQvRecord* FirstOf(CQvRecordList* list) const { return list ? list->GetAt(0) : nullptr; }

    // The figure's frame with m = 0.1 x the larger dimension.
    static void BeginFrame(CQvDrawing& drawing, int size, int margin, double left, double lower, double right,
                           double upper);
    // The pen and text colour of the dimensions, and their end.
    static void BeginDimensions(CQvDrawing& drawing);
    static void EndDimensions(CQvDrawing& drawing);
    static void BeginOutline(CQvDrawing& drawing);

    float m_notionalSize = 0.0f;
    CQvRecordList* m_materialSections = nullptr; // 242

    // Derived, not stored.
    double m_strips[kStrips] = {};
    double m_height = 0.0;
    double m_centroid = 0.0;
    double m_sectionArea = 0.0;
    double m_sectionInertia = 0.0;
    double m_width = 0.0;
    bool m_bMinimumComputed = false;
};

// The section geometry of a beam of arbitrary shape (kind 7): a polygon of
// vertices (list 221) and a width b that stands for the section's width.
// With fewer than three vertices it keeps the values it had.
#pragma once

#include "concrete/members/CBBjeTGQvRec.h"
#include "concrete/members/PolygonSection.h"

#include <vector>

// Field ids (besides those of CBetTGQvRec).
enum BVBjeTGField : int {
    VT_WIDTH = 10 // float, b, mm
};

class CBVBjeTGQvRec : public CBBjeTGQvRec {
    DECLARE_SERIAL(CBVBjeTGQvRec)
    DECLARE_FIELD_MAP()
public:
    CBVBjeTGQvRec() { m_nKindCode = 7; }

    CQvRecordList* GetPoints() const { return m_points; }
    // The vertices in list order.
    std::vector<PolygonPoint> GetPolygon() const;

    int ComputeProperties(int mode) override;
    int ComputeStripTable() override;
    // The outline's leftmost and rightmost point at the height, in the
    // coordinates of the figure (the polygon's lowest and leftmost extent at
    // the origin).
    void FacesAt(double z, double& left, double& right) const override;
    void BeginFigure(CQvDrawing& drawing, int mode) override;
    void DrawFigure(CQvDrawing& drawing, bool outlineOnly) override;

    void DefineFields(CQvDataExchange& dx) override;
    void Initialize() override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;

protected:
    bool ComputeShape(Shape& shape) const override;
    void ComputeStrips(double (&strips)[kStrips], const Shape& shape) const override;

    float m_b = 0.0f;
    CQvRecordList* m_points = nullptr; // 221
};

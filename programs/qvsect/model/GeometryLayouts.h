// The layouts of the section geometries of the element kinds: the
// geometry record of the model (list 112) as row 0, each column a field of
// the geometry or of the member (its buckling length, field 2), with the
// string id of the column's description (its symbol at id + 2, its unit at
// id + 3); and the layout of the corners of an arbitrary beam.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

#include <vector>

// One column of a geometry layout.
struct GeometryColumn {
    int column;
    int fieldId;
    bool ofMember; // the field is the member's, not the geometry's
    UINT textId;
};

class CSectGeometryInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CSectGeometryInfo)
public:
    // Binds the geometry of the root's model and the columns.
    void SetMainSource(CQvDataSource* root) override;
    // The columns in their printed order.
    virtual std::vector<GeometryColumn> GetColumns() const { return {}; }
};

// Slab: t, h0.
class CBDekkTGB1Info : public CSectGeometryInfo {
    DECLARE_DYNAMIC(CBDekkTGB1Info)
public:
    std::vector<GeometryColumn> GetColumns() const override;
};

// Rectangular beam: b, h, h0.
class CBRBjeTGB1Info : public CSectGeometryInfo {
    DECLARE_DYNAMIC(CBRBjeTGB1Info)
public:
    std::vector<GeometryColumn> GetColumns() const override;
};

// T-beam: b, h, the flange t, bfv, bfh, h0.
class CBTBjeTGB1Info : public CSectGeometryInfo {
    DECLARE_DYNAMIC(CBTBjeTGB1Info)
public:
    std::vector<GeometryColumn> GetColumns() const override;
};

// Arbitrary beam: h0, bw.
class CBVBjeTGB1Info : public CSectGeometryInfo {
    DECLARE_DYNAMIC(CBVBjeTGB1Info)
public:
    std::vector<GeometryColumn> GetColumns() const override;
};

// Rectangular column: b, h, lk, h0.
class CBRSoyTGB1Info : public CSectGeometryInfo {
    DECLARE_DYNAMIC(CBRSoyTGB1Info)
public:
    std::vector<GeometryColumn> GetColumns() const override;
};

// Circular column: dy, di, lk, h0.
class CBSSoyTGB1Info : public CSectGeometryInfo {
    DECLARE_DYNAMIC(CBSSoyTGB1Info)
public:
    std::vector<GeometryColumn> GetColumns() const override;
};

// Walls: column 0 t, column 2 h0, column 1 lk (printed t, h0, lk).
class CBVeggTGB1Info : public CSectGeometryInfo {
    DECLARE_DYNAMIC(CBVeggTGB1Info)
public:
    std::vector<GeometryColumn> GetColumns() const override;
};

// The corners of an arbitrary beam (list 221 of its geometry), one row per
// corner: column 0 z, column 1 y.
class CBTGPunkterB1Info : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CBTGPunkterB1Info)
public:
    void SetMainSource(CQvDataSource* root) override;
};

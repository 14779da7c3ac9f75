// The support nodes of the geotechnical bar models: a node with a support
// kind (0 free to 6 fixed) and the extent of the support along x and y
// (CKnuteOpplGeoElem, walls and strips) and also z (CKnuteOpplGeo2Elem, the
// rectangular footing); the statics members take the extents off their
// ends.
#pragma once

#include "statics/model/CKnuteOpplElem.h"

class CQvMatrise;

// Field ids (besides the coordinates 0 to 2).
enum KnuteOpplGeoField : int {
    KG_SUPPORT = 3,  // int, support kind: 0 free, 6 fixed
    KG_EXTENT_X = 4, // float, mm
    KG_EXTENT_Y = 5, // float, mm
    KG_EXTENT_Z = 6  // float, mm (CKnuteOpplGeo2Elem)
};

class CKnuteOpplGeoElem : public CKnuteOpplElem {
    DECLARE_SERIAL(CKnuteOpplGeoElem)
    DECLARE_FIELD_MAP()
public:
    CKnuteOpplGeoElem() = default;

    int GetSupportType() override { return m_support; }
    // x, y, z into row 0 of a 1 x 3 matrix.
    void GetPositionRow(CQvMatrise& row) const;
    // The extents x, y and 0 into row 0 of a 1 x 3 matrix.
    virtual void GetExtentRow(CQvMatrise& row) const;

    void DefineFields(CQvDataExchange& dx) override;

protected:
    int m_support = 0;
    float m_extentX = 0.0f;
    float m_extentY = 0.0f;
};

class CKnuteOpplGeo2Elem : public CKnuteOpplGeoElem {
    DECLARE_SERIAL(CKnuteOpplGeo2Elem)
    DECLARE_FIELD_MAP()
public:
    CKnuteOpplGeo2Elem() = default;

    // The extents x, y and z.
    void GetExtentRow(CQvMatrise& row) const override;

    void DefineFields(CQvDataExchange& dx) override;

private:
    float m_extentZ = 0.0f;
};

#include "programs/qvsoil/model/CStatikkStavGeo.h"

#include "programs/qvsoil/model/CKnuteOpplGeoElem.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsListTypes.h"

#include <cmath>

IMPLEMENT_SERIAL(CStatikkStavGeo, CStatikkStav, 510 | VERSIONABLE_SCHEMA)

namespace {

constexpr double kTiny = 1e-19;

void SetRows(CQvMatrise& m, const double (&values)[3][3])
{
    m.Resize(3, 3);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            m.At(i, j) = values[i][j];
    }
}

} // namespace

bool CStatikkStavGeo::BuildTransforms()
{
    if (m_bComputed)
        return m_bRotates;
    float x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0;
    if (!GetStartNodeCoordinates(1, x0, y0, z0) || !GetEndNodeCoordinates(1, x1, y1, z1))
        return false;
    const double dx = double(x1) - x0;
    const double dy = double(y1) - y0;
    const double dz = double(z1) - z0;
    m_bComputed = true;
    if (std::fabs(dx) + std::fabs(dy) > kTiny && std::fabs(dz) > kTiny) {
        m_bRotates = false;
        return false;
    }
    if (std::fabs(dz) < kTiny) {
        // In the x-y plane (a member of no length included).
        const double phi = (dx == 0.0 && dy == 0.0) ? 0.0 : std::atan2(dy, dx);
        const double c = std::cos(phi);
        const double s = std::sin(phi);
        SetRows(m_transform, {{c, -s, 0.0}, {s, c, 0.0}, {0.0, 0.0, 1.0}});
        SetRows(m_inverseTransform, {{c, s, 0.0}, {-s, c, 0.0}, {0.0, 0.0, 1.0}});
    } else {
        // Parallel to z: local axis 1 is global z.
        const double phi = std::atan2(dy, dz);
        const double c = std::cos(phi);
        const double s = std::sin(phi);
        SetRows(m_transform, {{0.0, s, c}, {0.0, c, -s}, {1.0, 0.0, 0.0}});
        SetRows(m_inverseTransform, {{0.0, 0.0, 1.0}, {s, c, 0.0}, {c, -s, 0.0}});
    }
    m_bRotates = true;
    return true;
}

CQvMatrise* CStatikkStavGeo::GetTransform()
{
    return BuildTransforms() ? &m_transform : nullptr;
}

CQvMatrise* CStatikkStavGeo::GetInverseTransform()
{
    return BuildTransforms() ? &m_inverseTransform : nullptr;
}

double CStatikkStavGeo::AlongAxis(bool end, bool extent)
{
    CStavQvElem* bar = GetBar();
    auto* node = bar ? dynamic_cast<CKnuteOpplGeoElem*>(end ? bar->GetEndNode() : bar->GetStartNode()) : nullptr;
    const CQvMatrise* transform = GetTransform();
    if (!node || !transform)
        return 0.0;
    CQvMatrise row(1, 3);
    if (extent)
        node->GetExtentRow(row);
    else
        node->GetPositionRow(row);
    const CQvMatrise local = row.Multiply(*transform);
    return local.GetColumns() > 0 ? local.At(0, 0) : 0.0;
}

double CStatikkStavGeo::GetStartPosition(int flags)
{
    double position = 0.0;
    if (!(flags & SG_NO_EXTENT)) {
        if (flags & SG_EXTENT_OUTSIDE)
            position -= AlongAxis(false, true);
        else if (flags & SG_EXTENT_INSIDE)
            position += AlongAxis(false, true);
    }
    if (flags & SG_GLOBAL)
        position += AlongAxis(false, false);
    return position;
}

double CStatikkStavGeo::GetEndPosition(int flags)
{
    double position = 0.0;
    if (!(flags & SG_NO_EXTENT)) {
        if (flags & SG_EXTENT_OUTSIDE)
            position += AlongAxis(true, true);
        else if (flags & SG_EXTENT_INSIDE)
            position -= AlongAxis(true, true);
    }
    if (flags & SG_GLOBAL) {
        position += AlongAxis(true, false);
    } else {
        const CStavQvElem* bar = GetBar();
        position += bar ? bar->GetLength() : 0.0;
    }
    return position;
}

int CStatikkStavGeo::ClearCapacityCases()
{
    CStavQvElem* bar = GetBar();
    for (CQvTverrElem* section : RecordsOf<CQvTverrElem>(bar ? bar->GetStations() : nullptr)) {
        if (CQvRecordList* cases = *section->GetChildList(ST_LIST_CAPACITY_SECTIONS))
            cases->RemoveAll();
    }
    return 1;
}

int CStatikkStavGeo::ClearCrackCases()
{
    CStavQvElem* bar = GetBar();
    for (CQvTverrElem* section : RecordsOf<CQvTverrElem>(bar ? bar->GetStations() : nullptr)) {
        if (CQvRecordList* cases = *section->GetChildList(ST_LIST_CRACK_SECTIONS))
            cases->RemoveAll();
    }
    return 1;
}

int CStatikkStavGeo::AddCapacityCases(CKombQvRec*, int)
{
    return 1;
}

int CStatikkStavGeo::AddCrackCases(CKombQvRec*, int)
{
    return 1;
}

/*
 * Accumulates the force values of a section in one array, where field id n sits at index n - 1.
 * Clearing and adding write through PutFloat and are bounded by the virtual GetValueCount, so the
 * same loops serve four values or six. Starting from the end forces also adds, so Clear or Reset
 * must come first when a section is calculated again.
 */
#include "programs/qvsoil/model/CLastSnittGeoRec.h"

#include "programs/qvsoil/model/CGeoEndKreftRec.h"
#include "statics/model/CQvMatrise.h"

#include <algorithm>

IMPLEMENT_SERIAL(CLastSnittGeoRec, CTLastSnittRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CLastSnitt2GeoRec, CLastSnittGeoRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CLastSnittGeoRec)
IMPLEMENT_FIELD_MAP(CLastSnitt2GeoRec)

namespace {

// Element (0, column) of the matrix; 0 where it has none.
double StartValue(const CQvMatrise& m, int column)
{
    return m.GetRows() > 0 && column < m.GetColumns() ? m.At(0, column) : 0.0;
}

} // namespace

void CLastSnittGeoRec::DefineFields(CQvDataExchange& dx)
{
    CTLastSnittRec::DefineFields(dx);
    for (int id = LS_AXIAL; id <= LS_REDUCED_SHEAR; ++id)
        DefineFloatField(dx, m_values[id - 1], id);
}

void CLastSnitt2GeoRec::DefineFields(CQvDataExchange& dx)
{
    CLastSnittGeoRec::DefineFields(dx);
    for (int id = LS_OTHER_MOMENT; id <= LS_OTHER_SHEAR; ++id)
        DefineFloatField(dx, m_values[id - 1], id);
}

void CLastSnittGeoRec::Clear()
{
    for (int i = 0; i < GetValueCount(); ++i)
        PutFloat(0.0f, i + 1);
}

void CLastSnittGeoRec::Add(int n, const double* values)
{
    if (!values)
        return;
    const int count = std::min(n, GetValueCount());
    for (int i = 0; i < count; ++i) {
        // Zero entries are skipped, so callers pad with 0.0 to leave a field untouched.
        if (values[i] != 0.0)
            PutFloat(static_cast<float>(m_values[i] + values[i]), i + 1);
    }
}

// With 50 present, 30 leaves 50, -20 gives 30 and -80 stops at 0. A field that has reached 0 takes
// the next value whole, so the order of the calls matters.
void CLastSnittGeoRec::AddRelieving(int n, const double* values)
{
    if (!values)
        return;
    const int count = std::min(n, GetValueCount());
    for (int i = 0; i < count; ++i) {
        const double present = m_values[i];
        const double incoming = values[i];
        double value = present;
        if (present == 0.0)
            value = incoming;
        else if (present > 0.0)
            value = incoming >= 0.0 ? present : std::max(present + incoming, 0.0);
        else
            value = incoming <= 0.0 ? present : std::min(present + incoming, 0.0);
        PutFloat(static_cast<float>(value), i + 1);
    }
}

void CLastSnittGeoRec::AddFromEndForces(const CQvMatrise& endForces, double x)
{
    const double shear = StartValue(endForces, EF_SHEAR);
    // A start moment of 20 and shear of 5 give 20 - 5 * 2 = 10 at x = 2.
    const double row[4] = {StartValue(endForces, EF_AXIAL), StartValue(endForces, EF_MOMENT) - shear * x, shear, 0.0};
    Add(4, row);
}

void CLastSnitt2GeoRec::AddFromEndForces(const CQvMatrise& endForces, double x)
{
    CLastSnittGeoRec::AddFromEndForces(endForces, x);
    const double shear = StartValue(endForces, EF_OTHER_SHEAR);
    // The shear term has the opposite sign here: 20 and 5 give 30 at x = 2. The leading zeros keep
    // what the base call added.
    const double row[6] = {0.0, 0.0, 0.0, 0.0, StartValue(endForces, EF_OTHER_MOMENT) + x * shear, shear};
    Add(6, row);
}

void CLastSnittGeoRec::StartFromEndForces(CQvEndKreftRec* endForces, float x)
{
    if (const CQvMatrise* matrix = endForces ? endForces->GetMatrix() : nullptr)
        AddFromEndForces(*matrix, x);
}

void CLastSnittGeoRec::CopyFrom(CQvRecord* other)
{
    CTLastSnittRec::CopyFrom(other);
    // The section values are copied only from a record of this family; from another, just the base
    // part is taken.
    if (dynamic_cast<CLastSnittGeoRec*>(other))
        CopyFieldsFrom(other, -1, false);
}

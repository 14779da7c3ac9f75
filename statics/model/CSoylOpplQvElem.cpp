/*
 * Keeps the data of one column and derives two values from it: the second moment of area from the
 * shape, and the rotational stiffness from that value with the modulus, length and fixity. An edit
 * arrives in OnChanged, which tests a new name, lets the base class accept the value, and then in
 * the post-change pass corrects the kind before it works out the inertia. The clipboard path sends
 * the fields through a layout bound to this column in both directions, so writing and reading
 * share one column order.
 */
#include "statics/model/CSoylOpplQvElem.h"

#include "statics/model/CSoylOpplQvInfo.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/StaticsClipboard.h"
#include "statics/model/StaticsFieldRules.h"

IMPLEMENT_SERIAL(CSoylOpplQvElem, CQvElemData, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CSoylOpplQvElem)

void CSoylOpplQvElem::DefineFields(CQvDataExchange& dx)
{
    CQvElemData::DefineFields(dx);
    // The declared lower limit and the user's limits.
    constexpr WORD limited =
        QV_FIELD_HAS_DEFAULT | QV_FIELD_HAS_LOWER | QV_FIELD_HAS_USER_LOWER | QV_FIELD_HAS_USER_UPPER;
    DefineStringField(dx, m_name, SO_NAME, {.flags = QV_FIELD_HAS_DEFAULT, .initial = "Navn på søyledata"});
    // Kind 3 is SO_KIND_GENERAL, for which ComputeInertia leaves Is alone. The initial Is below
    // still agrees with the initial section: 300 * 300^3 / 12 = 675000000.
    DefineIntField(dx, m_kind, SO_KIND, {.flags = QV_FIELD_HAS_DEFAULT, .initial = 3});
    DefineFloatField(dx, m_length, SO_LENGTH, {.flags = limited, .format = "%.0f", .initial = 2500.0f, .lower = 100.0f,
                                               .userLower = 100.0f, .userUpper = 30000.0f});
    DefineFloatField(dx, m_inertia, SO_INERTIA, {.flags = limited, .format = "%.2e", .initial = 675000000.0f,
                                                 .lower = 100.0f, .userLower = 100.0f, .userUpper = 1e15f});
    // The upper limit of 1 keeps the divisor 4 - ks of GetRotationalStiffness at 3 or more.
    DefineFloatField(dx, m_fixity, SO_FIXITY, {.flags = limited, .format = "%.2f", .userUpper = 1.0f});
    DefineFloatField(dx, m_e, SO_E, {.flags = limited, .format = "%.0f", .initial = 20000.0f, .lower = 100.0f,
                                     .userLower = 100.0f, .userUpper = 1000000.0f});
    DefineFloatField(dx, m_width, SO_WIDTH, {.flags = limited, .format = "%.0f", .initial = 300.0f, .lower = 60.0f,
                                             .userLower = 60.0f, .userUpper = 10000.0f});
    DefineFloatField(dx, m_depth, SO_DEPTH, {.flags = limited, .format = "%.0f", .initial = 300.0f, .lower = 60.0f,
                                             .userLower = 60.0f, .userUpper = 10000.0f});
    DefineFloatField(dx, m_outerDiameter, SO_OUTER_DIAMETER, {.flags = limited, .format = "%.0f", .initial = 300.0f,
                                                              .lower = 60.0f, .userLower = 60.0f,
                                                              .userUpper = 10000.0f});
    DefineFloatField(dx, m_innerDiameter, SO_INNER_DIAMETER, {.flags = limited, .format = "%.0f",
                                                              .userUpper = 10000.0f});
}

double CSoylOpplQvElem::GetRotationalStiffness() const
{
    // With the initial values and ks = 0 this is 12 * 20000 * 6.75e8 / (4 * 2500) = 1.62e10; with
    // ks = 1 the divisor falls to 7500 and the result rises to 2.16e10. The length is a divisor,
    // so HasValidStiffness has to hold before the result is used.
    return 12.0 * m_e * m_inertia / ((4.0 - m_fixity) * m_length);
}

bool CSoylOpplQvElem::HasValidStiffness() const
{
    // Width, depth and diameters are left out because they reach the stiffness only through Is.
    return HoldValidNumbers(*this, {SO_LENGTH, SO_INERTIA, SO_FIXITY, SO_E});
}

namespace {

constexpr double kPi = 3.141592653589793;

// The fields whose change gives the column its Is again.
bool ShapesInertia(int fieldId)
{
    // SO_INERTIA must stay out of this list: ComputeInertia stores that field itself, and its own
    // store must not ask for another computation.
    switch (fieldId) {
    case SO_KIND:
    case SO_WIDTH:
    case SO_DEPTH:
    case SO_OUTER_DIAMETER:
    case SO_INNER_DIAMETER:
        return true;
    default:
        return false;
    }
}

// The kind a model of the model kind allows in place of the kind.
int AllowedKind(int modelKind, int kind)
{
    // A replacement is itself allowed in the same model, so a second pass changes nothing. In
    // model kind 2 a rectangular column (0) becomes a wall (2), while a general one (3) stays.
    switch (modelKind) {
    case 0: // statics: only the general column
        return SO_KIND_GENERAL;
    case 1: // concrete beam: no wall
        return kind == SO_KIND_WALL ? SO_KIND_RECTANGULAR : kind;
    case 2: // concrete slab: walls, no single columns
        return kind == SO_KIND_RECTANGULAR || kind == SO_KIND_CIRCULAR ? SO_KIND_WALL : kind;
    default:
        return kind;
    }
}

} // namespace

int CSoylOpplQvElem::ComputeInertia()
{
    double inertia = 0.0;
    switch (m_kind) {
    case SO_KIND_RECTANGULAR:
        // The cast comes first so that the whole product is formed in double. For b = 300 and h =
        // 500 it gives 3.125e9.
        inertia = static_cast<double>(m_width) * m_depth * m_depth * m_depth / 12.0;
        break;
    case SO_KIND_CIRCULAR: {
        const double outer = m_outerDiameter;
        const double inner = m_innerDiameter;
        // The hole is subtracted from the full circle, so an inner diameter of 0 means a solid
        // column: an outer diameter of 300 then gives about 3.98e8.
        inertia = kPi * (outer * outer * outer * outer - inner * inner * inner * inner) / 64.0;
        break;
    }
    case SO_KIND_WALL:
        // The strip has a fixed width, so m_width plays no part here; a thickness of 200 gives
        // about 6.67e8.
        inertia = 1000.0 * m_depth * m_depth * m_depth / 12.0;
        break;
    default:
        return 1; // the general column keeps the user's value
    }
    SetFloat(static_cast<float>(inertia), QV_CHANGE_POST_HOOK, nullptr, SO_INERTIA);
    return 1;
}

void CSoylOpplQvElem::AdjustKind()
{
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord());
    // Outside a beam model there is no model kind to judge by, and the kind stays as it is.
    if (!run)
        return;
    const int kind = AllowedKind(run->GetModelKind(), m_kind);
    if (kind != m_kind)
        PutInt(kind, SO_KIND);
}

bool CSoylOpplQvElem::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    // The name is tested before the base class sees the change, so a refused name goes no further.
    if (fieldId == SO_NAME && !CheckUniqueName(*this, fieldId, value, flags))
        return false;
    if (!CQvElemData::OnChanged(value, flags, sender, fieldId))
        return false;
    // The steps below read the members and not the value argument, so they belong to the pass that
    // runs once the new value is stored.
    if (!(flags & QV_CHANGE_POST_HOOK))
        return true;
    // The kind has to be corrected first because ComputeInertia chooses its formula by m_kind. In
    // a slab model a change to rectangular ends as a wall, and Is must follow from the wall's
    // strip.
    if (fieldId == SO_KIND)
        AdjustKind();
    // A value of a batch that goes on leaves Is for the batch's last value.
    if (ShapesInertia(fieldId) && !(flags & QV_CHANGE_MORE_FOLLOW))
        ComputeInertia();
    return true;
}

void CSoylOpplQvElem::WriteToArchive(CArchive& ar)
{
    // The layout lives for this call only and merely points at the column, so it is detached again
    // at the end.
    CSoylOpplQvInfo layout;
    layout.BindRecord(this);
    layout.CopyRows(ar);
    layout.SetSource(nullptr);
}

void CSoylOpplQvElem::ReadFromArchive(CArchive& ar)
{
    CSoylOpplQvInfo layout;
    layout.BindRecord(this);
    // Reads the columns in the order WriteToArchive wrote them; a change to one method needs the
    // same change in the other.
    layout.PasteRowsOver(ar);
    layout.SetSource(nullptr);
}

COleDataSource* CSoylOpplQvElem::CopyToClipboard()
{
    return CreateStaticsData(StaticsFormat::kOneColumnGeometry, [this](CArchive& ar) { WriteToArchive(ar); });
}

QvPasteResult CSoylOpplQvElem::Paste(const COleDataObject& data)
{
    return PasteStaticsData(GetDocument(), data, StaticsFormat::kOneColumnGeometry,
                            [this](CArchive& ar) { ReadFromArchive(ar); });
}

void CSoylOpplQvElem::PasteFromClipboard(COleDataObject* data)
{
    if (data)
        Paste(*data);
}

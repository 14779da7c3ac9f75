/*
 * Sets up, prints and moves through the clipboard the soil behind a retaining wall, for sand and
 * clay alike. CreateBackfill picks the class, whose constructor sets the kind, and that kind later
 * decides which strength lines Print writes. Print and the clipboard methods do not read the
 * strength members themselves: they point layouts at the root record and hand those to shared
 * helpers.
 */
#include "programs/qvsoil/model/CGJordBakRec.h"

#include "framework/model/CVrkPrintFile.h"
#include "framework/model/QvClipboardHelpers.h"
#include "platform/base/COleDataObject.h"
#include "programs/qvsoil/model/SoilFormats.h"
#include "programs/qvsoil/model/SoilLayouts.h"
#include "programs/qvsoil/model/SoilPrint.h"
#include "programs/qvsoil/model/SoilStrings.h"

IMPLEMENT_SERIAL(CGJordBakRec, CGJordMatRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CGSandBakRec, CGJordBakRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CGLeireBakRec, CGJordBakRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CGJordBakRec)

CGJordBakRec* CreateBackfill(int kind)
{
    // Only clay is tested for, so a kind without a backfill class, such as GJ_ROCK, ends up as
    // sand; the caller owns the new record.
    if (kind == GJ_CLAY)
        return new CGLeireBakRec;
    return new CGSandBakRec;
}

void CGJordBakRec::DefineFields(CQvDataExchange& dx)
{
    // The base defines ids 0 to 2 and this class 3 to 6, together the seven of GJ_FIELDS_KEPT that
    // CopyFrom carries over when the kind changes.
    CGJordMatRec::DefineFields(dx);
    constexpr WORD limited = QV_FIELD_HAS_DEFAULT | QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER |
                             QV_FIELD_HAS_USER_LOWER | QV_FIELD_HAS_USER_UPPER;
    DefineBoolField(dx, m_passive, JB_PASSIVE, {.flags = QV_FIELD_HAS_DEFAULT, .initial = 0});
    DefineFloatField(dx, m_friction, JB_FRICTION,
                     {.flags = limited, .format = "%.2f", .initial = 0.8f, .lower = 0.1f, .upper = 10.0f,
                      .userLower = 0.4f, .userUpper = 2.0f});
    // No default: a new record starts at the lower limit.
    DefineFloatField(dx, m_shearStrength, JB_SHEAR_STRENGTH,
                     {.flags = static_cast<WORD>(limited & ~QV_FIELD_HAS_DEFAULT), .format = "%.1f", .lower = 1.0f,
                      .upper = 100.0f, .userLower = 1.0f, .userUpper = 100.0f});
    DefineFloatField(dx, m_roughness, JB_ROUGHNESS,
                     {.flags = limited, .format = "%.2f", .initial = 0.0f, .lower = 0.0f, .upper = 10.0f,
                      .userLower = 0.0f, .userUpper = 1.0f});
}

bool CGJordBakRec::Print(CVrkPrintFile& file, bool)
{
    CGJordBakInfo layout;
    layout.SetMainSource(GetRootRecord());
    std::vector<SoilPrintLine> lines = {{JBC_KIND, 1604, 1606, 0, 1608},
                                        {JBC_UNIT_WEIGHT, 1620, 1622, 1623},
                                        {JBC_MATERIAL_FACTOR, 1624, 1626}};
    // Clay is described by its undrained shear strength alone, other soil by friction and
    // roughness.
    if (m_kind == GJ_CLAY) {
        lines.push_back({JBC_SHEAR_STRENGTH, 1656, 1658, 1659});
    } else {
        lines.push_back({JBC_FRICTION, 1628, 1630});
        lines.push_back({JBC_ROUGHNESS, 1636, 1638});
    }
    lines.push_back({JBC_PASSIVE, 1664, 1666});
    return PrintSoilGroup(file, layout, lines);
}

COleDataSource* CGJordBakRec::CopyToClipboard()
{
    CGJordBakInfo backfill;
    CGJordUnderInfo foundation;
    backfill.SetMainSource(GetRootRecord());
    foundation.SetMainSource(GetRootRecord());
    // PasteFromClipboard names the same format and the same two layouts in the same order, so
    // change both methods together.
    return QvCopyLayoutRows(GT_CLIP_WALL_SOILS, {&backfill, &foundation});
}

void CGJordBakRec::PasteFromClipboard(COleDataObject* data)
{
    if (!data)
        return;
    CQvDataSource* root = GetRootRecord();
    CGJordBakInfo backfill;
    CGJordUnderInfo foundation;
    backfill.SetMainSource(root);
    foundation.SetMainSource(root);
    QvPasteLayoutRows(*root, *data, GT_CLIP_WALL_SOILS, {&backfill, &foundation});
}

/*
 * Sets up, prints and moves through the clipboard the soil under a foundation, which may be sand,
 * clay or rock. CreateFoundationSoil chooses the class from the kind. Printing and the clipboard
 * work through a layout pointed at the root record, not on the members of this record; rock
 * replaces only the printing, as it has far fewer values to show.
 */
#include "programs/qvsoil/model/CGJordUnderRec.h"

#include "framework/model/CVrkPrintFile.h"
#include "framework/model/QvClipboardHelpers.h"
#include "platform/base/COleDataObject.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/SoilFormats.h"
#include "programs/qvsoil/model/SoilLayouts.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "programs/qvsoil/model/SoilPrint.h"
#include "programs/qvsoil/model/SoilStrings.h"

IMPLEMENT_SERIAL(CGJordUnderRec, CGJordMatRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CGSandUnderRec, CGJordUnderRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CGLeireUnderRec, CGJordUnderRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CGFjellUnderRec, CGJordUnderRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CGJordUnderRec)

CGJordUnderRec* CreateFoundationSoil(int kind, bool rockAllowed)
{
    if (kind == GJ_CLAY)
        return new CGLeireUnderRec;
    // Rock where it is not allowed falls through to sand, as does a kind that is not known. The
    // caller owns the new record.
    if (kind == GJ_ROCK && rockAllowed)
        return new CGFjellUnderRec;
    return new CGSandUnderRec;
}

void CGJordUnderRec::DefineFields(CQvDataExchange& dx)
{
    CGJordMatRec::DefineFields(dx);
    constexpr WORD limited = QV_FIELD_HAS_DEFAULT | QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER |
                             QV_FIELD_HAS_USER_LOWER | QV_FIELD_HAS_USER_UPPER;
    DefineFloatField(dx, m_friction, JU_FRICTION,
                     {.flags = limited, .format = "%.2f", .initial = 0.8f, .lower = 0.1f, .upper = 10.0f,
                      .userLower = 0.4f, .userUpper = 2.0f});
    DefineFloatField(dx, m_attraction, JU_ATTRACTION,
                     {.flags = limited, .format = "%.1f", .initial = 0.0f, .lower = 0.0f, .upper = 1000.0f,
                      .userLower = 0.0f, .userUpper = 100.0f});
    // Unlike the same field of the backfill this one has a default, equal to its lower limit.
    DefineFloatField(dx, m_shearStrength, JU_SHEAR_STRENGTH,
                     {.flags = limited, .format = "%.1f", .initial = 1.0f, .lower = 1.0f, .upper = 100.0f,
                      .userLower = 1.0f, .userUpper = 100.0f});
    DefineFloatField(dx, m_roughness, JU_ROUGHNESS,
                     {.flags = limited, .format = "%.2f", .initial = 0.7f, .lower = 0.1f, .upper = 10.0f,
                      .userLower = 0.2f, .userUpper = 1.0f});
}

bool CGJordUnderRec::IsWallModel() const
{
    // The answer is looked up from the model this record belongs to at each call, so nothing has
    // to be kept in step here.
    return CQvGeotekKjor::ModelOf(this) == GT_MODEL_WALL;
}

bool CGJordUnderRec::Print(CVrkPrintFile& file, bool footing)
{
    CGJordUnderInfo layout;
    layout.SetMainSource(GetRootRecord());
    // Clay shows its undrained shear strength, other soil its friction, attraction and roughness.
    // The choice is the same in both branches below, which differ in the text ids, so a new line
    // has to be added to both.
    const bool clay = m_kind == GJ_CLAY;
    std::vector<SoilPrintLine> lines;
    if (footing) {
        lines = {{JUC_KIND, 1672, 1675, 0, 1616}, {JUC_UNIT_WEIGHT, 1676, 1678, 1679}, {JUC_MATERIAL_FACTOR, 1680, 1682}};
        if (clay) {
            lines.push_back({JUC_SHEAR_STRENGTH, 1692, 1694, 1695});
        } else {
            lines.push_back({JUC_FRICTION, 1684, 1686});
            lines.push_back({JUC_ATTRACTION, 1688, 1690, 1691});
            lines.push_back({JUC_ROUGHNESS, 1696, 1698});
        }
    } else {
        lines = {{JUC_KIND, 1612, 1614, 0, 1616}, {JUC_UNIT_WEIGHT, 1640, 1642, 1643}, {JUC_MATERIAL_FACTOR, 1644, 1646}};
        if (clay) {
            lines.push_back({JUC_SHEAR_STRENGTH, 1656, 1658, 1659});
        } else {
            lines.push_back({JUC_FRICTION, 1648, 1650});
            lines.push_back({JUC_ATTRACTION, 1652, 1654, 1655});
            lines.push_back({JUC_ROUGHNESS, 1660, 1662});
        }
    }
    return PrintSoilGroup(file, layout, lines);
}

bool CGFjellUnderRec::Print(CVrkPrintFile& file, bool footing)
{
    // Under a footing rock has no table, and false tells the caller that nothing was printed.
    if (footing)
        return false;
    CGJordUnderInfo layout;
    layout.SetMainSource(GetRootRecord());
    // The strength lines of the base class are left out. For rock the material factor field serves
    // as the safety factor against overturning, hence a line of its own.
    return PrintSoilGroup(file, layout, {{JUC_KIND, 1612, 1614, 0, 1616}, {JUC_SAFETY_FACTOR, 1700, 1702}});
}

COleDataSource* CGJordUnderRec::CopyToClipboard()
{
    CGJordUnderInfo foundation;
    foundation.SetMainSource(GetRootRecord());
    // The format differs from GT_CLIP_WALL_SOILS, under which the backfill copies its own rows
    // together with those of the foundation. PasteFromClipboard has to name the same format and
    // layout as this method.
    return QvCopyLayoutRows(GT_CLIP_FOUNDATION_SOIL, {&foundation});
}

void CGJordUnderRec::PasteFromClipboard(COleDataObject* data)
{
    // Without data the model is left as it is.
    if (!data)
        return;
    CQvDataSource* root = GetRootRecord();
    CGJordUnderInfo foundation;
    foundation.SetMainSource(root);
    QvPasteLayoutRows(*root, *data, GT_CLIP_FOUNDATION_SOIL, {&foundation});
}

/*
 * Binds the columns of the input layouts to the records of a punching run, so that the printed
 * tables and the clipboard rows share one column numbering. Each layout takes a root; if that is a
 * run, the run's record or list becomes the row source, otherwise the source is null. A column
 * reads a field of the row record itself or, through GetLinkedRecord, a field of a record behind
 * it, such as the shape of an area. The print methods name the same column numbers, so the two
 * have to change together.
 */
#include "programs/qvpunch/model/PunchInputLayouts.h"

#include "concrete/members/CBDekkTGQvRec.h"
#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBMatSniRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/plates/CBTArmSGjRec.h"
#include "concrete/plates/CKGenArmSkjRec.h"
#include "concrete/plates/CQvFlateRec.h"
#include "concrete/plates/CQvGeoFlate.h"
#include "concrete/plates/CQvGeoflateRekt.h"
#include "concrete/plates/CQvLastflateRec.h"
#include "concrete/plates/CTGPLastRec.h"
#include "programs/qvpunch/model/CBTArmSGjenList.h"
#include "programs/qvpunch/model/CGjenUtsRec.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"
#include "programs/qvpunch/model/CStatGjenPlate.h"
#include "programs/qvpunch/model/CTGjenSnittList.h"
#include "programs/qvpunch/model/CbGjenUtsparList.h"
#include "statics/model/CStatikkStav.h"

IMPLEMENT_DYNAMIC(CBMatGjenInfo, CQvSpreadInfo)
IMPLEMENT_DYNAMIC(CStatGjenPlateInfo, CQvSpreadInfo)
IMPLEMENT_DYNAMIC(CbGjenUtsparInfo, CQvSpreadInfo)
IMPLEMENT_DYNAMIC(CTGjenSnittInfo, CQvSpreadInfo)
IMPLEMENT_DYNAMIC(CBTArmSGjenInfo, CQvSpreadInfo)
IMPLEMENT_DYNAMIC(CGjenSkjArmInfo, CQvSpreadInfo)
IMPLEMENT_DYNAMIC(CGjenUtsInfo, CQvSpreadInfo)

namespace {

const CQvGjennomKjor* RunOf(const CQvDataSource* root)
{
    return dynamic_cast<const CQvGjennomKjor*>(root);
}

CQvRecord* ShapeOf(const CQvRecord* area)
{
    const auto* flate = dynamic_cast<const CQvFlateRec*>(area);
    return flate ? flate->GetShape() : nullptr;
}

// The material's field of each material column but EcL.
struct MaterialColumn {
    int column;
    int field;
};
// The numbers skip 20, and EcL is bound apart from this table, because it is a field of the
// section material itself while these are fields of the record linked under MS_MATERIAL.
constexpr MaterialColumn kMaterialColumns[] = {
    {0, BM_GAMMA_C},  {1, BM_GAMMA_S},  {2, BM_C_CLASS},     {3, BM_DENSITY},         {4, BM_FSK},
    {5, BM_FSKB},     {6, BM_TOLERANCE}, {7, BM_ENVIRONMENT}, {8, BM_CORROSION},      {9, BM_ECK},
    {10, BM_ECN},     {11, BM_EPS_CN},  {12, BM_EPS_CO},     {13, BM_EPS_CU},         {14, BM_FTK},
    {15, BM_FTN},     {16, BM_FCN},     {17, BM_B_CLASS},    {18, BM_ES},             {19, BM_EPS_SU},
    {21, BM_SIXTH_EDITION}, {22, BM_EXPOSURE}, {23, BM_DESIGN_LIFE}};

} // namespace

void CBMatGjenInfo::SetMainSource(CQvDataSource* root)
{
    CQvSpreadInfo::SetMainSource(root);
    const CQvGjennomKjor* run = RunOf(root);
    // Dropping the old bindings first lets the method be called again for another root without
    // columns left from the last one.
    UnbindAllColumns();
    SetSource(run ? run->GetSectionMaterial() : nullptr);
    SetColumn(MG_COL_ECL, MS_LONG_TERM_E);
    for (const MaterialColumn& column : kMaterialColumns)
        SetColumn(column.column, MS_MATERIAL, column.field);
}

CQvRecord* CBMatGjenInfo::GetLinkedRecord(int, CQvRecord* rowRecord)
{
    return rowRecord ? rowRecord->GetRecordPtr(MS_MATERIAL) : nullptr;
}

void CStatGjenPlateInfo::SetMainSource(CQvDataSource* root)
{
    CQvSpreadInfo::SetMainSource(root);
    const CQvGjennomKjor* run = RunOf(root);
    UnbindAllColumns();
    SetSource(run ? run->GetPlateModel() : nullptr);
    // The -1 says that the row record has no field of its own for the column; the value comes from
    // the load area's shape. The shape columns and fields run in step: PG_COL_SHAPE reads GF_KIND,
    // and the next column the field after it.
    for (int column = PG_COL_SHAPE; column <= PG_COL_D; ++column)
        SetColumn(column, -1, column - PG_COL_SHAPE + GF_KIND);
    // The thickness belongs to the section geometry, neither the plate model nor its shape, so
    // that record is given directly. Without one the column stays unbound.
    if (CBetTGQvRec* geometry = run ? run->GetSectionGeometry() : nullptr)
        SetColumn(PG_COL_T, -1, DT_THICKNESS, geometry);
    // Flags and distances follow the same edge order, starting at the left: edge 2 binds PG_COL_X1
    // + 2 to SP_LEFT + 2.
    for (int edge = 0; edge < 4; ++edge) {
        SetColumn(PG_COL_HAS_X1 + edge, SP_HAS_LEFT + edge);
        SetColumn(PG_COL_X1 + edge, SP_LEFT + edge);
    }
}

CQvRecord* CStatGjenPlateInfo::GetLinkedRecord(int, CQvRecord* rowRecord)
{
    const auto* model = dynamic_cast<const CStatGjenPlate*>(rowRecord);
    return model ? ShapeOf(model->GetLoadArea()) : nullptr;
}

void CbGjenUtsparInfo::SetMainSource(CQvDataSource* root)
{
    CQvSpreadInfo::SetMainSource(root);
    const CQvGjennomKjor* run = RunOf(root);
    UnbindAllColumns();
    SetSource(run ? run->GetOpenings() : nullptr);
    for (int field = GF_KIND; field <= GF_Z; ++field)
        SetColumn(field, -1, field);
}

CQvRecord* CbGjenUtsparInfo::GetLinkedRecord(int, CQvRecord* rowRecord)
{
    return ShapeOf(rowRecord);
}

// A new row starts as a rectangle and gets the layout's document before it is handed over.
CQvRecord* CbGjenUtsparInfo::CreateRowRecord(int)
{
    auto* shape = new CQvGeoflateRekt;
    shape->SetDocument(GetDocument());
    return shape;
}

int CbGjenUtsparInfo::IsCellLocked(int column, int row)
{
    if (column != GF_LENGTH && column != GF_WIDTH && column != GF_DIAMETER)
        return 0;
    const CQvRecordList* openings = dynamic_cast<CQvRecordList*>(GetSource());
    const CQvRecord* shape = openings && row >= 0 && row < openings->GetCount() ? ShapeOf(openings->GetAt(row)) : nullptr;
    const bool circle = !shape || shape->GetInt(GF_KIND) == GF_CIRCLE;
    // The diameter is open for a circle only, length and width for the other shapes only. For a
    // circle, the diameter column compares true with true and stays open, while the length column
    // compares false with true and is locked.
    return (column == GF_DIAMETER) != circle ? 1 : 0;
}

void CTGjenSnittInfo::SetMainSource(CQvDataSource* root)
{
    CQvSpreadInfo::SetMainSource(root);
    const CQvGjennomKjor* run = RunOf(root);
    UnbindAllColumns();
    SetSource(run ? run->GetLoads() : nullptr);
    for (int field = PL_FORCE; field <= PL_DISTRIBUTED; ++field)
        SetColumn(field - PL_FORCE, field);
}

void CBTArmSGjenInfo::SetSource(int kind, CQvDataSource* root)
{
    CQvSpreadInfo::SetMainSource(root);
    const CQvGjennomKjor* run = RunOf(root);
    // The class's own SetSource hides the base method of that name, hence the qualified call.
    CQvSpreadInfo::SetSource(run ? run->GetTensionReinforcement(kind) : nullptr);
    // The columns are the same for each kind, so they are bound once and later calls only exchange
    // the source.
    if (GetColumnCount() > 0)
        return;
    SetColumn(0, BA_DIAMETER);
    SetColumn(1, BA_COVER);
    SetColumn(2, BA_SPACING);
    SetColumn(5, PB_SMALLEST_SPACING);
}

void CGjenSkjArmInfo::SetMainSource(CQvDataSource* root)
{
    CQvSpreadInfo::SetMainSource(root);
    const CQvGjennomKjor* run = RunOf(root);
    UnbindAllColumns();
    SetSource(run ? run->GetPunchingData() : nullptr);
    // The shift makes GS_PUNCHING_DIAMETER column 0; it relies on the field ids up to
    // GS_SINGLE_LEG being consecutive.
    for (int field = GS_PUNCHING_DIAMETER; field <= GS_SINGLE_LEG; ++field)
        SetColumn(field - GS_PUNCHING_DIAMETER, field);
}

void CGjenUtsInfo::SetMainSource(CQvDataSource* root)
{
    CQvSpreadInfo::SetMainSource(root);
    const CQvGjennomKjor* run = RunOf(root);
    UnbindAllColumns();
    SetSource(run ? run->GetPrintContents() : nullptr);
    // Here column and field numbers are equal, 0 to 9.
    for (int field = 0; field < 10; ++field)
        SetColumn(field, field);
}

// The default records of a new punching document and the calculation run.
#include "programs/qvpunch/model/CQvGjennomKjor.h"

#include "concrete/members/CBetTGQvRec.h"
#include "concrete/plates/CBPlate.h"
#include "concrete/plates/CKGenArmSkjRec.h"
#include "concrete/plates/CQvGeoFlate.h"
#include "concrete/plates/CQvLastflateRec.h"
#include "concrete/plates/PlateStrings.h"
#include "framework/model/CQvRecordDocument.h"
#include "platform/base/MessageBox.h"
#include "programs/qvpunch/model/CBMatGjenRec.h"
#include "programs/qvpunch/model/CBTArmSGjenList.h"
#include "programs/qvpunch/model/CbGjenUtsparList.h"
#include "programs/qvpunch/model/CStatGjenPlate.h"
#include "programs/qvpunch/model/PunchStrings.h"
#include "programs/qvpunch/model/PunchTypes.h"

namespace {

// Removes the last record until the list holds the count; a list that
// refuses a removal is left as it is.
void TrimTo(CQvRecordList* list, int count)
{
    while (list && list->GetCount() > count) {
        const int before = list->GetCount();
        list->RemoveAtIndex(before - 1);
        if (list->GetCount() >= before)
            return;
    }
}

// The punching passes of one calculation at most: the bars of the base
// sections only grow, by whole spacings down to the smallest one given, so
// that they settle long before.
constexpr int kMostRuns = 50;

} // namespace

void CQvGjennomKjor::CreateDefaultRecords()
{
    if (m_printContents && m_printContents->GetCount() == 0)
        m_printContents->AddTail(nullptr);
    if (m_geometries && m_geometries->GetCount() == 0)
        m_geometries->AddTail(CreateChild(m_geometries, -1, -1));
    if (m_materials && m_materials->GetCount() == 0) {
        m_materials->AddTail(nullptr);
        if (CBMatGjenRec* material = GetMaterial())
            material->Recalculate();
    }
    if (CKGenArmSkjRec* data = GetPunchingData())
        data->SetCoverFlag(1);
    if (m_plates && m_plates->GetCount() == 0)
        m_plates->AddTail(CreateChild(m_plates, -1, -1));
}

// The calculation.

UINT CQvGjennomKjor::RefusedInput() const
{
    const CStatGjenPlate* model = GetPlateModel();
    if (!GetSectionGeometry() || !model)
        return IDS_CP_NO_PUNCHING;
    const CQvLastflateRec* area = model->GetLoadArea();
    if (!area)
        return IDS_QP_NO_LOAD_AREA;
    // A load area without size has no perimeter to crush or punch.
    const double width =
        area->GetSideLength(GF_SIDE_RIGHT, GF_SIZE_EQUAL_AREA) - area->GetSideLength(GF_SIDE_LEFT, GF_SIZE_EQUAL_AREA);
    const double length =
        area->GetSideLength(GF_SIDE_BOTTOM, GF_SIZE_EQUAL_AREA) - area->GetSideLength(GF_SIDE_TOP, GF_SIZE_EQUAL_AREA);
    if (!(width > 0.0) || !(length > 0.0))
        return IDS_QP_LOAD_AREA_SIZE;
    const CKGenArmSkjRec* data = GetPunchingData();
    if (data && !(data->GetFloat(GS_PUNCHING_ANGLE) > 0.0f))
        return IDS_CP_PUNCHING_ANGLE;
    return 0;
}

void CQvGjennomKjor::TrimSectionLists()
{
    CBPlate* plate = GetPlate();
    CStatGjenPlate* model = GetPlateModel();
    TrimTo(plate ? plate->GetStations() : nullptr, 1);
    TrimTo(model ? model->GetSections() : nullptr, 1);
    TrimTo(model ? model->GetDiagonalSections() : nullptr, 0);
}

bool CQvGjennomKjor::CheckPlateGeometry()
{
    CBPlate* plate = GetPlate();
    return plate && plate->CheckGeometry();
}

void CQvGjennomKjor::GetCalcInput(CQvCalcInput& input) const
{
    input.AddList(m_materials);
    input.AddRecord(GetPunchingData());
    input.AddList(m_geometries);
    input.AddRecord(GetPlate());
    if (const CStatGjenPlate* model = GetPlateModel()) {
        input.AddRecord(model);
        input.AddTree(model->GetLoadAreas());
    }
    input.AddTree(GetOpenings());
    for (const int kind : {QP_KIND_X, QP_KIND_Z})
        input.AddList(GetTensionReinforcement(kind));
}

bool CQvGjennomKjor::Calculate()
{
    return RunCollectingMessages([this] { return RunSteps() ? 1 : 0; }) != 0;
}

bool CQvGjennomKjor::RunSteps()
{
    if (const UINT refused = RefusedInput()) {
        ShowMessage(refused, MB_OK | MB_ICONERROR);
        return false;
    }
    if (!CheckCalcInput())
        return false;
    CBetTGQvRec* geometry = GetSectionGeometry();
    if (geometry->ComputeProperties(0))
        geometry->ComputeStripTable();
    CBPlate* plate = GetPlate();
    TrimSectionLists();
    if (!plate->CheckGeometry())
        return false;
    if (CQvRecordDocument* document = GetDocument())
        document->ForgetShownWarnings();
    if (!plate->CalculatePunching())
        return false;
    // A pass lays the tension bars its perimeters need into the base
    // sections; the next pass calculates with them, and passes follow while
    // one lays more, so that the results are those of bars that need no
    // more, and a calculation again finds them again.
    for (int run = 1; run < kMostRuns; ++run) {
        const std::vector<double> before = BaseBarAreas();
        TrimSectionLists();
        if (!plate->CalculatePunching())
            return false;
        if (BaseBarAreas() == before)
            break;
    }
    return true;
}

std::vector<double> CQvGjennomKjor::BaseBarAreas()
{
    std::vector<double> areas;
    for (const int kind : {QP_KIND_X, QP_KIND_Z}) {
        CBTArmSGjenList* bars = GetTensionReinforcement(kind);
        areas.push_back(bars ? bars->TotalArea() : 0.0);
    }
    return areas;
}

// The default records of a new punching document and the calculation run.
#include "programs/qvpunch/model/CQvGjennomKjor.h"

#include "concrete/members/CBetTGQvRec.h"
#include "concrete/plates/CBPlate.h"
#include "concrete/plates/CKGenArmSkjRec.h"
#include "concrete/plates/PlateStrings.h"
#include "framework/model/CQvRecordDocument.h"
#include "platform/base/MessageBox.h"
#include "programs/qvpunch/model/CBMatGjenRec.h"
#include "programs/qvpunch/model/CStatGjenPlate.h"
#include "programs/qvpunch/model/PunchStrings.h"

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
    if (!model->GetLoadArea())
        return IDS_QP_NO_LOAD_AREA;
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

bool CQvGjennomKjor::Calculate()
{
    if (const UINT refused = RefusedInput()) {
        ShowMessage(refused, MB_OK | MB_ICONERROR);
        return false;
    }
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
    TrimSectionLists();
    return plate->CalculatePunching() != 0;
}

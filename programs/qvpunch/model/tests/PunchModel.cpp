/*
 * Builds punching models in memory, fills them as a user would and carries them through the file
 * format. A run record is tied to its document before it is initialized; the typing helpers then
 * pass values through the records' own checks and hooks, so dependent values are handled as in the
 * program. StoreRecord and ReadPunchModel are the two halves of a round trip, and the reading half
 * leaves out the default records because the archive brings its own. The recording program and the
 * text lookup serve the printout tests.
 */
#include "PunchModel.h"

#include "concrete/members/CBDekkTGQvRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/CBPlate.h"
#include "concrete/plates/CBPlateTverr.h"
#include "concrete/plates/CBPlateUtsparing.h"
#include "concrete/plates/CBTArmSkGjRec.h"
#include "concrete/plates/CQvGeoFlate.h"
#include "concrete/plates/CQvLastflateRec.h"
#include "concrete/plates/CTGPLastRec.h"
#include "framework/model/CQvRecordTree.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/CQvDrawing.h"
#include "platform/base/CArchive.h"
#include "platform/base/CFile.h"
#include "platform/base/CMemFile.h"
#include "programs/qvpunch/model/CBTArmSGjenList.h"
#include "programs/qvpunch/model/CStatGjenPlate.h"
#include "programs/qvpunch/model/CTGjenSnittList.h"
#include "programs/qvpunch/model/CbGjenUtsparList.h"
#include "programs/qvpunch/model/PunchTypes.h"

#include <algorithm>

// Knows a single text, for bit 32 at index 0; any other step gets 0.
int CPunchTestDocument::GetCalcStepText(int bit, int index)
{
    return index == 0 && bit == 32 ? 20021 : 0;
}

PunchModel::PunchModel() : run(new CQvGjennomKjor)
{
    run->SetDocument(&doc);
    doc.SetRootRecord(run);
    run->Initialize();
    run->CreateDefaultRecords();
}

bool PunchModel::Type(CQvRecord* record, int fieldId, float value)
{
    return record->SetFloat(value, kTyped, nullptr, fieldId);
}

bool PunchModel::TypeInt(CQvRecord* record, int fieldId, int value)
{
    return record->SetInt(value, kTyped, nullptr, fieldId);
}

// Null when the run has no plate model.
CQvLastflateRec* PunchModel::LoadArea() const
{
    return Model() ? Model()->GetLoadArea() : nullptr;
}

// Retypes the first group if there is one, so a second call replaces the bars of SetUpColumn
// instead of adding to them. Null when the list is missing or its first record is of another type.
CBTArmSQvRec* PunchModel::SetBars(int kind, float diameter, float spacing, float cover)
{
    CBTArmSGjenList* list = run->GetTensionReinforcement(kind);
    if (!list)
        return nullptr;
    if (list->GetCount() == 0)
        list->AddTail(nullptr);
    auto* group = dynamic_cast<CBTArmSQvRec*>(list->GetAt(0));
    if (!group)
        return nullptr;
    Type(group, BA_DIAMETER, diameter);
    Type(group, BA_SPACING, spacing);
    Type(group, BA_COVER, cover);
    return group;
}

// Appends a load at every call, unlike SetBars; null when the record could not be made.
CTGPLastRec* PunchModel::AddLoad(float n, float mx, float mz, float p)
{
    CTGjenSnittList* loads = run->GetLoads();
    // No record is handed in: the list supplies it, and it is fetched back through the position.
    const POSITION pos = loads ? loads->AddTail(nullptr) : nullptr;
    auto* load = pos ? dynamic_cast<CTGPLastRec*>(loads->GetRecordAt(pos)) : nullptr;
    if (!load)
        return nullptr;
    Type(load, PL_FORCE, n);
    Type(load, PL_MOMENT_X, mx);
    Type(load, PL_MOMENT_Z, mz);
    Type(load, PL_DISTRIBUTED, p);
    return load;
}

CBPlateUtsparing* PunchModel::AddOpening(int kind, double a, double b, double x, double z)
{
    CbGjenUtsparList* openings = run->GetOpenings();
    const POSITION pos = openings ? openings->AddTail(nullptr) : nullptr;
    auto* opening = pos ? dynamic_cast<CBPlateUtsparing*>(openings->GetRecordAt(pos)) : nullptr;
    // The shape is set in one call, not typed field by field as the loads are.
    if (opening)
        opening->SetShape(kind, a, b, x, z);
    return opening;
}

// Relies on the four SP_HAS_ fields and the four distance fields being numbered consecutively in
// the same order: edge 2 uses SP_HAS_LEFT + 2 and SP_LEFT + 2.
void PunchModel::SetEdge(int edge, float distance)
{
    Model()->SetInt(1, kTyped, nullptr, SP_HAS_LEFT + edge);
    Type(Model(), SP_LEFT + edge, distance);
}

CBPlateTverr* PunchModel::XSection(double x) const
{
    return Plate()->FindInSectionList(x, 1.0);
}

CBPlateTverr* PunchModel::ZSection(double z) const
{
    return Plate()->FindInOwnerSectionList(z, 1.0);
}

// The default Z cover of 41 is the X cover 25 plus the X bar's 16, which puts the Z bars directly
// under the X bars. The load area must exist and have a shape with length and width.
void PunchModel::SetUpColumn(float zCover)
{
    CQvRecord* shape = LoadArea()->GetShape();
    Type(shape, GF_LENGTH, 400.0f);
    Type(shape, GF_WIDTH, 400.0f);
    Type(run->GetSectionGeometry(), DT_THICKNESS, 250.0f);
    SetBars(QP_KIND_X, 16.0f, 150.0f, 25.0f);
    SetBars(QP_KIND_Z, 16.0f, 150.0f, zCover);
}

// A null list gives an empty vector. The pointers still belong to the list.
std::vector<CQvRecord*> RecordsOf(const CQvRecordList* list)
{
    std::vector<CQvRecord*> records;
    for (POSITION pos = list ? list->GetHeadPosition() : nullptr; pos;)
        records.push_back(list->GetNextRecord(pos));
    return records;
}

CQvRecord* SummaryAt(const CQvRecordList* list, float position)
{
    for (CQvRecord* record : RecordsOf(list)) {
        // Compared without tolerance, so the caller must give exactly the stored value; the first
        // match wins.
        if (record->GetFloat(PS_POSITION) == position)
            return record;
    }
    return nullptr;
}

std::vector<BYTE> StoreRecord(CObject& record, CTestDocument& doc)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.m_pDocument = &doc;
    record.Serialize(ar);
    // Closing comes before Detach so that everything the archive holds has reached the file.
    ar.Close();
    return file.Detach();
}

// The version is set before loading, since the records read by it. The opening scope lasts to the
// end of the constructor and so covers the resolving of links too. A read error is not caught here
// and leaves the constructor as an exception.
ReadPunchModel::ReadPunchModel(const std::vector<BYTE>& bytes, int dataVersion) : run(new CQvGjennomKjor)
{
    doc.m_nDataVersion = dataVersion;
    CQvDocumentOperationScope opening(QV_DOCOP_OPENING);
    run->SetDocument(&doc);
    doc.SetRootRecord(run);
    run->Initialize();
    CMemFile file(const_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    ar.m_pDocument = &doc;
    CQvRecordTree::Load(ar, run);
    // Links can point to any record, so they are resolved only when the whole tree is loaded.
    run->ResolveLinks("");
}

void CRecordingProgram::DrawGeometryFigure(CQvDrawing& drawing, CStatGjenPlate& model, const GjenFigureFrame&, int,
                                           CQvTextPlaces&)
{
    figures.push_back(&model);
    drawing.MoveTo(0.0f, 0.0f); // the figure draws something
}

// Compares whole texts, so "Geometri" does not match "Geometri grafisk".
int IndexOfText(const std::vector<std::string>& texts, const std::string& text)
{
    const auto it = std::find(texts.begin(), texts.end(), text);
    return it == texts.end() ? -1 : static_cast<int>(it - texts.begin());
}

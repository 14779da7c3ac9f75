// The run record: its lists, its factories of lists, records and
// administrators, and the parts of the model it leads to. The formats are
// in CQvGjennomKjorFormats.cpp, the default records and the calculation in
// CQvGjennomKjorRun.cpp.
#include "programs/qvpunch/model/CQvGjennomKjor.h"

#include "concrete/members/CBTArmNodvStrekk.h"
#include "concrete/members/CBToveisTGQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/CBGjenLinjeList.h"
#include "concrete/plates/CBPlate.h"
#include "concrete/plates/CBPlateTverr.h"
#include "concrete/plates/CBTArmNodvSkjaer.h"
#include "concrete/plates/CBTArmSkjaer.h"
#include "concrete/plates/CKGenArmSkjRec.h"
#include "concrete/plates/CQvLastflateRec.h"
#include "concrete/plates/PlateListTypes.h"
#include "platform/base/COleDataObject.h"
#include "platform/base/StringTable.h"
#include "programs/qvpunch/model/CAAStavGjen.h"
#include "programs/qvpunch/model/CBMatGjenRec.h"
#include "programs/qvpunch/model/CBTArmSGjenList.h"
#include "programs/qvpunch/model/CGjenUtsRec.h"
#include "programs/qvpunch/model/CStatGjenPlate.h"
#include "programs/qvpunch/model/CTGjenSnittList.h"
#include "programs/qvpunch/model/CbGjenUtsparList.h"
#include "programs/qvpunch/model/PunchClipboard.h"
#include "programs/qvpunch/model/PunchStrings.h"
#include "programs/qvpunch/model/PunchTypes.h"
#include "statics/model/StaticsFileVersions.h"
#include "statics/model/StaticsListTypes.h"

#include <utility>
#include <vector>

IMPLEMENT_DYNCREATE(CQvGjennomKjor, CTekKjoringRec)

namespace {

// The lists of the run record, in the order it makes them (and the file
// holds them, after those of the base).
constexpr int kRunLists[] = {QP_LIST_PRINT, ST_LIST_MATERIALS, ST_LIST_SECTION_GEOMETRIES, ST_LIST_SPANS};

// The ids whose lists are plain record lists.
constexpr int kPlainLists[] = {ST_LIST_SPANS,
                               ST_LIST_SECTION_GEOMETRIES,
                               ST_LIST_STATIONS,
                               ST_LIST_MATERIALS,
                               ST_LIST_COMPANION,
                               CP_LIST_SHAPE,
                               CM_LIST_MATERIAL_SECTIONS,
                               CM_LIST_SECTION_MINIMUM,
                               CP_LIST_PUNCHING_RESULTS,
                               CP_LIST_LOAD_AREAS,
                               CP_LIST_DIAGONAL_SECTIONS,
                               CP_LIST_PUNCHING_SUMMARY,
                               CM_LIST_REINFORCEMENT_DATA,
                               CM_LIST_CRACK_DATA,
                               QP_LIST_PRINT,
                               QP_LIST_SHEAR_Z,
                               QP_LIST_SHEAR_OBLIQUE,
                               QP_LIST_SIDES_X,
                               QP_LIST_SIDES_Z,
                               QP_LIST_SIDES_OBLIQUE,
                               QP_LIST_MINIMUM};

// CreateList asks this before its own switch, so an id entered in the table gets a plain list even
// if the switch names it too.
bool IsPlainList(int typeId)
{
    for (const int plain : kPlainLists) {
        if (plain == typeId)
            return true;
    }
    return false;
}

// Passes a missing list on as null, which the dynamic_cast in the callers turns into a null
// result.
CQvRecord* FirstOf(const CQvRecordList* list)
{
    return list ? list->GetAt(0) : nullptr;
}

// Any key finds the nearest section.
constexpr double kAnyDistance = 1e19;

} // namespace

// Gives null for a null source and for a root record of another type, so callers have to test the
// result or pass it to something that accepts null.
CQvGjennomKjor* CQvGjennomKjor::Of(const CQvDataSource* source)
{
    return source ? dynamic_cast<CQvGjennomKjor*>(source->GetRootRecord()) : nullptr;
}

// Lists and factories.

void CQvGjennomKjor::Initialize()
{
    // The base makes its lists first, which puts them ahead of the run's own in the order of the
    // file.
    CTekKjoringRec::Initialize();
    for (const int typeId : kRunLists) {
        // CreateList and GetChildList must both know each id in kRunLists: the first supplies the
        // list, the second the member that the new pointer is written to below.
        CQvRecordList* list = CreateList(typeId);
        if (!list)
            continue;
        list->SetOwned(true);
        AddChildList(list);
        *GetChildList(typeId) = list;
    }
}

// Returns the address of the member and not the list, so that Initialize can set it. The list
// behind the address may still be null.
CQvRecordList** CQvGjennomKjor::GetChildList(int typeId)
{
    switch (typeId) {
    case QP_LIST_PRINT:
        return &m_printContents;
    case ST_LIST_MATERIALS:
        return &m_materials;
    case ST_LIST_SECTION_GEOMETRIES:
        return &m_geometries;
    case ST_LIST_SPANS:
        return &m_plates;
    default:
        return CTekKjoringRec::GetChildList(typeId);
    }
}

int CQvGjennomKjor::GetChildListType(CQvRecordList* list) const
{
    // Without this test a null list would match the first member that is still null and be
    // reported as the print contents.
    if (!list)
        return 0;
    for (const int typeId : kRunLists) {
        // The cast is needed because GetChildList is not const; the address is only read through
        // here.
        if (*const_cast<CQvGjennomKjor*>(this)->GetChildList(typeId) == list)
            return typeId;
    }
    return CTekKjoringRec::GetChildListType(list);
}

CQvRecord* CQvGjennomKjor::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    // Having ruled out null here, the comparisons below can't match a member whose list has not
    // been made.
    if (!list)
        return nullptr;
    if (list == m_printContents)
        return new CGjenUtsRec;
    if (list == m_materials)
        return new CBMatGjenRec;
    if (list == m_geometries)
        return new CBToveisTGQvRec;
    if (list == m_plates)
        return new CBPlate;
    return CTekKjoringRec::CreateChild(list, kind, fieldId);
}

// Covers the lists further down in the model, such as bars, openings and loads, besides the four
// of the run itself. The getters below cast to the types chosen here, so changing a type here
// makes the matching getter return null.
CQvRecordList* CQvGjennomKjor::CreateList(int typeId)
{
    if (IsPlainList(typeId))
        return new CQvRecordList;
    switch (typeId) {
    case CM_LIST_REQUIRED_BOTTOM:
    case CM_LIST_REQUIRED_TOP:
        return new CBTArmNodvStrekk;
    case CM_LIST_GIVEN_BOTTOM:
    case CM_LIST_GIVEN_TOP:
        return new CBTArmSGjenList;
    case CP_LIST_PERIMETER_WORK:
    case CP_LIST_PERIMETER_GOVERNING:
    case CP_LIST_DIAGONAL_WORK:
    case CP_LIST_DIAGONAL_GOVERNING:
        return new CBGjenLinjeList;
    case CP_LIST_OPENINGS:
        return new CbGjenUtsparList;
    case CP_LIST_LOADS:
        return new CTGjenSnittList;
    case CP_LIST_REQUIRED_PUNCHING:
        return new CBTArmNodvSkjaer;
    case CP_LIST_GIVEN_PUNCHING:
        return new CBTArmSkjaer;
    default:
        return nullptr;
    }
}

CAppAdministrator* CQvGjennomKjor::CreateAdministrator(int typeId)
{
    // Only the plate list has an administrator of its own; for other ids the caller gets null.
    return typeId == ST_LIST_SPANS ? new CAAStavGjen : nullptr;
}

int CQvGjennomKjor::GetFileFormatFlags(int& flags)
{
    return VersionedFormatFlags(GetFileDataVersion(), QV_PROGRAM_VERSION, 0, flags,
                                [this](int& f) { return CTekKjoringRec::GetFileFormatFlags(f); });
}

// The parts of the model.

CGjenUtsRec* CQvGjennomKjor::GetPrintContents() const
{
    return dynamic_cast<CGjenUtsRec*>(FirstOf(m_printContents));
}

CBMatGjenRec* CQvGjennomKjor::GetMaterial() const
{
    // The first record counts as the material of the document; any after it are not looked at
    // here.
    return dynamic_cast<CBMatGjenRec*>(FirstOf(m_materials));
}

CKGenArmSkjRec* CQvGjennomKjor::GetPunchingData() const
{
    const CBMatGjenRec* material = GetMaterial();
    return material ? dynamic_cast<CKGenArmSkjRec*>(material->GetGeneralReinforcement()) : nullptr;
}

bool CQvGjennomKjor::UsesStirrups() const
{
    const CKGenArmSkjRec* data = GetPunchingData();
    // Missing data count as no stirrups: a field value of 0 gives true, while 1 or no record at
    // all gives false.
    return data && data->GetInt(GS_SINGLE_LEG) == 0;
}

CBetTGQvRec* CQvGjennomKjor::GetSectionGeometry() const
{
    return dynamic_cast<CBetTGQvRec*>(FirstOf(m_geometries));
}

CQvRecord* CQvGjennomKjor::GetSectionMaterial() const
{
    const CBetTGQvRec* geometry = GetSectionGeometry();
    return geometry ? FirstOf(geometry->GetMaterialSections()) : nullptr;
}

CBPlate* CQvGjennomKjor::GetPlate() const
{
    return dynamic_cast<CBPlate*>(FirstOf(m_plates));
}

CStatGjenPlate* CQvGjennomKjor::GetPlateModel() const
{
    const CBPlate* plate = GetPlate();
    // The cast fits the record that CAAStavGjen makes for a plate's companion list.
    return plate ? dynamic_cast<CStatGjenPlate*>(plate->GetModel()) : nullptr;
}

CbGjenUtsparList* CQvGjennomKjor::GetOpenings() const
{
    const CBPlate* plate = GetPlate();
    return plate ? dynamic_cast<CbGjenUtsparList*>(plate->GetOpenings()) : nullptr;
}

CBPlateTverr* CQvGjennomKjor::GetBaseSection(int kind) const
{
    const CBPlate* plate = GetPlate();
    if (!plate)
        return nullptr;
    // X is looked up in the plate's own section list and any other kind, the oblique one included,
    // in the owner section list. The position 0.0 is just a starting point, as the distance
    // allowed is practically without limit.
    return kind == QP_KIND_X ? plate->FindInSectionList(0.0, kAnyDistance)
                             : plate->FindInOwnerSectionList(0.0, kAnyDistance);
}

CBTArmSGjenList* CQvGjennomKjor::GetTensionReinforcement(int kind) const
{
    const CBPlateTverr* section = GetBaseSection(kind);
    // Only the given bars of the top face count as tension reinforcement here; those of the bottom
    // face have a list of their own.
    return section ? dynamic_cast<CBTArmSGjenList*>(section->GetBarListById(CM_LIST_GIVEN_TOP)) : nullptr;
}

CTGjenSnittList* CQvGjennomKjor::GetLoads() const
{
    // The loads hang at the end of the chain plate, model, load area; a missing link anywhere
    // along it gives null.
    const CStatGjenPlate* model = GetPlateModel();
    const CQvLastflateRec* area = model ? model->GetLoadArea() : nullptr;
    return area ? dynamic_cast<CTGjenSnittList*>(area->GetLoads()) : nullptr;
}

// An empty string means that the input is complete. Otherwise the missing items are named in a
// fixed order: the load, the bars in X, the bars in Z.
CString CQvGjennomKjor::DescribeMissingInput() const
{
    std::vector<UINT> missing;
    const CTGjenSnittList* loads = GetLoads();
    // A load list that can't be reached is reported just like one without data, since the user has
    // the same thing left to enter.
    if (!loads || !loads->HasData())
        missing.push_back(IDS_QP_WAITS_FOR_LOAD);
    for (const auto& [kind, text] : {std::pair{QP_KIND_X, IDS_QP_WAITS_FOR_BARS_X}, std::pair{QP_KIND_Z, IDS_QP_WAITS_FOR_BARS_Z}}) {
        // Tests the same condition as CBTArmSGjenList::HasData, but one direction at a time so
        // that the text can name the one lacking.
        const CBTArmSGjenList* bars = GetTensionReinforcement(kind);
        if (!bars || bars->GetCount() == 0)
            missing.push_back(text);
    }
    if (missing.empty())
        return CString();
    // "a, b og c".
    CString items;
    for (std::size_t i = 0; i < missing.size(); ++i) {
        // With three items, index 1 gets a comma because 2 differs from 3, and index 2 gets the
        // word for "and" because 3 equals 3. With two items only that word is used; a single item
        // gets no separator.
        if (i > 0)
            items += i + 1 == missing.size() ? LoadStringText(IDS_QP_WAITS_AND) : CString(", ");
        items += LoadStringText(missing[i]);
    }
    CString prompt;
    // Format takes variable arguments, so the string is cast to a plain character pointer first.
    prompt.Format(LoadStringText(IDS_QP_WAITS_FOR), static_cast<LPCTSTR>(items));
    return prompt;
}

CQvRecordList* CQvGjennomKjor::GetShearReinforcement(int kind) const
{
    CStatGjenPlate* model = GetPlateModel();
    return model ? model->GetShearReinforcement(kind) : nullptr;
}

int CQvGjennomKjor::GetShearReinforcementKind(const CQvRecordList* list) const
{
    for (const int kind : {QP_KIND_X, QP_KIND_Z, QP_KIND_OBLIQUE}) {
        // Lists are told apart by address. Null is tested so that it can't match a list the model
        // lacks; null and unknown lists both end as X, which the caller can't tell from a real X
        // list.
        if (list && list == GetShearReinforcement(kind))
            return kind;
    }
    return QP_KIND_X;
}

CQvRecordList* CQvGjennomKjor::GetShearCapacities(int kind) const
{
    CStatGjenPlate* model = GetPlateModel();
    return model ? model->GetShearCapacities(kind) : nullptr;
}

CQvRecordList* CQvGjennomKjor::GetMinimumReinforcement() const
{
    CStatGjenPlate* model = GetPlateModel();
    return model ? model->GetMinimumReinforcement() : nullptr;
}

bool CQvGjennomKjor::HasObliqueFailureLine() const
{
    // The list can exist without any records, so it is the count that decides.
    const CQvRecordList* oblique = GetShearReinforcement(QP_KIND_OBLIQUE);
    return oblique && oblique->GetCount() > 0;
}

// The clipboard.

QvPasteResult CQvGjennomKjor::PasteMaterial(const COleDataObject& data)
{
    // Tested before the model is touched, so that a clipboard without material data doesn't cause
    // a record to be added and removed again.
    if (!data.IsDataAvailable(static_cast<CLIPFORMAT>(PunchClipboardFormat(QP_FORMAT_MATERIAL))))
        return QvPasteResult::kNoData;
    if (CBMatGjenRec* material = GetMaterial())
        return material->Paste(data);
    if (!m_materials)
        return QvPasteResult::kNoData;
    // A document without a material gets one for the paste, and loses it
    // again when the paste fails.
    m_materials->AddTail(nullptr);
    CBMatGjenRec* material = GetMaterial();
    if (!material)
        return QvPasteResult::kFailed;
    // Only a record made for the paste needs this; a material that was already there goes straight
    // to Paste.
    material->Recalculate();
    const QvPasteResult result = material->Paste(data);
    // Any result other than kPasted undoes the addition, also when no data were found. The
    // material pointer must not be used after the removal.
    if (result != QvPasteResult::kPasted)
        m_materials->RemoveAtIndex(m_materials->IndexOf(material));
    return result;
}

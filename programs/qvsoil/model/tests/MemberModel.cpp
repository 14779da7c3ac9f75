/*
 * Builds a model of one member on top of SoilModel: the constructor appends two nodes and a
 * member, or takes the member given, and links them, and sections and combinations are then added
 * to it. The envelope and case helpers are static and work on whatever section they are passed. An
 * envelope is looked up by section and combination together, so both must be there before its
 * values can be set.
 */
#include "MemberModel.h"

#include "programs/qvsoil/model/CBMatGeotRec.h"
#include "statics/model/StaticsListTypes.h"

MemberModel::MemberModel(int model, Point from, Point to, int startKind, int endKind, CStavQvElem* given)
    : SoilModel(model)
{
    start = static_cast<CKnuteOpplGeoElem*>(Append(ST_LIST_NODES));
    end = static_cast<CKnuteOpplGeoElem*>(Append(ST_LIST_NODES));
    const Point at[2] = {from, to};
    CKnuteOpplGeoElem* nodes[2] = {start, end};
    for (int n = 0; n < 2; ++n) {
        nodes[n]->PutFloat(at[n].x, KN_X);
        nodes[n]->PutFloat(at[n].y, KN_X + 1);
        nodes[n]->PutFloat(at[n].z, KN_X + 2);
    }
    start->PutInt(startKind, KG_SUPPORT);
    end->PutInt(endKind, KG_SUPPORT);
    if (given) {
        CQvRecordList* members = List(ST_LIST_SPANS);
        // The list gets the caller's own pointer, and the links below are written into that same
        // object.
        members->AddTail(given);
        member = given;
    } else {
        member = static_cast<CStavQvElem*>(Append(ST_LIST_SPANS));
    }
    member->PutRecordPtr(Problem()->GetMaterial(), SB_MATERIAL);
    member->PutRecordPtr(start, SB_START_NODE);
    member->PutRecordPtr(end, SB_END_NODE);
    // Comes last because the length depends on the linked nodes and their coordinates.
    member->ComputeLengthFromNodes();
}

CQvTverrElem* MemberModel::AddSection(float x, CQvRecord* geometry)
{
    CQvRecordList* stations = member->GetStations();
    const POSITION pos = stations->AddTail(nullptr);
    // AddTail(nullptr) leaves it to the list to create the record, which is then fetched by its
    // position.
    auto* section = static_cast<CQvTverrElem*>(stations->GetRecordAt(pos));
    section->PutFloat(x, TV_POSITION);
    section->PutRecordPtr(geometry ? geometry : Problem()->GetGeometries()->GetAt(0), TV_GEOMETRY);
    return section;
}

CKombGeoRec* MemberModel::AddCombination(int kind)
{
    auto* combination = static_cast<CKombGeoRec*>(Append(ST_LIST_COMBINATIONS));
    combination->SetInt(kind, 0, nullptr, KB_KIND);
    return combination;
}

CKombSnittGeoRec* MemberModel::Envelope(CQvTverrElem* section, CKombQvRec* combination)
{
    return CStatikkStavGeo::EnvelopeOf(section, combination);
}

void MemberModel::SetEnvelope(CQvTverrElem* section, CKombQvRec* combination,
                              std::initializer_list<std::pair<int, float>> values)
{
    CKombSnittGeoRec* envelope = Envelope(section, combination);
    for (const auto& [fieldId, value] : values)
        envelope->PutFloat(value, fieldId);
}

CQvRecord* MemberModel::CaseOf(CQvTverrElem* section, int typeId, int index)
{
    CQvRecordList* list = *section->GetChildList(typeId);
    return list ? list->GetAt(index) : nullptr;
}

int MemberModel::CaseCount(CQvTverrElem* section, int typeId)
{
    CQvRecordList* list = *section->GetChildList(typeId);
    // -1 tells a section without such a list from one whose list is empty, which gives 0.
    return list ? list->GetCount() : -1;
}

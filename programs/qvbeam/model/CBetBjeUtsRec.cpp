/*
 * Holds a beam design's print choices as bool fields, with a list of choice records matched to the
 * spans by index alone. Initialize makes that list, and GetChildList, GetChildListType and
 * CreateChild tie it to its type and record class. The span hooks then carry appended, inserted,
 * removed and moved spans over to the list, while ResetState adds the choices still missing after
 * a change of model kind or an older file. New choices copy their values from this record's own
 * fields, so those fields must have their values first.
 */
#include "programs/qvbeam/model/CBetBjeUtsRec.h"

#include "framework/model/CQvRecordInfo.h"
#include "framework/model/CQvRecordList.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/CDimFeltValgRec.h"
#include "statics/model/CTekKjoringRec.h"
#include "statics/model/StaticsFileVersions.h"
#include "statics/model/StaticsListTypes.h"

#include <vector>

IMPLEMENT_SERIAL(CBetBjeUtsRec, CStaBjeUtsRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBetBjeUtsRec)

namespace {

// Files up to this data version hold the choices of the older format;
// those below the next one hold no span design choices.
constexpr int kLastOlderVersion = 611;
constexpr int kVersionWithSpanChoices = 612;
constexpr int kOlderFileBits = 0x08 | 0x10;
// The format bit that asks for the span design choices to be made.
constexpr int kMakeSpanChoicesBit = 0x08;

// The print-contents field each field of a new span choice takes.
constexpr int kNewChoiceSources[DV_FIELD_COUNT] = {BU_NEW_SPAN_REQUIRED, BU_NEW_SPAN_SUMMARY, BU_NEW_SPAN_MOMENT,
                                                   BU_NEW_SPAN_SHEAR, BU_NEW_SPAN_CRACKS};

} // namespace

void CBetBjeUtsRec::DefineFields(CQvDataExchange& dx)
{
    CStaBjeUtsRec::DefineFields(dx);
    SetRecordInfoFlags(dx, QV_INFO_KEEPS_CALC_STATE);
    DefineIntField(dx, m_kept18, BU_KEPT_18, {.flags = QV_FIELD_HAS_DEFAULT, .format = "%i", .initial = 1});
    // Slots are counted from field 18, so field 19 lands in slot 1 and field 32 in slot 14, the
    // last of the array.
    for (int id = BU_REINFORCEMENT_TEXT; id <= BU_QUANTITIES; ++id)
        DefineBoolField(dx, m_choices[id - BU_KEPT_18], id, {.flags = QV_FIELD_HAS_DEFAULT, .initial = 1});
}

void CBetBjeUtsRec::Initialize()
{
    CStaBjeUtsRec::Initialize();
    CTekKjoringRec* run = CTekKjoringRec::Of(this);
    // A second call must not replace a list that is already attached, and without the run record
    // there is no factory to make one.
    if (!run || m_designSpanChoices)
        return;
    CQvRecordList* list = run->CreateList(QB_LIST_PRINT_SPANS);
    if (!list)
        return;
    list->SetOwned(true);
    AddChildList(list);
    m_designSpanChoices = list;
}

CQvRecordList** CBetBjeUtsRec::GetChildList(int typeId)
{
    if (typeId == QB_LIST_PRINT_SPANS)
        return &m_designSpanChoices;
    return CStaBjeUtsRec::GetChildList(typeId);
}

int CBetBjeUtsRec::GetChildListType(CQvRecordList* list) const
{
    // The null test matters before Initialize has made the list: a null argument would otherwise
    // equal the unset member and be taken for this type.
    if (list && list == m_designSpanChoices)
        return QB_LIST_PRINT_SPANS;
    return CStaBjeUtsRec::GetChildListType(list);
}

CQvRecord* CBetBjeUtsRec::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    if (list && list == m_designSpanChoices)
        return new CDimFeltValgRec;
    return CStaBjeUtsRec::CreateChild(list, kind, fieldId);
}

int CBetBjeUtsRec::GetFileFormatFlags(int& flags)
{
    return VersionedFormatFlags(GetFileDataVersion(), kLastOlderVersion, kOlderFileBits, flags,
                                [this](int& f) { return CStaBjeUtsRec::GetFileFormatFlags(f); });
}

bool CBetBjeUtsRec::IsMemberInFile(CObject* member) const
{
    // Below 612 the list has to be left out, or the reader would look for data that such a file
    // does not hold.
    if (member && member == m_designSpanChoices && GetFileDataVersion() < kVersionWithSpanChoices)
        return false;
    return CStaBjeUtsRec::IsMemberInFile(member);
}

int CBetBjeUtsRec::SpanCount() const
{
    CTekKjoringRec* run = CTekKjoringRec::Of(const_cast<CBetBjeUtsRec*>(this));
    CQvRecordList** spans = run ? run->GetChildList(ST_LIST_SPANS) : nullptr;
    return spans && *spans ? (*spans)->GetCount() : 0;
}

void CBetBjeUtsRec::ResetState(bool loading)
{
    CStaBjeUtsRec::ResetState(loading);
    if (!m_designSpanChoices)
        return;
    // Both loops below start at the number of choices present, so just the missing ones are added:
    // 2 choices and 5 spans give i = 2, 3 and 4.
    if (!loading) {
        // New print contents of a model that has spans already (a change
        // of the model kind): a choice for each.
        for (int i = m_designSpanChoices->GetCount(), count = SpanCount(); i < count; ++i)
            AddDesignSpanChoice(-1);
        return;
    }
    if (GetFileDataVersion() >= kVersionWithSpanChoices)
        return;
    // An older file gets choices only if its format flags can be had and contain the 0x08 bit;
    // otherwise the list stays as it was loaded.
    int flags = 0;
    if (!GetFileFormatFlags(flags) || !(flags & kMakeSpanChoicesBit))
        return;
    for (int i = m_designSpanChoices->GetCount(), count = SpanCount(); i < count; ++i)
        AddDesignSpanChoice(-1);
}

void CBetBjeUtsRec::AddDesignSpanChoice(int index)
{
    if (!m_designSpanChoices)
        return;
    // With 3 choices, index 2 inserts before the last one, while 3 or -1 appends.
    const POSITION pos = index < 0 || index >= m_designSpanChoices->GetCount()
                             ? m_designSpanChoices->AddTail(nullptr)
                             : m_designSpanChoices->InsertBeforeIndex(index, nullptr);
    CQvRecord* choice = pos ? m_designSpanChoices->GetRecordAt(pos) : nullptr;
    // The values are copied at this moment, so a later change of the source fields does not reach
    // choices made earlier.
    for (int field = 0; choice && field < DV_FIELD_COUNT; ++field)
        choice->PutBool(GetInt(kNewChoiceSources[field]), field);
}

void CBetBjeUtsRec::OnSpanAppended()
{
    CStaBjeUtsRec::OnSpanAppended();
    AddDesignSpanChoice(-1);
}

void CBetBjeUtsRec::OnSpanInserted(int index)
{
    CStaBjeUtsRec::OnSpanInserted(index);
    AddDesignSpanChoice(index);
}

void CBetBjeUtsRec::OnSpanRemoved(int index)
{
    CStaBjeUtsRec::OnSpanRemoved(index);
    if (m_designSpanChoices && index >= 0 && index < m_designSpanChoices->GetCount())
        m_designSpanChoices->RemoveAtIndex(index);
}

void CBetBjeUtsRec::OnSpanMoved(int from, int to)
{
    const int count = m_designSpanChoices ? m_designSpanChoices->GetCount() : 0;
    if (from < 0 || to < 0 || from >= count || to >= count || from == to)
        return;
    // The records keep their places and only their values move. Moving 0 to 2 in A B C D erases A,
    // giving B C D, and inserts it at 2, giving B C A D.
    std::vector<std::vector<int>> values;
    for (POSITION pos = m_designSpanChoices->GetHeadPosition(); pos;) {
        const CQvRecord* choice = m_designSpanChoices->GetNextRecord(pos);
        std::vector<int>& row = values.emplace_back();
        for (int field = 0; field < DV_FIELD_COUNT; ++field)
            row.push_back(choice->GetInt(field));
    }
    // The row is copied before the erase, which would destroy it.
    std::vector<int> moved = values[static_cast<size_t>(from)];
    values.erase(values.begin() + from);
    values.insert(values.begin() + to, moved);
    size_t row = 0;
    for (POSITION pos = m_designSpanChoices->GetHeadPosition(); pos; ++row) {
        CQvRecord* choice = m_designSpanChoices->GetNextRecord(pos);
        for (int field = 0; field < DV_FIELD_COUNT; ++field)
            choice->PutBool(values[row][static_cast<size_t>(field)], field);
    }
}

bool CBetBjeUtsRec::AnySpanCapacityChosen() const
{
    for (POSITION pos = m_designSpanChoices ? m_designSpanChoices->GetHeadPosition() : nullptr; pos;) {
        const CQvRecord* choice = m_designSpanChoices->GetNextRecord(pos);
        // The loop starts after field 0, so a span that asks just for its required reinforcement
        // does not count.
        for (int field = DV_SUMMARY; field <= DV_CRACKS; ++field) {
            if (choice->GetInt(field))
                return true;
        }
    }
    return false;
}

/*
 * Flattens the tree under a root record into a vector of its records and lists, and builds text
 * snapshots, number searches and a raw write on that vector. ModelSources starts the recursion in
 * Walk; DescribeModel, FindNonFiniteNumber and PutNumberAsRead each walk the tree anew and tell
 * records from lists by dynamic_cast. The vector holds plain pointers into the tree and owns
 * nothing, so a change that deletes a record or list leaves its entry dangling. Two trees of the
 * same shape give their sources the same indexes, which the paste commands rely on.
 */
#include "framework/model/testmodel/ModelWalk.h"

#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordInfo.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/QvNumberChecks.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// Appends the record itself, then goes down into each list before it moves to the next one. A root
// R with a list A of two childless records a1 and a2 and an empty list B gives R, A, a1, a2, B, at
// places 0 to 4; an empty list still takes a place.
void Walk(CQvRecord* record, std::vector<CQvDataSource*>& sources)
{
    sources.push_back(record);
    const CObList* lists = record->GetChildLists();
    // A record without child lists may hand back null, which gives a null position and no turn of
    // the loop. GetNext moves the position on as it returns the list.
    for (POSITION at = lists ? lists->GetHeadPosition() : nullptr; at;) {
        auto* list = static_cast<CQvRecordList*>(lists->GetNext(at));
        sources.push_back(list);
        for (POSITION pos = list->GetHeadPosition(); pos;)
            Walk(list->GetNextRecord(pos), sources);
    }
}

// Integers, texts, pointers and times have no infinity or NaN, so types other than float and
// double count as finite without a read.
bool IsFinite(const CQvRecord& record, int fieldId)
{
    switch (record.GetRecordInfo()->GetFieldType(fieldId)) {
    case QV_TYPE_FLOAT:
        return std::isfinite(record.GetFloat(fieldId));
    case QV_TYPE_DOUBLE:
        return std::isfinite(record.GetDouble(fieldId));
    default:
        return true;
    }
}

} // namespace

std::vector<CQvDataSource*> ModelSources(CQvRecord* root)
{
    std::vector<CQvDataSource*> sources;
    if (root)
        Walk(root, sources);
    return sources;
}

void DescribeRecord(std::string& text, const CQvRecord& record)
{
    const CQvRecordInfo* info = record.GetRecordInfo();
    const CWordArray& fieldIds = info->GetDeclarationOrder();
    char value[64];
    for (int i = 0; i < fieldIds.GetSize(); ++i) {
        const int id = fieldIds[i];
        switch (info->GetFieldType(id)) {
        case QV_TYPE_FLOAT: {
            // Minus zero has the bits 80000000 but compares equal to 0.0f, so both are written as
            // 0; 1.0f is written as 3f800000. Writing bits instead of decimals shows the smallest
            // change, and lets a NaN match itself when two descriptions are compared.
            const float number = record.GetFloat(id) == 0.0f ? 0.0f : record.GetFloat(id);
            std::uint32_t bits = 0;
            std::memcpy(&bits, &number, sizeof bits);
            std::snprintf(value, sizeof value, " %x", bits);
            break;
        }
        case QV_TYPE_DOUBLE: {
            const double number = record.GetDouble(id) == 0.0 ? 0.0 : record.GetDouble(id);
            std::uint64_t bits = 0;
            std::memcpy(&bits, &number, sizeof bits);
            std::snprintf(value, sizeof value, " %llx", static_cast<unsigned long long>(bits));
            break;
        }
        // A text goes straight into the result, as it may be longer than the 64 characters of the
        // buffer; the continue skips the append of that buffer below.
        case QV_TYPE_STRING:
            text += " '" + std::string(static_cast<LPCTSTR>(record.GetString(id))) + "'";
            continue;
        // The target is written as an index and not as an address, so that two models made alike
        // describe alike. A null pointer gives -1, a target that is in no list -2.
        case QV_TYPE_PTR: {
            const CQvRecord* target = record.GetRecordPtr(id);
            const CQvRecordList* list = target ? target->GetOwnerList() : nullptr;
            std::snprintf(value, sizeof value, " @%d", list ? list->IndexOf(target) : target ? -2 : -1);
            break;
        }
        case QV_TYPE_TIME:
            continue;
        default:
            std::snprintf(value, sizeof value, " %d", record.GetInt(id));
            break;
        }
        text += value;
    }
    text += '\n';
}

std::string DescribeModel(CQvRecord* root)
{
    std::string text;
    for (CQvDataSource* source : ModelSources(root)) {
        text += source->GetRuntimeClass()->m_lpszClassName;
        // DescribeRecord ends its own line, so the line break is added here for lists alone.
        if (const auto* record = dynamic_cast<const CQvRecord*>(source))
            DescribeRecord(text, *record);
        else
            text += '\n';
    }
    return text;
}

// The search goes by the walk first and by the declaration order within a record second. It leaves
// fieldId as it was when it returns null, so the caller must test the record before it uses the
// field.
const CQvRecord* FindNonFiniteNumber(CQvRecord* root, int& fieldId)
{
    for (CQvDataSource* source : ModelSources(root)) {
        const auto* record = dynamic_cast<const CQvRecord*>(source);
        if (!record)
            continue;
        const CWordArray& fieldIds = record->GetRecordInfo()->GetDeclarationOrder();
        for (int i = 0; i < fieldIds.GetSize(); ++i) {
            if (!IsFinite(*record, fieldIds[i])) {
                fieldId = fieldIds[i];
                return record;
            }
        }
    }
    return nullptr;
}

void TrapOnNonFiniteNumber(CQvRecord* root)
{
    int fieldId = 0;
    if (const CQvRecord* record = FindNonFiniteNumber(root, fieldId)) {
        // The message has to come before the trap, which ends the process at once.
        std::fprintf(stderr, "a number that is none in %s, field %d\n", record->GetRuntimeClass()->m_lpszClassName,
                     fieldId);
        __builtin_trap();
    }
}

// The value is written through the reference FieldValue returns, past the record's setters. The
// first record of the class decides the result: when its field is no float or double the answer is
// false, and later records of the class are not tried.
bool PutNumberAsRead(CQvRecord* root, const char* className, int fieldId, double value)
{
    for (CQvDataSource* source : ModelSources(root)) {
        auto* record = dynamic_cast<CQvRecord*>(source);
        if (!record || std::strcmp(record->GetRuntimeClass()->m_lpszClassName, className) != 0)
            continue;
        const CQvColInfo* info = record->GetRecordInfo()->GetColInfo(fieldId);
        if (info && info->GetType() == QV_TYPE_FLOAT)
            record->FieldValue<float>(info) = static_cast<float>(value);
        else if (info && info->GetType() == QV_TYPE_DOUBLE)
            record->FieldValue<double>(info) = value;
        else
            return false;
        return true;
    }
    return false;
}

std::string DescribeField(const CQvRecord* record, int fieldId)
{
    if (!record)
        return "none";
    return std::string(record->GetRuntimeClass()->m_lpszClassName) + " field " + std::to_string(fieldId);
}

std::string NumberThatIsNoneInAValidStep(const CQvRecord& root, int calcState)
{
    QvFieldRef held = FindNonFiniteResultOfValidStep(root, calcState);
    // The wider search runs when the first one found nothing and the state is not 0, so a bad
    // result in a valid step is reported ahead of another bad number.
    if (!held && calcState != 0)
        held = FindNonFiniteNumbers(root).other;
    return held ? DescribeField(held.record, held.fieldId) : std::string();
}

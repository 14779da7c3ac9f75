// The program's formats, masks, defaults and limits of the record kinds of
// a punching document.
#include "programs/qvpunch/model/CQvGjennomKjor.h"

#include "framework/model/CQvRecordInfo.h"
#include "programs/qvpunch/model/PunchFormats.h"

// Lays the program's own formats, masks, defaults and limits over the field declarations of the
// record kinds. The base declares the fields first, because each table entry of the record type is
// then matched by field id to the type that declaration gave it. RedeclareField applies one entry,
// so a type without entries keeps the base declarations unchanged.
void CQvGjennomKjor::DefineChildFields(CQvDataExchange& dx, CQvRecord* record, int typeId)
{
    CTekKjoringRec::DefineChildFields(dx, record, typeId);
    for (const PunchFieldFormat& format : PunchFieldFormats(typeId))
        RedeclareField(dx, format);
}

void CQvGjennomKjor::RedeclareField(CQvDataExchange& dx, const PunchFieldFormat& format)
{
    // The switch goes by the declared type, not by the table, so an entry cannot change what a
    // field is. The casts fit the shared limits to that type; for an integer field a fraction is
    // cut off, so a limit of 2.5 would become 2.
    switch (dx.m_pInfo->GetFieldType(format.fieldId)) {
    case QV_TYPE_INT:
        RedefineIntField(dx, format.fieldId,
                         {.flags = format.flags, .mask = format.mask, .format = format.format,
                          .initial = static_cast<int>(format.initial), .lower = static_cast<int>(format.lower),
                          .upper = static_cast<int>(format.upper), .userLower = static_cast<int>(format.userLower),
                          .userUpper = static_cast<int>(format.userUpper)});
        break;
    case QV_TYPE_FLOAT:
        RedefineFloatField(dx, format.fieldId,
                           {.flags = format.flags, .mask = format.mask, .format = format.format,
                            .initial = static_cast<float>(format.initial), .lower = static_cast<float>(format.lower),
                            .upper = static_cast<float>(format.upper),
                            .userLower = static_cast<float>(format.userLower),
                            .userUpper = static_cast<float>(format.userUpper)});
        break;
    // Yes/no fields take a default but no limits, and text fields below take neither.
    case QV_TYPE_BOOL:
        RedefineBoolField(dx, format.fieldId,
                          {.flags = format.flags, .mask = format.mask, .initial = static_cast<int>(format.initial)});
        break;
    case QV_TYPE_STRING:
        RedefineStringField(dx, format.fieldId, {.flags = format.flags, .mask = format.mask});
        break;
    default:
        break; // a field of another type keeps its declaration
    }
}

// The program's formats, masks, defaults and limits of the record kinds of
// a section document.
#include "programs/qvsect/model/CZavudaa1QvRec.h"

#include "framework/model/CQvRecordInfo.h"
#include "programs/qvsect/model/SectFormats.h"

// The base declares the record kind first, then the program's own flags and field formats are laid
// over that declaration. The order matters, because RedeclareField picks the type from the field
// as already declared.
void CZavudaa1QvRec::DefineChildFields(CQvDataExchange& dx, CQvRecord* record, int typeId)
{
    CTekKjoringRec::DefineChildFields(dx, record, typeId);
    // The flags are OR-ed onto those already there, so what the base set stays; zero leaves the
    // record info untouched.
    if (const WORD flags = SectRecordInfoFlags(typeId))
        SetRecordInfoFlags(dx, static_cast<WORD>(dx.m_pInfo->GetRecordInfoFlags() | flags));
    // The formats depend on m_kind as it stands at this call, so the element kind must be set
    // beforehand.
    for (const SectFieldFormat& format : SectFieldFormats(typeId, m_kind))
        RedeclareField(dx, format);
}

void CZavudaa1QvRec::RedeclareField(CQvDataExchange& dx, const SectFieldFormat& format)
{
    switch (dx.m_pInfo->GetFieldType(format.fieldId)) {
    case QV_TYPE_INT:
        // The casts to int drop any decimals: a limit of 2.7 would become 2.
        RedefineIntField(dx, format.fieldId,
                         {.flags = format.flags, .mask = format.mask, .format = format.format,
                          .initial = static_cast<int>(format.initial), .lower = static_cast<int>(format.lower),
                          .userLower = static_cast<int>(format.userLower),
                          .userUpper = static_cast<int>(format.userUpper)});
        break;
    case QV_TYPE_FLOAT:
        RedefineFloatField(dx, format.fieldId,
                           {.flags = format.flags, .mask = format.mask, .format = format.format,
                            .initial = static_cast<float>(format.initial), .lower = static_cast<float>(format.lower),
                            .userLower = static_cast<float>(format.userLower),
                            .userUpper = static_cast<float>(format.userUpper)});
        break;
    default:
        break; // a field of another type keeps its declaration
    }
}

// The program's formats, masks, defaults and limits of the record kinds of
// a geotechnics document.
#include "programs/qvsoil/model/CQvGeotekKjor.h"

#include "framework/model/CQvRecordInfo.h"
#include "programs/qvsoil/model/SoilFieldFormats.h"

// The base call comes first: RedeclareField compares each format with the type the record has
// already declared, and the program's formats are then laid over the base's.
void CQvGeotekKjor::DefineChildFields(CQvDataExchange& dx, CQvRecord* record, int typeId)
{
    CTekKjoringRec::DefineChildFields(dx, record, typeId);
    // The bit is joined to the flags left by the base call, so those are passed on with it.
    if (SoilTypeKeepsCalcState(typeId))
        SetRecordInfoFlags(dx, static_cast<WORD>(dx.m_pInfo->GetRecordInfoFlags() | 0x2));
    for (const SoilFieldFormat& format : SoilFieldFormats(typeId))
        RedeclareField(dx, format);
}

void CQvGeotekKjor::RedeclareField(CQvDataExchange& dx, const SoilFieldFormat& format)
{
    // A field the record declares with another type keeps its declaration.
    const int declared = dx.m_pInfo->GetFieldType(format.fieldId);
    // A format whose type differs from the declaration is passed over silently, and the loop in
    // DefineChildFields goes on with the next one.
    switch (format.type) {
    case SoilFieldType::Int:
        if (declared != QV_TYPE_INT)
            break;
        // The table holds these numbers as floating point; the casts cut any fraction toward zero,
        // so a limit of 2.9 would become 2.
        RedefineIntField(dx, format.fieldId,
                         {.flags = format.flags, .mask = format.mask, .format = format.format,
                          .initial = static_cast<int>(format.initial), .lower = static_cast<int>(format.lower),
                          .upper = static_cast<int>(format.upper), .userLower = static_cast<int>(format.userLower),
                          .userUpper = static_cast<int>(format.userUpper)});
        break;
    case SoilFieldType::Float:
        if (declared != QV_TYPE_FLOAT)
            break;
        RedefineFloatField(dx, format.fieldId,
                           {.flags = format.flags, .mask = format.mask, .format = format.format,
                            .initial = format.initial, .lower = format.lower, .upper = format.upper,
                            .userLower = format.userLower, .userUpper = format.userUpper});
        break;
    case SoilFieldType::String:
        if (declared != QV_TYPE_STRING)
            break;
        // A text field takes only flags and mask; the row's format, initial value and limits are
        // not passed on.
        RedefineStringField(dx, format.fieldId, {.flags = format.flags, .mask = format.mask});
        break;
    }
}

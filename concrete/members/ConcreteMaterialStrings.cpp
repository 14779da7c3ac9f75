/*
 * Supplies the texts of the material's choices and derived values as one constant table,
 * registered after the library's own concrete strings.
 */
#include "concrete/members/ConcreteMaterialStrings.h"

#include "concrete/members/ConcreteStrings.h"
#include "platform/base/StringTable.h"

namespace {

// In the choice groups the texts start 3 after the title and follow the order of the stored
// values: steel type 3 is 1059 + 3 = 1062, "Nett", and environment class 2 is 1043 + 2 = 1045,
// "MA". A choice inserted or reordered here must match the enums and name arrays of the choices,
// or a stored value would show the wrong text.
const StringTableEntry kConcreteMaterialStrings[] = {
    {1040, "Miljøklasse"},
    {1042, "Miljø"},
    {1043, "LA"},
    {1044, "NA"},
    {1045, "MA"},
    {1046, "SA"},
    {1048, "Korrosjonsømfintlighet"},
    {1050, "Korr"},
    {1051, "Lite korrosjonsømfintlig"},
    {1052, "Korrosjonsømfintlig"},
    {1056, "Ståltype"},
    {1058, "Stål"},
    {1059, "Kamstål"},
    {1060, "Preget stål"},
    {1061, "Glattstål"},
    {1062, "Nett"},
    {1064, "Andel variabel last som er langtidslast"},
    {1066, "QL/Q"},
    {1067, " "},
    {1068, "Zavudaens korttids E-modul"},
    {1070, "Eck"},
    {1071, "MPa"},
    {1072, "Zavudaens E-modul i arbeidsdiagrammet"},
    {1074, "Ecn"},
    {1075, "MPa"},
    {1076, "Zavudaens langtids E-modul"},
    {1078, "EcL"},
    {1079, "MPa"},
    {1080, "Zavudaens grensetøyning"},
    {1082, "Eps.cn"},
    {1083, "promille"},
    {1084, "Zavudaens trykktøyning ved maks. spenning"},
    {1086, "Eps.c0"},
    {1087, "promille"},
    {1088, "Zavudaens bruddtøyning"},
    {1090, "Eps.cu"},
    {1091, "promille"},
    {1092, "Zavudaens beregnete strekkfasthet"},
    {1094, "ftk"},
    {1095, "MPa"},
    {1096, "Zavudaens strekkfasthet"},
    {1098, "ftn"},
    {1099, "MPa"},
    {1100, "Zavudaens trykkfasthet"},
    {1102, "fcn"},
    {1103, "MPa"},
};

} // namespace

void RegisterConcreteMaterialStrings()
{
    RegisterConcreteStrings();
    CStringTableRegistry::RegisterProgram(kConcreteMaterialStrings);
}

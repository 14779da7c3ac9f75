/*
 * Holds a constant table of texts and registers it after the library's own concrete strings.
 */
#include "concrete/members/ConcreteMaterialFieldStrings.h"

#include "concrete/members/ConcreteStrings.h"
#include "platform/base/StringTable.h"

namespace {

// Ids follow a fixed step: title, short title 2 later, unit 3 later, as in 1012, 1014 and 1015.
// ConcreteTextRow computes its ids this way, so an entry moved alone would break the match.
const StringTableEntry kConcreteMaterialFieldStrings[] = {
    {1000, "Materialdata"},
    {1004, "Materialfaktor for zavuda"},
    {1006, "GammaC"},
    {1007, " "},
    {1008, "Materialfaktor for stål"},
    {1010, "GammaS"},
    {1011, " "},
    {1012, "Zavudakvalitet"},
    {1014, "C"},
    {1015, "MPa"},
    {1016, "Zavudaens spesifikke tyngde"},
    {1018, "Rho"},
    {1019, "kg/m3"},
    {1020, "Strekkarmeringens flytegrense"},
    {1022, "fsk"},
    {1023, "MPa"},
    {1026, "fskb"},
    {1027, "MPa"},
    {1028, "Relativ fuktighet"},
    {1030, "RH"},
    {1031, "%"},
    {1032, "Alder ved pålastning"},
    {1034, "t0"},
    {1035, "døgn"},
    {1112, "Toleranse for plassering av jern vertikalt"},
    {1114, "Toleranse"},
    {1115, "mm"},
};

} // namespace

void RegisterConcreteMaterialFieldStrings()
{
    RegisterConcreteStrings();
    CStringTableRegistry::RegisterProgram(kConcreteMaterialFieldStrings);
}

/*
 * Holds the plate library's Norwegian message texts and registers them by id. RegisterPlateStrings
 * must run before the texts can be found through the registry, and it brings in the concrete
 * library's texts as well.
 */
#include "concrete/plates/PlateStrings.h"

#include "concrete/members/ConcreteStrings.h"
#include "platform/base/StringTable.h"

namespace {

// The texts from 20082 to 20086 start with a comma and a space, so that they can follow another
// text directly.
const StringTableEntry kPlateStrings[] = {
    {20009, "Det er ikke gitt inn noen strekkarmering."},
    {20050, "Denne geometri gir ikke gjennomlokking."},
    {20051, "Lastflaten ligger utenfor platekanten."},
    {20052, "Utsparinger ligger utenfor platekanten."},
    {20053, "Utsparinger overlapper hverandre."},
    {20054, "Lastflaten overlapper utsparinger."},
    {20055, "Armering i X- og Z-retningen har motstridende overdekninger."},
    {20056, "Lastavhengig slankhet > 45. Se pkt 12.2.4"},
    {20057, "For høy geometrisk slankhet. Se pkt 12.2.4"},
    {20058, "Permanent og variabel last har motsatt fortegn. Dette KAN gi for lav kapasitet."},
    {20078, "0 * d"},
    {20079, "1 * d"},
    {20080, "2 * d"},
    {20081, "3 * d"},
    {20082, ", høyre"},
    {20083, ", over"},
    {20084, ", venstre"},
    {20085, ", under"},
    {20086, ", skrå"},
};

// The library's own texts.
const StringTableEntry kPlateOwnStrings[] = {
    {IDS_CP_INNER_DIAMETER, "Innvendig diameter må være mindre enn utvendig diameter."},
    {IDS_CP_PUNCHING_ANGLE, "Skjærarmeringens vinkel må være større enn 0 grader."},
    {IDS_CP_NO_CENTRE_SECTIONS, "Platen mangler snitt i X- eller Z-retningen ved lastflatens senter."},
};

} // namespace

std::span<const StringTableEntry> PlateOwnStrings()
{
    // The span covers just the library's own table and stays valid because that array has static
    // storage.
    return kPlateOwnStrings;
}

void RegisterPlateStrings()
{
    // The concrete texts are registered first, so callers need not do it themselves.
    RegisterConcreteStrings();
    CStringTableRegistry::Register(kPlateStrings);
    CStringTableRegistry::Register(kPlateOwnStrings);
}

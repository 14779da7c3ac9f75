/*
 * Supplies the Norwegian texts for the numeric ids that the concrete calculations answer as their
 * status. The table is constant data, and one call at start-up hands it to the program's string
 * registry together with the core texts.
 */
#include "concrete/members/ConcreteStrings.h"

#include "framework/model/CoreStrings.h"
#include "platform/base/StringTable.h"

namespace {

// The ids are plain numbers here and named constants in ConcreteStrings.h, so a renumbering has to
// be made in both places or a status shows another text.
const StringTableEntry kConcreteStrings[] = {
    {20000, "For stor zavudatøyning"},
    {20001, "For stor ståltøyning"},
    {20002, "Flyting i hele tverrsnittet"},
    {20003, "Iterasjonen konvergerer ikke"},
    {20004, "Strekkarmering mangler"},
    {20005, "Dekker kan ikke ha bøylearmering"},
    {20006, "Nødvendig armering rommes ikke"},
    {20007, "Programmet mangler diameter for bøylene"},
    {20008, "Strekkarmeringen ligger delvis utenfor bjelken"},
    // The warnings of the capacity checks, once per document.
    {20021, "Trykkbruddkapasiteten overskredet"},
    {20022, "Momentkapasiteten er overskredet"},
    {20023, "Skjærkapasiteten er overskredet"},
    {20024, "Risskapasiteten er overskredet"},
    {20025, "For stor midlere tøyning i tverrsnittet (> (epscu + epsc0)/2)"},
    {20026, "Vennligst bruk samme fortegn for påført moment og grenseverdi!"},
    {20031, "Torsjonskontrollen trenger bøyler og underkantarmering."},
    {20032, "Bøylene ligger for nær midten av tverrsnittet. Torsjonskontrollen kan ikke utføres."},
    {20033, "Noen staver mangler geometridata."},
    {20041, "Determinanten er lik null for beskjedne krefter"},
    {20042, "Iterasjonen konvergerer ikke for beskjedne krefter"},
    {20044, "For stor trykkfasthet for zavuda med lett tilslag."},
};

} // namespace

void RegisterConcreteStrings()
{
    // The core texts come along with this call, so a caller needs no second registration.
    RegisterCoreStrings();
    CStringTableRegistry::Register(kConcreteStrings);
}

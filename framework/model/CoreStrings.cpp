#include "framework/model/CoreStrings.h"

#include "platform/base/StringTable.h"

namespace {

const StringTableEntry kCoreStrings[] = {
    // Language and design code of the documents, document names.
    {27012, "1043\nNorsk"},
    {27013, "NS\nNorsk Standard NS3473 6 utg. sep. 2003 og NS3490 2 utg. desember 2004"},
    {27017, "qvdok"},
    {27018, "Dokument"},
    // The default page-number prefix.
    {27019, "Side:  "},
    // The programs by module id.
    {27021, "QvSect"},
    {27022, "QvStat"},
    {27023, "QvBeam"},
    {27024, "QvPunch"},
    {27028, "QvSoil"},
    {27067, "Svar ja på spørsmålet"},
    {27068, "Svar nei på spørsmålet"},
    // Parse status texts.
    {27072, "Ok."},
    {27073, "Tom tekst."},
    {27074, "Siffer mangler."},
    {27075, "Ulovlig tegn."},
    {27076, "Ulovlig dag-navn."},
    {27077, "Ulovlig dag-nummer."},
    {27078, "Ulovlig måned-navn."},
    {27079, "Ulovlig måned-nummer."},
    {27080, "Ulovlig valuta-symbol."},
    {27081, "For stor tallverdi."},
    {27082, "For liten tallverdi."},
    // The limits of a field, as typing and the check of a calculation's
    // input give them.
    {27152, "Grensene for gyldige verdier er %s og %s."},
    // Start-up failures.
    {27104, "Finner ikke oppstart-katalogen.\nProgrammet avbrytes."},
    {27105, "Finner ikke modul-katalogen.\nProgrammet avbrytes."},
    // File error causes.
    {27168, "Ingen feil."},
    {27169, "Uspesifisert feil."},
    {27170, "Finner ikke filen."},
    {27171, "Ugyldig filsti."},
    {27172, "For mange åpne filer."},
    {27173, "Ingen tilgang til filen."},
    {27174, "Ugyldig fil."},
    {27175, "Kan ikke slette gjeldende katalog."},
    {27176, "Katalogen er full."},
    {27177, "Feil ved posisjonering i filen."},
    {27178, "Maskinvarefeil."},
    {27179, "Filen er i bruk av et annet program."},
    {27180, "Filen er låst."},
    {27181, "Disken er full."},
    {27182, "Kom til slutten av filen."},
    // Project settings files: extension and file-dialog filter.
    {27200, "vrb"},
    {27201, "Prosjekt (*.vrb)|*.vrb|Alle filer (*.*)|*.*||"},
    // Exception reports.
    {27344, "Ikke nok minne."},
    {27345, "Funksjon ikke supportert."},
    {27346, "Feil har oppstått ved serialisering."},
    {27347, "Feil har oppstått ved fil I/O."},
    {27349, "Ressurs ikke funnet eller ikke allokert."},
    // Archive error causes.
    {27360, "Ingen feil."},
    {27361, "Uspesifisert feil."},
    {27362, "Prøvde å skrive til arkiv åpnet for lesing."},
    {27363, "Kom slutten av filen ved lesing av et objekt."},
    {27364, "Prøvde å lese fra arkiv åpnet for skriving."},
    {27365, "Ugyldig fil format."},
    {27366, "Prøvde å lese et objekt inn i et objekt av feil type."},
    {27367, "Prøvde å lese et objekt med en annen versjon av klassen."},
    // The document header.
    {27368, "Dette er ikke en V-KALO fil."},
    {27369, "Denne filen er generert av %s. Vil du starte denne modulen?"},
    {27370, "Denne filen inneholder norm %s. Vil du starte aktuell modul?"},
    {27372, "Filen er laget med en nyere programversjon enn den du benytter."},
    // Weekdays from Sunday, months from January.
    {27402, "søndag"},
    {27403, "mandag"},
    {27404, "tirsdag"},
    {27405, "onsdag"},
    {27406, "torsdag"},
    {27407, "fredag"},
    {27408, "lørdag"},
    {27409, "januar"},
    {27410, "februar"},
    {27411, "mars"},
    {27412, "april"},
    {27413, "mai"},
    {27414, "juni"},
    {27415, "juli"},
    {27416, "august"},
    {27417, "september"},
    {27418, "oktober"},
    {27419, "november"},
    {27420, "desember"},
    // Names of undoable actions and the undo and redo menu texts.
    {27426, "Grafisk endring av data"},
    {27440, "Sett inn"},
    {27441, "Slett"},
    {27442, "Slett markerte objekter"},
    {27443, "Egenskaper..."},
    {27446, "Skrive data"},
    {27449, "Angre"},
    {27450, "Gjenopprett"},
    {27451, "\tCtrl+Z"},
    {27452, "\tCtrl+Y"},
    {27453, "Kan ikke"},
    {27455, "Lim inn"},
    {27456, "Beregning pågår..."},
    {27457, "Beregning ferdig!"},
    {27458, "Klipp ut"},
    {27459, "Dette navnet er allerede i bruk"},
    {27460, "Datafilen blir korrupt hvis du avbryter beregningen. Du må avslutte programmet uten å lagre. Vil du "
            "avbryte?"},
};

// The framework's own texts, in its block of ids.
const StringTableEntry kCoreOwnStrings[] = {
    // Numbers a calculation cannot take or give.
    {IDS_QV_INPUT_NOT_ALLOWED, "Noen inndata har en verdi som ikke er tillatt (%s)."},
    {IDS_QV_RESULTS_NOT_NUMBERS, "Beregningen ga resultater som ikke er gyldige tall. Resultatene kan ikke brukes."},
    {IDS_QV_CALC_FAILED, "Kunne ikke utføre beregning"},
    // Numbers of a file set to their defaults on opening.
    {IDS_QV_NUMBERS_REPAIRED, "Dokumentet inneholdt verdier som ikke er gyldige tall eller ligger utenfor grensene. "
                              "De er satt til standardverdien:"},
    {IDS_QV_NUMBER_REPAIRED, "%s, felt %d: %s"},
    {IDS_QV_NUMBERS_REPAIRED_MORE, "og %d til."},
};

} // namespace

std::span<const StringTableEntry> CoreOwnStrings()
{
    return kCoreOwnStrings;
}

void RegisterCoreStrings()
{
    CStringTableRegistry::Register(kCoreStrings);
    CStringTableRegistry::Register(kCoreOwnStrings);
}

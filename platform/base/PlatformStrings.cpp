// The class library's own texts: what the document, dialog and help code of
// the platform says when a program's string table gives nothing else. Texts
// the programs quote keep their words; the rest are Norwegian.
#include "platform/base/PlatformStrings.h"

#include "platform/base/StandardIds.h"

#include <iterator>

namespace {

// Each entry pairs an id with its text. The lookup hands the texts out with %1 and %2 still in
// them, so filling these in is left to whoever asked, and a reworded text should keep the same
// markers. An id belongs here once: of two entries with the same id, only the upper one would be
// found.
const StringTableEntry kPlatformTexts[] = {
    {AFX_IDS_IDLEMESSAGE, "Klar"},
    {AFX_IDS_MDICHILD, "Aktiver dette vinduet"},
    {ID_INDICATOR_EXT, "EXT"},
    {ID_INDICATOR_CAPS, "CAP"},
    {ID_INDICATOR_NUM, "NUM"},
    {ID_INDICATOR_SCRL, "SCRL"},
    {ID_INDICATOR_OVR, "OVR"},
    {ID_INDICATOR_REC, "REC"},
    {AFX_IDS_OPENFILE, "Åpne"},
    {AFX_IDS_SAVEFILE, "Lagre som"},
    {AFX_IDS_ALLFILTER, "Alle filer (*.*)"},
    {AFX_IDS_UNTITLED, "Untitled"},
    {AFX_IDS_SAVEFILECOPY, "Lagre kopi som"},
    {AFX_IDP_INVALID_FILENAME, "Ugyldig filnavn."},
    {AFX_IDP_FAILED_TO_OPEN_DOC, "Failed to open document."},
    {AFX_IDP_FAILED_TO_SAVE_DOC, "Kunne ikke lagre dokumentet."},
    {AFX_IDP_ASK_TO_SAVE, "Lagre endringer i %1?"},
    {AFX_IDP_FAILED_TO_CREATE_DOC, "Failed to create empty document."},
    {AFX_IDP_FAILED_TO_LAUNCH_HELP, "Failed to launch help."},
    {AFX_IDP_INTERNAL_FAILURE, "Intern programfeil."},
    {AFX_IDP_COMMAND_FAILURE, "Kommandoen kunne ikke utføres."},
    {AFX_IDP_FAILED_MEMORY_ALLOC, "Insufficient memory to perform operation."},
    {AFX_IDP_PARSE_INT, "Skriv inn et heltall."},
    {AFX_IDP_PARSE_REAL, "Skriv inn et tall."},
    {AFX_IDP_PARSE_INT_RANGE, "Skriv inn et heltall mellom %1 og %2."},
    {AFX_IDP_PARSE_REAL_RANGE, "Skriv inn et tall mellom %1 og %2."},
    {AFX_IDP_PARSE_STRING_SIZE, "Skriv inn høyst %1 tegn."},
    {AFX_IDP_PARSE_RADIO_BUTTON, "Velg en knapp."},
    {AFX_IDP_FAILED_INVALID_FORMAT, "Unexpected file format."},
    {AFX_IDP_FAILED_INVALID_PATH, "Finner ikke %1.\nKontroller at stien og filnavnet er riktige."},
    {AFX_IDP_FAILED_DISK_FULL, "Disken er full."},
    {AFX_IDP_FAILED_ACCESS_READ, "Kan ikke lese fra %1: filen er åpen i et annet program, eller du mangler tilgang."},
    {AFX_IDP_FAILED_ACCESS_WRITE, "Kan ikke skrive til %1: filen er skrivebeskyttet, åpen i et annet program, eller du mangler tilgang."},
    {AFX_IDP_FAILED_IO_ERROR_READ, "Det oppstod en feil under lesing av %1."},
    {AFX_IDP_FAILED_IO_ERROR_WRITE, "Det oppstod en feil under skriving av %1."},
    {AFX_IDS_HELP_FILE_MISSING, "Finner ikke hjelpefilen %1."},
    {VKALO_IDP_PATH_IS_FOLDER, "%1 er en mappe, ikke en fil."},
    {VKALO_IDP_NAME_NOT_HELD, "Navnet %1 har tegn som programmet ikke kan bruke i filnavn. Gi filen eller mappen et navn uten slike tegn."},
};

} // namespace

// The text lives in static storage, so the pointer stays good while the program runs and must not
// be freed.
const char* FindPlatformText(UINT id)
{
    // The table is searched from the top and needs no sorting, so a new entry can stand anywhere
    // in it.
    for (const StringTableEntry& entry : kPlatformTexts) {
        // Ids must match exactly: AFX_IDS_IDLEMESSAGE stops at the first entry and gives "Klar".
        if (entry.id == id)
            return entry.text;
    }
    // Null, not an empty text, marks an id the table lacks, so the caller must test for it before
    // using the result as a string.
    return nullptr;
}

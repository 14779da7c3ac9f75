/*
 * Keeps the program's own texts in a constant table and registers it after the statics' tables.
 * Texts are looked up by id, so a new one needs an id here and in the resource header.
 */
#include "programs/qvstat/ui/StatStringTables.h"

#include "framework/model/CoreStrings.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "programs/qvstat/ui/StatUiResources.h"
#include "statics/ui/StaticsUiResources.h"
#include "statics/ui/StaticsUiStrings.h"

namespace {

// Static, so the entries last as long as the program. In the mail command's text the part before
// the line break is the prompt, the part after it the tool tip.
const StringTableEntry kStrings[] = {
    {IDR_MAINFRAME, "QvStat"},
    {IDR_QVSTATTYPE, "\nqvdok\nQvStat"},
    {AFX_IDS_APP_TITLE, "QvStat"},
    {IDS_BJ_REGISTRY_KEY, "KLN\\VKALO\\Zavuda\\QVSTAT_32"},
    {IDS_QST_MAIN_TOOLBAR_TITLE, "Kontinuerlig bjelke"},
    {IDS_QST_GRAPHICS_TOOLBAR_TITLE, "Grafiske inndata"},
    {IDS_QST_PROGRAM_NAME, "V-KALO Zavuda "},
    {IDS_QST_PROGRAM_VERSION, "QvStat versjon 6.22.0"},
    {IDS_QST_DESCRIPTION, "Beregning av statikk for kontinuerlig bjelke"},
    {IDS_QV_NORM, "NS\nNorsk Standard NS3490 2. utg. desember 2004"},
    // Prompts and tool tips of the commands.
    {ID_FILE_SEND_MAIL, "Send dokumentet som vedlegg i en e-post\nSend som e-post"},
};

} // namespace

void RegisterQvStatStringTables()
{
    RegisterStaticsUiStrings(); // the statics' tables and those of the libraries they need
    CStringTableRegistry::RegisterProgram(kStrings);
}

/*
 * Supplies the Norwegian texts of the statics user interface as constant tables that pair a
 * numeric id with a string. RegisterStaticsUiStrings passes all five to the string table registry,
 * where windows, dialogs and commands can then find a text by its id; it has to run before the
 * first such lookup. Two of the tables, the tables' own texts and the editor's own texts, can also
 * be read on their own through the two functions that return spans. Ids of controls and commands
 * serve as string ids as well, so renumbering one of those moves its text too.
 */
#include "statics/ui/StaticsUiStrings.h"

#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "statics/ui/CBeamFigure.h"
#include "statics/ui/CLoadFigure.h"
#include "statics/ui/StaticsEditorResources.h"
#include "statics/ui/StaticsTableIds.h"
#include "statics/ui/StaticsUiResources.h"

namespace {

// The statics' windows and dialogs.
const StringTableEntry kStaticsUiStrings[] = {
    {IDS_BJ_MODEL_NAME, "Statikk for kontinuerlig bjelke"},
    {IDS_BJ_MODEL_NAME + 1, "Dimensjonering av rarizevideza"},
    {IDS_BJ_MODEL_NAME + 2, "Dimensjonering av zavudadekke"},
    {IDS_BJ_MODEL_NAME + 3, "Arbeidstegninger for rarizevideza"},
    {IDS_BJ_SPAN_NUMBER, "Feltnummer: %i"},
    {IDS_BJ_MAIN_TOOLBAR, "MainToolBar"},
    {IDR_BJ_MAIN_GEOMETRY_GRAPHICS, "Hovedgeometri grafisk"},
    {IDR_BJ_SECTION_FORCE_GRAPHICS, "Snittkrefter grafisk"},
    // Prompts and tool tips of the commands.
    {ID_BJ_STATICS_MODULE, "Beregner statikk for en kontinuerlig bjelke\nStatikk"},
    {ID_BJ_NEW_SECTION, "Lag en ny tverrsnittsgeometri\nNytt tverrsnitt"},
    {ID_BJ_NEW_COLUMN, "Lag en ny søylegeometri\nNy søyle"},
    {ID_BJ_NEW_LOAD_CASE, "Lag et nytt lasttilfelle\nNytt lasttilfelle"},
    {ID_BJ_NEW_COMBINATION, "Lag en ny lastkombinasjon\nNy kombinasjon"},
    {ID_BJ_DELETE_GROUP, "Slett den valgte datagruppen\nSlett datagruppe"},
    {ID_BJ_MATERIAL, "Vis materialdata\nMaterialdata"},
    {ID_BJ_MAIN_GEOMETRY, "Vis felt og opplegg\nHovedgeometri"},
    {ID_BJ_SECTIONS, "Vis tverrsnittsgeometriene\nTverrsnittsgeometri"},
    {ID_BJ_COLUMNS, "Vis søylegeometriene\nSøyledata"},
    {ID_BJ_OPENINGS, "Legg inn plassering av utsparinger\nUtsparinger"},
    {ID_BJ_LOAD_CASES, "Vis lasttilfellene\nLasttilfeller"},
    {ID_BJ_COMBINATIONS, "Vis lastkombinasjonene\nLastkombinasjoner"},
    {ID_BJ_SECTION_DIVISION, "Velg hvilke snitt tabellene viser\nSnittinndeling"},
    {ID_BJ_SPAN_FORCES, "Vis sammendrag av snittkreftene\nSnittkrefter"},
    {ID_BJ_DISPLACEMENTS, "Vis forskyvningene\nForskyvninger"},
    {ID_BJ_SUPPORT_FORCES, "Vis oppleggskreftene\nOppleggskrefter"},
    {ID_BJ_MOMENT_SHEAR, "Vis moment og skjær i første felt\nMoment/skjær"},
    // The generation grid.
    {IDS_BJ_LOAD_CASE_NAME_HELP, "Navn på lasttilfelle"},
    {IDS_BJ_LOAD_CASE_NAME_HEADER, "LTnavn"},
    {IDS_BJ_CATEGORY_HELP, "Lastkategori (Tillegg E i NS3490)"},
    {IDS_BJ_CATEGORY_HEADER, "Kategori"},
    {IDS_BJ_DOMINANT_HELP, "Bruk som dominerende last ved generering"},
    {IDS_BJ_DOMINANT_HEADER, "Dominerende"},
    {static_cast<UINT>(IDC_BJ_RELIABILITY_CLASS), "Pålitelighetsklasse"},
};

// The tables. Their column headings and the texts of the fields they show
// are the statics print table's (the printout's columns are the same).
const StringTableEntry kTableStrings[] = {
    // The help-pane texts of the views.
    {IDS_BJ_HELP_MATERIAL, "\tMaterialdata\n\nElastisitetsmodulen benyttes for å beregne stivheter. Spesifikk "
                           "tyngde benyttes for å beregne egenvekt."},
    {IDS_BJ_HELP_MAIN_GEOMETRY, "\tHovedgeometri\n\nOpplegg og felt fra venstre mot høyre. Avstanden fra "
                                "bjelkestart følger av spennviddene; hvert felt har tverrsnittet ved sin start."},
    {IDS_BJ_HELP_SECTION_LIST, "\tTverrsnittsgeometrier\n\nAlle tverrsnittsgeometrier i modellen. Dobbeltklikk "
                               "på en linje for å se den ene geometrien."},
    {IDS_BJ_HELP_SECTION, "\tEn tverrsnittsgeometri\n\nTreghetsmomentet benyttes for å beregne stivheter. Arealet "
                          "benyttes for å beregne egenvekt."},
    {IDS_BJ_HELP_COLUMN_LIST, "\tSøylegeometrier\n\nAlle søylegeometrier i modellen. Dobbeltklikk på en linje for "
                              "å se den ene søylen."},
    {IDS_BJ_HELP_COLUMN, "\tEn søylegeometri\n\nSøylens stivhet gir innspenning i oppleggene med søyle under "
                         "eller over."},
    {IDS_BJ_HELP_LOAD_CASE_LIST, "\tLasttilfeller\n\nAlle lasttilfeller i modellen. Egenvekten kan beregnes av "
                                 "programmet."},
    {IDS_BJ_HELP_LOAD_CASE, "\tEt lasttilfelle\n\nLastene i lasttilfellet, felt for felt."},
    {IDS_BJ_HELP_COMBINATION_LIST, "\tLastkombinasjoner\n\nAlle lastkombinasjoner i modellen. Kombinasjonene kan "
                                   "genereres etter NS 3490."},
    {IDS_BJ_HELP_COMBINATION, "\tEn lastkombinasjon\n\nLasttilfellene i kombinasjonen med sine lastfaktorer."},
    {IDS_BJ_HELP_SPAN_FORCES, "\tSammendrag snittkrefter\n\nFeltmoment og momenter og skjærkrefter i feltenes "
                              "ender."},
    {IDS_BJ_HELP_SPAN_SECTIONS, "\tSnittkrefter i ett felt\n\nMoment og skjærkraft i snittene langs feltet."},
    {IDS_BJ_HELP_DISPLACEMENTS, "\tForskyvninger\n\nForskyvningene i feltene fra brukskombinasjonene."},
    {IDS_BJ_HELP_SUPPORT_FORCES, "\tOppleggskrefter\n\nOppleggskrefter og momenter fra søylene i oppleggene."},
    // The material.
    {static_cast<UINT>(IDC_BJ_MATERIAL_E), "Elastisitetsmodul (MPa)"},
    {static_cast<UINT>(IDC_BJ_MATERIAL_RHO), "Spesifikk tyngde (kg/m3)"},
    // The supports' list.
    {1029, "Oppl."},
    {1052, "Avstand fra bjelkestart"},
    {1054, "X(mm)"},
    // The entries of a combination.
    {1160, "Navn på lastkombinasjon"},
    {static_cast<UINT>(IDC_BJ_COMBINATION_KIND), "Beregningstype for lastkombinasjon"},
    // The lists.
    {1870, "Navn på søyledata"},
    {IDS_BJ_CALCULATE_SELF_WEIGHT, "Beregne egenvekt"},
    {IDS_BJ_DELETE_SELF_WEIGHT, "Slett egenvekt"},
    {static_cast<UINT>(IDC_BJ_GENERATE), "Generer kombinasjoner"},
    // One section geometry and one column geometry.
    {static_cast<UINT>(IDC_BJ_SECTION_INERTIA), "Treghetsmoment (mm4)"},
    {static_cast<UINT>(IDC_BJ_SECTION_AREA), "Areal (mm2)"},
    {static_cast<UINT>(IDC_BJ_SECTION_STANDARD), "Bruk denne som default"},
    {static_cast<UINT>(IDC_BJ_COLUMN_KIND), "Søyletype"},
    {static_cast<UINT>(IDC_BJ_COLUMN_LENGTH), "Søylelengde (mm)"},
    {static_cast<UINT>(IDC_BJ_COLUMN_FIXITY), "Innspenningsgrad i søylens andre ende (0 til 1)"},
    {static_cast<UINT>(IDC_BJ_COLUMN_E), "Elastisitetsmodul (MPa)"},
    {static_cast<UINT>(IDC_BJ_COLUMN_DEPTH), "Søylens høyde i bjelkens retning (mm)"},
    {static_cast<UINT>(IDC_BJ_COLUMN_WIDTH), "Søylens bredde (mm)"},
    {static_cast<UINT>(IDC_BJ_COLUMN_OUTER), "Ytre diameter (mm)"},
    {static_cast<UINT>(IDC_BJ_COLUMN_INNER), "Indre diameter (mm)"},
    // The results.
    {IDS_BJ_ULS_EXTREMES, "Ekstremverdier fra alle bruddkombinasjoner"},
    {IDS_BJ_SLS_EXTREMES, "Ekstremverdier fra alle brukskombinasjoner"},
    {static_cast<UINT>(IDC_BJ_SPAN_NUMBER), "Felt Nummer"},
};

// The graphic editor.
const StringTableEntry kEditorStrings[] = {
    {IDS_BJ_ULS_MOMENT_CURVES, "Moment fra bruddgrensekombinasjoner"},
    {IDS_BJ_ULS_SHEAR_CURVES, "Skjær fra bruddgrensekombinasjoner"},
    {IDS_BJ_SLS_DISPLACEMENT_CURVES, "Forskyvning fra bruksgrensekombinasjoner"},
    {IDS_BJ_SLS_MOMENT_CURVES, "Moment fra bruksgrensekombinasjoner"},
    {IDS_BJ_SLS_SHEAR_CURVES, "Skjær fra bruksgrensekombinasjoner"},
    {IDS_BJ_MOMENT_CURVES, "Kurver for momenter"},
    {IDS_BJ_SHEAR_CURVES, "Kurver for skjærkrefter"},
    {IDS_BJ_DISPLACEMENT_CURVES, "Kurver for forskyvninger"},
    {IDS_BJ_LOAD_TYPE_TEXT + 0, "Jevn last"},
    {IDS_BJ_LOAD_TYPE_TEXT + 1, "Punktlast"},
    {IDS_BJ_LOAD_TYPE_TEXT + 2, "Momentlast"},
    {IDS_BJ_LOAD_TYPE_TEXT + 3, "Trapeslast"},
    {ID_BJ_PANE_SPAN_LABEL, "Feltplassering:"},
    {ID_BJ_PANE_SPAN_X, "000000"},
    {ID_BJ_PANE_BEAM_LABEL, "Bjelkeplassering:"},
    {ID_BJ_PANE_BEAM_X, "000000"},
    {ID_BJ_PANE_EXTENT_LABEL, "Utbredelse:"},
    {ID_BJ_PANE_EXTENT, "000000"},
    {IDS_BJ_INVALID_SPAN_LENGTH, "Ugyldig feltlengde."},
    {IDS_BJ_SPAN_ON_NEGATIVE_AXIS, "Feltet må være på positiv akse"},
    {IDS_BJ_NO_SPAN_BEYOND_END, "Kan ikke legge til nytt felt bak utkraget eller fast innspent opplegg."},
    {IDS_BJ_NO_LOAD_CASE_SHOWN, "Har ikke noe lasttilfelle å legge lasten i."},
    // The tools' prompts and tool tips.
    {ID_BJ_TOOL_SELECT, "Velg, flytt og strekk felt, opplegg og laster\nVelg"},
    {ID_BJ_TOOL_CANTILEVER, "Sett ut opplegg av type utkrager\nUtkrager"},
    {ID_BJ_TOOL_SIMPLE, "Sett ut opplegg av type fritt opplagt\nFritt opplagt"},
    {ID_BJ_TOOL_FIXED, "Sett ut opplegg av type fast innspent\nFast innspent"},
    {ID_BJ_TOOL_COLUMN_BELOW, "Sett ut opplegg av type søyle under\nSøyle under"},
    {ID_BJ_TOOL_COLUMN_ABOVE, "Sett ut opplegg av type søyle over\nSøyle over"},
    {ID_BJ_TOOL_COLUMN_BOTH, "Sett ut opplegg av type søyle under og over\nSøyle under/over"},
    {ID_BJ_TOOL_SECTION, "Gi feltet standard tverrsnitt\nStandard tverrsnitt"},
    {ID_BJ_TOOL_POINT_LOAD, "Sett ut punkt-last\nPunkt-last"},
    {ID_BJ_TOOL_MOMENT_LOAD, "Sett ut moment-last\nMoment-last"},
    {ID_BJ_TOOL_UNIFORM_LOAD, "Sett ut jevnt fordelt last\nJevn last"},
    {ID_BJ_TOOL_TRAPEZOID_LOAD, "Sett ut trapes-last\nTrapes-last"},
};

// The tables' own texts.
const StringTableEntry kTableOwnStrings[] = {
    {IDS_BJ_SELF_WEIGHT_FAILED,
     "Egenvekten kan ikke beregnes: materialet må ha en egenvekt over 0, og hvert felt et tverrsnitt ved sin start."},
};

// The editor's own texts: the label of the intensity by load type.
const StringTableEntry kEditorOwnStrings[] = {
    {IDS_BJ_LOAD_SIZE_LABEL + 0, "Intensitet (kN/m)"},
    {IDS_BJ_LOAD_SIZE_LABEL + 1, "Lastens størrelse (kN)"},
    {IDS_BJ_LOAD_SIZE_LABEL + 2, "Lastens størrelse (kNm)"},
    {IDS_BJ_LOAD_SIZE_LABEL + 3, "Intensitet venstre lastkant (kN/m)"},
};

} // namespace

// The span refers to the constant array itself and takes its length from it, so an entry added to
// the table is seen here without a further change. The array lives as long as the program, and
// callers can keep the span but not write through it.
std::span<const StringTableEntry> StaticsTableOwnStrings()
{
    return kTableOwnStrings;
}

// The table behind this span has one label per load type, at IDS_BJ_LOAD_SIZE_LABEL plus the type.
// It holds labels alone; the names of the types are in kEditorStrings.
std::span<const StringTableEntry> StaticsEditorOwnStrings()
{
    return kEditorOwnStrings;
}

// There is no guard against a second call here, unlike in RegisterStaticsUi: each call passes all
// five tables on again. The texts are narrow literals with letters such as ø and å, so their bytes
// depend on the encoding in which the source is saved and compiled. A new table in the file has no
// effect until it gets a line here.
void RegisterStaticsUiStrings()
{
    // Some ids are a base plus an index: the model name of kind 2 is 5073 + 2 = 5075, so the
    // entries must keep the order of the kinds. A command's text has two parts around a line
    // break, the prompt first and the tool tip after it; for ID_BJ_MATERIAL these are "Vis
    // materialdata" and "Materialdata". The %i in the span number's text stands for an integer and
    // has to survive any rewording.
    CStringTableRegistry::Register(kStaticsUiStrings);
    // The help texts share one form: a tab, the title, an empty line and then the explanation.
    // Many of the other entries are keyed by the id of an input field and name its unit, such as
    // MPa or mm; changing the unit in a text converts no value. Some ids, such as 1029 and 1870,
    // are written as plain numbers, so a search for a named constant does not find them in this
    // table.
    CStringTableRegistry::Register(kTableStrings);
    // The single message names both conditions for calculating the self-weight, a material weight
    // above 0 and a section at the start of each span. It has to follow the calculation if these
    // conditions change.
    CStringTableRegistry::Register(kTableOwnStrings);
    // The names of the load types sit at IDS_BJ_LOAD_TYPE_TEXT plus the type: 0 uniform, 1 point,
    // 2 moment and 3 trapezoid. The three status panes for numbers have the text "000000"; a
    // status bar that sizes its panes by their texts, as MFC's does, thereby reserves room for six
    // digits. The tools' texts have the same two parts around a line break as the commands'.
    CStringTableRegistry::Register(kEditorStrings);
    // The offsets are those of the load type names, so both tables must change together. Type 2,
    // "Momentlast", gets the label at offset 2 with kNm, while type 1, a point load, gets kN. A
    // shift in one table alone would show a wrong unit beside the field.
    CStringTableRegistry::Register(kEditorOwnStrings);
}

/*
 * Builds the statics' menus as flat lists of items, in which the first number of an item is its
 * level: 0 for the popup itself, 1 for what stands in it. Each function joins its fixed items with
 * those the calling program passes in.
 */
#include "statics/ui/StaticsMenus.h"

#include "framework/model/QvCommandIds.h"
#include "platform/window/CMenu.h"
#include "statics/ui/StaticsUiResources.h"

namespace {

// Level 1 puts the line inside the popup, beside the items.
const MenuTemplateItem kSeparator = {1, MF_SEPARATOR, 0, nullptr};

} // namespace

MenuList StaticsNewRecordItems(const MenuList& own)
{
    // No popup item leads this list, so the caller supplies the menu it stands in.
    return JoinMenus({{{1, 0, ID_BJ_NEW_SECTION, "Nytt &tverrsnitt"},
                       {1, 0, ID_BJ_NEW_COLUMN, "Ny &søyle"},
                       {1, 0, ID_BJ_NEW_LOAD_CASE, "&Nytt lasttilfelle"},
                       {1, 0, ID_BJ_NEW_COMBINATION, "Ny &kombinasjon"}},
                      own,
                      {{1, 0, ID_BJ_DELETE_GROUP, "&Slett datagruppe"}}});
}

MenuList StaticsDataMenu(const MenuList& own)
{
    const MenuList menu = {{0, MF_POPUP, 0, "&Data"},
                     {1, 0, ID_BJ_MATERIAL, "&Materialdata"},
                     {1, 0, ID_BJ_SECTIONS, "&Tverrsnittsgeometri"},
                     {1, 0, ID_BJ_COLUMNS, "&Søyledata"},
                     {1, 0, ID_BJ_MAIN_GEOMETRY, "&Hovedgeometri"},
                     {1, 0, ID_BJ_LOAD_CASES, "&Lasttilfeller"},
                     {1, 0, ID_BJ_COMBINATIONS, "Last&kombinasjoner"},
                     kSeparator};
    // The fixed items already end with a separator. Own items bring a second one after them;
    // without own items it is left out, or two lines would follow each other.
    const MenuList ownItems = own.empty() ? MenuList{} : JoinMenus({own, {kSeparator}});
    return JoinMenus({menu, ownItems,
                      {{1, 0, ID_BJ_SECTION_DIVISION, "Snittinn&deling..."}, kSeparator,
                       {1, 0, ID_QV_CALCULATE, "B&eregning...\tF9"}}});
}

MenuList StaticsResultsMenu(const MenuList& own)
{
    const MenuList menu = {{0, MF_POPUP, 0, "R&esultater"},
                     {1, 0, ID_BJ_SPAN_FORCES, "Sammendrag s&nittkrefter"},
                     {1, 0, ID_BJ_DISPLACEMENTS, "&Forskyvninger"},
                     {1, 0, ID_BJ_SUPPORT_FORCES, "&Oppleggskrefter"},
                     {1, 0, ID_BJ_MOMENT_SHEAR, "&Moment/skjær"}};
    // Here the separator comes with the own items, so the menu never ends in a bare line.
    return own.empty() ? menu : JoinMenus({menu, {kSeparator}, own});
}

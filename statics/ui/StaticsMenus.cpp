#include "statics/ui/StaticsMenus.h"

#include "framework/model/QvCommandIds.h"
#include "platform/window/CMenu.h"
#include "statics/ui/StaticsUiResources.h"

namespace {

const MenuTemplateItem kSeparator = {1, MF_SEPARATOR, 0, nullptr};

void Append(MenuList& menu, const MenuList& items)
{
    menu.insert(menu.end(), items.begin(), items.end());
}

} // namespace

MenuList StaticsNewRecordItems(const MenuList& own)
{
    MenuList items = {{1, 0, ID_BJ_NEW_SECTION, "Nytt &tverrsnitt"},
                      {1, 0, ID_BJ_NEW_COLUMN, "Ny &søyle"},
                      {1, 0, ID_BJ_NEW_LOAD_CASE, "&Nytt lasttilfelle"},
                      {1, 0, ID_BJ_NEW_COMBINATION, "Ny &kombinasjon"}};
    Append(items, own);
    items.push_back({1, 0, ID_BJ_DELETE_GROUP, "&Slett datagruppe"});
    return items;
}

MenuList StaticsDataMenu(const MenuList& own)
{
    MenuList menu = {{0, MF_POPUP, 0, "&Data"},
                     {1, 0, ID_BJ_MATERIAL, "&Materialdata"},
                     {1, 0, ID_BJ_SECTIONS, "&Tverrsnittsgeometri"},
                     {1, 0, ID_BJ_COLUMNS, "&Søyledata"},
                     {1, 0, ID_BJ_MAIN_GEOMETRY, "&Hovedgeometri"},
                     {1, 0, ID_BJ_LOAD_CASES, "&Lasttilfeller"},
                     {1, 0, ID_BJ_COMBINATIONS, "Last&kombinasjoner"},
                     kSeparator};
    if (!own.empty()) {
        Append(menu, own);
        menu.push_back(kSeparator);
    }
    Append(menu, {{1, 0, ID_BJ_SECTION_DIVISION, "Snittinn&deling..."}, kSeparator,
                  {1, 0, ID_QV_CALCULATE, "B&eregning..."}});
    return menu;
}

MenuList StaticsResultsMenu(const MenuList& own)
{
    MenuList menu = {{0, MF_POPUP, 0, "R&esultater"},
                     {1, 0, ID_BJ_SPAN_FORCES, "Sammendrag s&nittkrefter"},
                     {1, 0, ID_BJ_DISPLACEMENTS, "&Forskyvninger"},
                     {1, 0, ID_BJ_SUPPORT_FORCES, "&Oppleggskrefter"},
                     {1, 0, ID_BJ_MOMENT_SHEAR, "&Moment/skjær"}};
    if (!own.empty()) {
        menu.push_back(kSeparator);
        Append(menu, own);
    }
    return menu;
}

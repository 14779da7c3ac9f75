// What the punching program's forms and dialogs share: the grids bound to
// a layout with their headers (the short name and unit of each column's
// label), the choice lists of combo boxes and grid columns, and showing,
// hiding and enabling groups of controls.
#pragma once

#include "platform/base/WinTypes.h"

#include <initializer_list>
#include <span>

class CQvDataSource;
class CQvFormData;
class CQvSpreadInfo;
class CSpreadControl;
class CWnd;

// One grid column: its number (from 1), the string id of its label (the
// description; its short name is label + 2, its unit label + 3, unless it
// has none) and the layout column it shows.
struct PunchGridColumn {
    int gridColumn;
    UINT label;
    int layoutColumn;
    bool hasUnit = true;
};

// The grid of the id bound to the layout with its columns and headers; a
// read-only grid takes no new lines. Null when the form has no such grid.
CSpreadControl* SetUpPunchGrid(CQvFormData& form, int gridId, CQvSpreadInfo& layout,
                               std::initializer_list<PunchGridColumn> columns, bool readOnly);
// A grid column of choices: value i shows the text of firstText + i.
void SetGridChoices(CSpreadControl& grid, int column, UINT firstText, int count);
// A grid column whose combo box offers the texts and takes typed values.
void SetGridCommonValues(CSpreadControl& grid, int column, std::span<const char* const> texts);

// A combo box of choices: value i shows the text of firstText + i.
void SetComboChoices(CWnd& form, int id, UINT firstText, int count);
// A combo box that offers the texts and takes typed values.
void SetComboCommonValues(CWnd& form, int id, std::span<const char* const> texts);

// The bar diameters offered: 6, 8, 10, 12, 14, 16, 20, 25, 32 and 40 mm.
std::span<const char* const> PunchBarDiameters();

// The window hears (as WM_QV_FIELDCHANGED) of every change of the fields
// of the sources, through the layout, which it keeps (column i the source
// i; a null source is left out). A record replaced by one of another kind
// passes the watch on.
void WatchSources(CQvSpreadInfo& watch, CWnd* window, std::initializer_list<CQvDataSource*> sources);

// Shows or hides, enables or disables the form's children of the ids.
void ShowPunchControls(CWnd& form, std::initializer_list<int> ids, bool show);
void EnablePunchControls(CWnd& form, std::initializer_list<int> ids, bool enable);

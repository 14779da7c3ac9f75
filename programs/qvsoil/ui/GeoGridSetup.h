// The set-up of the grids of the reinforcement and result views: the
// columns each grid binds (grid column, layout column, help text, head of
// one or two lines) and the look of result, bar and minimum grids.
#pragma once

#include "platform/base/WinTypes.h"

#include <span>
#include <vector>

class CQvFormData;
class CQvSpreadInfo;
class CSpreadControl;

struct GeoGridColumn {
    int gridColumn;
    int layoutColumn;
    UINT help;
    UINT head;
    UINT head2 = 0; // the second line of a two-line head; 0 for one line
};

// The kinds of grid.
enum class GeoGridKind {
    Result,        // read-only cells, header 12.5
    PunchingResult, // read-only cells, two-line heads, header 21
    TensionBars,   // bar groups: diameters, spacing 0..2000 in steps of 25
    SpliceBars,    // column splice bars: diameters, count 0..200
    Minimum        // read-only, no lines added or removed
};

// The grid's widths: every column 8.17 characters (the header column 4.09
// in the bar grids); the header row's height.
constexpr double GEO_COLUMN_WIDTH = 8.17;
constexpr double GEO_HEADER_COLUMN_WIDTH = 4.09;
constexpr double GEO_HEADER_HEIGHT = 12.5;
constexpr double GEO_PUNCHING_HEADER_HEIGHT = 21.0;

// The bar diameters the diameter columns and combo boxes offer.
std::span<const char* const> GeoBarDiameters();

// The grid of the id in the form, bound to the layout with the columns and
// set up as its kind wants; null when the form has no such grid.
CSpreadControl* SetUpGeoGrid(CQvFormData& form, int gridId, CQvSpreadInfo& layout,
                             std::span<const GeoGridColumn> columns, GeoGridKind kind);
// The grid of a list view: its column 1 shows the layout's column 0 (the
// records' names) under the head, 30 characters wide; the grid counts the
// records it lists.
void SetUpGeoListGrid(CSpreadControl& grid, CQvSpreadInfo& layout, UINT head);
// The heads of the columns (one or two lines) into row 0.
void SetGeoGridHeads(CSpreadControl& grid, std::span<const GeoGridColumn> columns);

// The table views of the beam statics that the places of the project tree
// name: the input tables (material, main geometry, section and column
// geometries, load cases and loads, combinations) and the result tables
// (span forces, a span's sections, displacements, support forces, the
// combinations' results). Each shows in the upper record pane of the
// workspace when its place is selected. Here they are the panes the tables
// are built on: each shows its place and nothing more yet.
#pragma once

#include "platform/window/CView.h"

// The base of the statics table views.
class CStaticsTableView : public CView {
    DECLARE_DYNCREATE(CStaticsTableView)
public:
    CStaticsTableView() = default;
    void OnDraw(CDC* pDC) override;
};

#define BJ_DECLARE_TABLE_VIEW(name)                                                                                \
    class name : public CStaticsTableView {                                                                        \
        DECLARE_DYNCREATE(name)                                                                                    \
    };

BJ_DECLARE_TABLE_VIEW(CKnuteOpplKBAlfaView)     // spans and supports
BJ_DECLARE_TABLE_VIEW(CLasterKBListView)        // the load cases
BJ_DECLARE_TABLE_VIEW(CLastKBAlfaView)          // one load case and its loads
BJ_DECLARE_TABLE_VIEW(CGenMatKBAlfaView)        // the material
BJ_DECLARE_TABLE_VIEW(CGenGeomListView)         // the section geometries
BJ_DECLARE_TABLE_VIEW(CGenGeomView)             // one section geometry
BJ_DECLARE_TABLE_VIEW(CSoylGeomListView)        // the column geometries
BJ_DECLARE_TABLE_VIEW(CSoylOpplQvView)          // one column geometry
BJ_DECLARE_TABLE_VIEW(CKombinasjonerKBListView) // the combinations
BJ_DECLARE_TABLE_VIEW(CKombKBAlfaView)          // one combination and its entries
BJ_DECLARE_TABLE_VIEW(CKombResultKBListView)    // the combinations' results
BJ_DECLARE_TABLE_VIEW(CFeltKreftKBAlfaView)     // span forces
BJ_DECLARE_TABLE_VIEW(CForskyFeltKBAlfaView)    // span displacements
BJ_DECLARE_TABLE_VIEW(CTKombKBSnittAlfaView)    // the sections of one span
BJ_DECLARE_TABLE_VIEW(COpplKKreftKBAlfaView)    // support forces

#undef BJ_DECLARE_TABLE_VIEW

// Registers the classes by name (the statics model names them).
void RegisterStaticsTableViews();

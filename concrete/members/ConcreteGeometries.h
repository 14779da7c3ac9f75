// The concrete section geometry of a kind code, as the programs' run
// records make them for their list of section geometries (112).
#pragma once

class CBetTGQvRec;

// 1 common concrete geometry, 2 slab or beam, 3 slab, 4 beam, 5 rectangular
// beam, 6 T-beam, 7 beam of arbitrary shape, 11 two-way slab; null for
// another code.
CBetTGQvRec* CreateConcreteGeometry(int kind);

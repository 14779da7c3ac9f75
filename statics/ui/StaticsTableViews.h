// The table views of the beam statics that the places of the project tree
// name: the input tables (material, main geometry, section and column
// geometries, load cases and loads, combinations) and the result tables
// (span forces, a span's sections, displacements, support forces, the
// combinations' results). Each shows in the upper record pane of the
// workspace when its place is selected.
#pragma once

#include "statics/ui/CBasGeomView.h"
#include "statics/ui/CGenMatKBAlfaView.h"
#include "statics/ui/CKnuteOpplKBAlfaView.h"
#include "statics/ui/CKombKBAlfaView.h"
#include "statics/ui/CLastKBAlfaView.h"
#include "statics/ui/CSoylOpplQvView.h"
#include "statics/ui/StaticsListViews.h"
#include "statics/ui/StaticsResultViews.h"

// Registers the classes by name (the statics model names them) and the
// views' templates.
void RegisterStaticsTableViews();

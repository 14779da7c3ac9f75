// What the layouts of the section geometries share.
#pragma once

class CQvDataSource;
class CQvRecord;
class CQvSpreadInfo;

// The first geometry of the kind in the root record's geometry list; null
// when there is none.
CQvRecord* FirstGeometryOfKind(CQvDataSource* source, int kind);
// Columns 2 to 7 show the section values 2 to 7 (the clipboard rows carry
// them).
void BindSectionValues(CQvSpreadInfo& layout);

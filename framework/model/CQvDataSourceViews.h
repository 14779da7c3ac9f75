// What a data source keeps only while it is shown: the layout columns bound
// to its fields, the layouts that show it and the project-tree descriptors
// of its views. Few sources are ever shown, so the source holds these in a
// block of their own, made when the first of them is set, and a source
// without the block has none of them; the record a calculation reads stays
// small.
#pragma once

#include "platform/base/CArray.h"

class CMapWordToOb;
class CObList;
class CQvChangeView;

struct CQvDataSourceViews {
    CMapWordToOb* m_pDestinations = nullptr; // field id -> CObList of CQvSpreadInfoCol
    CObList* m_pSpreadBindings = nullptr;    // CQvSpreadInfo, each once
    CArray<CQvChangeView*, CQvChangeView*> m_changeViews;
};

// Items of the statics project tree: an item that shows a place of the
// model, and one that shows a list with one child item per record. A place
// that hangs nowhere in the tree of places yet goes under the place of the
// parent item (a place of the tree's top level under the document's head
// place), so that the places follow the items.
#pragma once

#include "framework/ui/CTreeItemRef.h"

class CQvChangeView;
class CQvDataSource;
class CQvRecordList;
class CTreeCtrlEx;
class CVrkListNode;
class CDocument;

// The item at the end of the parent's items (a root item for a null
// parent); a null reference when the place is null or no item was made.
CTreeItemRef InsertPlaceItem(CTreeCtrlEx& tree, CDocument* document, LPCTSTR text, int image, int selectedImage,
                             CQvChangeView* place, const CTreeItemRef& parent);

// How the child items of a list item are made.
struct ListItemSetup {
    CQvDataSource* mainSource; // the run record
    CQvRecordList* list;
    int labelField;   // the field the child items are labelled from
    int childImage;   // their selected image
    int childIndex;   // the records' places they show
    int childFlags;   // their item flags
    int createPlaces; // the records' places are made (and hung) where missing
};

// The list's item with its child items; its node, a list node, follows the
// list's inserts and removals. Null when the item could not be made.
CVrkListNode* InsertListItem(CTreeCtrlEx& tree, LPCTSTR text, int image, int selectedImage, CQvChangeView* place,
                             const CTreeItemRef& parent, const ListItemSetup& setup);

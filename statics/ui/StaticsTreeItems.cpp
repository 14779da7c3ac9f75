/*
 * Inserts items into the project tree and hangs their places in the matching spot of the tree of
 * places; a list item is first inserted like any other and its node then set up to make the child
 * items.
 */
#include "statics/ui/StaticsTreeItems.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvRecordList.h"
#include "framework/ui/CTreeCtrlEx.h"
#include "framework/ui/CVrkListNode.h"
#include "framework/ui/DocumentPlaces.h"

CTreeItemRef InsertPlaceItem(CTreeCtrlEx& tree, CDocument* document, LPCTSTR text, int image, int selectedImage,
                             CQvChangeView* place, const CTreeItemRef& parent)
{
    if (!place)
        return {};
    // A place that already has a parent keeps it. Under a parent item that has no place of its
    // own, an unhung place stays unhung.
    if (!place->GetParent()) {
        if (CQvChangeView* parentPlace = parent.GetDescriptor())
            parentPlace->InsertAfter(place, nullptr);
        else if (parent.IsNull())
            LinkTopLevelPlace(document, place);
    }
    return tree.InsertItem(text, image, selectedImage, place, parent.IsNull() ? TVI_ROOT : parent.GetHandle());
}

CVrkListNode* InsertListItem(CTreeCtrlEx& tree, LPCTSTR text, int image, int selectedImage, CQvChangeView* place,
                             const CTreeItemRef& parent, const ListItemSetup& setup)
{
    const CTreeItemRef item = InsertPlaceItem(tree, nullptr, text, image, selectedImage, place, parent);
    auto* node = dynamic_cast<CVrkListNode*>(item.GetNode());
    // The cast gives null both for a missing node and for a node of another class, so the setup
    // below runs on a list node only.
    if (!node)
        return nullptr;
    node->CreateLayout(setup.mainSource, setup.list);
    node->SetLabelColumn(setup.labelField, 0);
    node->Setup(setup.childImage, setup.createPlaces, setup.childIndex, setup.childFlags);
    return node;
}

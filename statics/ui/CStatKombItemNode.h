// The project-tree node of one load combination among the results: its
// item shows the combination's results by span and, when expanded, its span
// forces (one item per span), its displacements (serviceability
// combinations) and its support forces.
#pragma once

#include "framework/ui/CVrkListNode.h"

class CKombQvRec;

class CStatKombItemNode : public CVrkListNode {
    DECLARE_DYNCREATE(CStatKombItemNode)
public:
    CStatKombItemNode() = default;

    // The combination whose results the item shows; null when detached.
    CKombQvRec* GetCombination() const;
    // Whether the combination has results of its own to show (kinds 0, 1,
    // 6, 7 and 8).
    bool HasResults() const;
    // The item shows its expand button when it has results.
    int OnAttached(BOOL newPlace) override;
    // The item's text follows the combination's name.
    int OnRecordChanged(CQvUpdateData* data) override;
    // Makes the child items, once; new places are made when allowed and hang
    // under the combination's place.
    void Fill(BOOL createPlaces);
};

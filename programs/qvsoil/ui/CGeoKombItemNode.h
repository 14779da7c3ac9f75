// The project-tree item of one combination: its label is the
// combination's name, which the user may rename in the tree, and which
// follows the name typed in the combination's form. Under it stand the
// combination's own calculated load cases (ground pressure, earth
// pressures), one item each, following the list as a calculation makes
// and removes them.
#pragma once

#include "framework/ui/CVrkListNode.h"

class CKombGeoRec;

class CGeoKombItemNode : public CVrkListNode {
    DECLARE_DYNCREATE(CGeoKombItemNode)
public:
    // The tree image of a calculated load case.
    static constexpr int kCalculatedCaseImage = 32;

    // The name changed: the label follows it. Changes of the calculated
    // cases leave it alone.
    int OnRecordChanged(CQvUpdateData* data) override;
    // Shows the calculated cases.
    int OnAttached(BOOL newPlace) override;

    // With the flag the combination's calculated load cases are its
    // children; without it the item has none.
    void ShowCalculatedTerms(BOOL show);
    BOOL ShowsCalculatedTerms() const { return m_bShowsCalculated; }

    // The combination the item shows; null when none.
    CKombGeoRec* GetCombination() const;

private:
    // Deletes the items of the calculated cases.
    void RemoveCalculatedItems();

    BOOL m_bShowsCalculated = FALSE;
};

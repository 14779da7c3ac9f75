// The reinforcement sections of the reinforcement drawing (list 1316 of
// the root record), in the user's order.
#pragma once

#include "framework/model/CQvRecordList.h"

class CQvChangeView;
class CVrkPrintFile;

class CArmSnittList : public CQvRecordList {
    DECLARE_SERIAL(CArmSnittList)
public:
    CArmSnittList() = default;

    // Why sections cannot be drawn (ArmSnittState bits): those of the
    // records, AS_STATE_NO_SPANS for a beam without spans and
    // AS_STATE_NOT_DESIGNED before the section reinforcement is evaluated.
    int GetSectionState() const;
    bool IsComplete() const { return GetSectionState() == 0; }

    // Sections are added once the beam has spans and the section
    // reinforcement is evaluated.
    bool CanAdd(int index = -1) const override;
    // A new section is named after its place in the list ("A", "B", ...),
    // the next free name when that one is taken.
    void OnRecordInserted(CQvRecord* record, POSITION position, int kind, UINT flags, CObject* sender) override;

    // "Presentasjon av alle snitt", then each drawn section.
    void Print(CVrkPrintFile& file, int level);

    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;
    // The project tree shows the list with one item per section.
    CObject* CreateTreeNode(CQvChangeView* view) override;
};

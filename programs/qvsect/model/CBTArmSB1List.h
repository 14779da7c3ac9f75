// The lists of given reinforcement groups of a section, one class per
// element kind (the run record's factory chooses it): each knows the
// layout its groups travel by (spacing or number of bars), the lists of
// the kind's reinforcement set that are copied and pasted together under
// its clipboard format, and the views that show it in the project tree.
#pragma once

#include "concrete/members/CBTArmStrekk.h"
#include "framework/model/QvClipboardHelpers.h"

#include <vector>

class CBTArmSB1Info;
class CVrkPrintFile;

class CBTArmSB1List : public CBTArmStrekk {
    DECLARE_SERIAL(CBTArmSB1List)
public:
    CBTArmSB1List() = default;

    // The element kind by whose layout the groups travel.
    virtual int GetLayoutKind() const { return 0; }
    // The name of the clipboard format of the set; null for none.
    virtual const char* GetFormatName() const { return nullptr; }
    // The name of the form view of the list.
    virtual const char* GetViewName() const { return nullptr; }
    // The lists of the set, in the order of the payload (258: the stirrups).
    virtual std::vector<int> GetSetTypes() const { return {}; }

    // Copy and paste of the whole set of the section.
    bool CanCopy() override { return GetFormatName() != nullptr; }
    bool CanPaste() override { return GetFormatName() != nullptr; }
    COleDataSource* CopyToClipboard() override;
    void PasteFromClipboard(COleDataObject* data) override;
    QvPasteResult Paste(const COleDataObject& data);

    // A new entry names the list's view, the reinforcement drawing and the
    // clipboard format; entry 1 passes its selection on.
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;

    // The table of the groups of the list of the type of the model of the
    // file's run record, one row per group, titled by the type and the
    // element kind, through the layout (which must stay until the table is
    // written). The two faces of a slab, beam, column or double wall print
    // as one block: the block is written after list 255, 256 or 260, and
    // after list 254 of a single wall.
    static void PrintReinforcementGroups(int typeId, int kind, CVrkPrintFile& file, CBTArmSB1Info& layout);
    // The title of the table of the list of the type in the element kind;
    // 0 for none.
    static UINT GetGroupTableTitle(int typeId, int kind);
};

// Slab (kind 3): lists 254 and 255, by spacing.
class CBTArmDekkeList : public CBTArmSB1List {
    DECLARE_SERIAL(CBTArmDekkeList)
public:
    int GetLayoutKind() const override;
    const char* GetFormatName() const override;
    const char* GetViewName() const override;
    std::vector<int> GetSetTypes() const override;
};

// Beams (kinds 5, 6, 7): lists 254 and 255 and the stirrups, by number.
class CBTArmBjelkeList : public CBTArmSB1List {
    DECLARE_SERIAL(CBTArmBjelkeList)
public:
    int GetLayoutKind() const override;
    const char* GetFormatName() const override;
    const char* GetViewName() const override;
    std::vector<int> GetSetTypes() const override;
};

// Rectangular column (kind 9): lists 254 and 255 and the stirrups.
class CBTArmRSoylList : public CBTArmSB1List {
    DECLARE_SERIAL(CBTArmRSoylList)
public:
    int GetLayoutKind() const override;
    const char* GetFormatName() const override;
    const char* GetViewName() const override;
    std::vector<int> GetSetTypes() const override;
};

// Circular column (kind 10): list 256 and the stirrups.
class CBTArmSSoylList : public CBTArmSB1List {
    DECLARE_SERIAL(CBTArmSSoylList)
public:
    int GetLayoutKind() const override;
    const char* GetFormatName() const override;
    const char* GetViewName() const override;
    std::vector<int> GetSetTypes() const override;
};

// Flange of a T-beam (list 260); also the list of a kind that has no list
// of its own.
class CBTArmFlensList : public CBTArmSB1List {
    DECLARE_SERIAL(CBTArmFlensList)
public:
    int GetLayoutKind() const override;
    const char* GetFormatName() const override;
    const char* GetViewName() const override;
    std::vector<int> GetSetTypes() const override;
};

// Double-reinforced wall (kind 13): lists 254 and 255, by spacing.
class CBTArmDVeggList : public CBTArmSB1List {
    DECLARE_SERIAL(CBTArmDVeggList)
public:
    int GetLayoutKind() const override;
    const char* GetFormatName() const override;
    const char* GetViewName() const override;
    std::vector<int> GetSetTypes() const override;
};

// Single-reinforced wall (kind 14): list 254, by spacing.
class CBTArmEVeggList : public CBTArmSB1List {
    DECLARE_SERIAL(CBTArmEVeggList)
public:
    int GetLayoutKind() const override;
    const char* GetFormatName() const override;
    const char* GetViewName() const override;
    std::vector<int> GetSetTypes() const override;
};

// The tension bar groups of a plate section (lists 254 and 255): whether
// both directions have bars, their tables in the printout, and the copy
// and paste of the whole reinforcement (the bars of both directions and
// the punching reinforcement data) under "VRKS Gjennom Armering".
#pragma once

#include "concrete/members/CBTArmStrekk.h"
#include "framework/model/QvClipboardHelpers.h"

class CBTArmSGjenInfo;
class CVrkPrintFile;

class CBTArmSGjenList : public CBTArmStrekk {
    DECLARE_SERIAL(CBTArmSGjenList)
public:
    CBTArmSGjenList() = default;

    // The tension bars of both the X and the Z direction hold a group.
    bool HasData() const;
    // The layout bound to the list of the kind (0 X, 3 Z); for kind 0 the
    // heading "Strekkarmering" first; then the table of the groups (Ø, cc,
    // c), titled by the direction. The layout must stay until the table is
    // written, which it is at once.
    static void PrintReinforcement(int kind, CVrkPrintFile& file, CBTArmSGjenInfo& layout);

    bool CanCopy() override { return true; }
    bool CanPaste() override { return true; }
    COleDataSource* CopyToClipboard() override;
    void PasteFromClipboard(COleDataObject* data) override;
    QvPasteResult Paste(const COleDataObject& data);
};

// The calculated load cases of the problem (1029) or of a combination
// (1030): the program makes and fills them; the user may look at them but
// add, remove, copy or paste none.
#pragma once

#include "programs/qvsoil/model/CLasterGeoList.h"

class CBeregneteLasterGeoList : public CLasterGeoList {
    DECLARE_SERIAL(CBeregneteLasterGeoList)
public:
    CBeregneteLasterGeoList() = default;

    int GetCalcStateVirtual() const override { return GetCalcState(); }
    bool CanAdd(int index = -1) const override;
    bool CanRemove(int index = -1) const override;
    bool CanCopy() override { return false; }
    bool CanPaste() override { return false; }
    COleDataSource* CopyToClipboard() override { return nullptr; }
    void PasteFromClipboard(COleDataObject*) override {}
    // The list of calculated cases with the model's figure.
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;
};

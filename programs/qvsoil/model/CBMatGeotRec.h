// The concrete and reinforcing-steel material of a geotechnical model (the
// one record of the problem's list 114): the library's material, which here
// also owns the general reinforcement data of the model, one record per
// group of reinforcement lists (two for the wall and the strip footing,
// three for the rectangular footing, whose third serves the column bars).
// A change of the material keeps the statics, stability and bearing
// results. It prints its table and goes to and from the clipboard.
#pragma once

#include "concrete/members/CBMatQvRec.h"

class CVrkPrintFile;

class CBMatGeotRec : public CBMatQvRec {
    DECLARE_SERIAL(CBMatGeotRec)
public:
    CBMatGeotRec() = default;

    // The general reinforcement data that serve the reinforcement list type
    // (the lists of walls and footings); none for type 0 or a record the
    // model does not have.
    CKGenArmQvRec* GetReinforcementDataForList(int listType) const;
    // The rectangular footing's column bars: the bottom diameter and cover
    // of their data also at the top.
    void AlignColumnBarData();
    // The material table: the input lines and, with derived, the values
    // derived from them.
    void PrintTable(bool inputs, bool derived, CVrkPrintFile& file);
    // The table with the input lines.
    void Print(CVrkPrintFile& file) override;

    // None: the members ask for their list's data.
    CKGenArmQvRec* GetGeneralReinforcement() const override;
    // The data of the model's groups recompute their covers.
    void UpdateCovers() override;

    // A new material gets the general reinforcement data of its model.
    void ResetState(bool loading) override;
    // The data of the footings have punching reinforcement.
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    // Statics, stability and bearing capacity stay valid.
    int GetKeptCalcState(int fieldId) const override;
    // The values that follow from a stored change (derived values, crack
    // data, covers, the long-term records of the sections) are part of the
    // change of the material: they leave the same results valid.
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;
    // "VRKS Geotek Materialdata".
    COleDataSource* CopyToClipboard() override;
    void PasteFromClipboard(COleDataObject* data) override;
    bool CanCopy() override { return true; }
    bool CanPaste() override { return true; }

private:
    int Model() const;
};

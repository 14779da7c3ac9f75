// The concrete material of the beam design program (the first record of
// the root record's list 114): the library's material with the reduction
// of the support moments, the program's general reinforcement data, the
// self-weight loads following its specific weight, its printout and its
// clipboard form.
#pragma once

#include "concrete/members/CBMatQvRec.h"
#include "framework/model/QvClipboardHelpers.h"

class CVrkPrintFile;

// Field id (besides those of CBMatQvRec).
constexpr int BM_SUPPORT_REDUCTION = 31; // float, "Reduksjon av støttemoment", 0 to 0.15

class CBMatKBRec : public CBMatQvRec {
    DECLARE_SERIAL(CBMatKBRec)
    DECLARE_FIELD_MAP()
public:
    CBMatKBRec() = default;

    // The values of the strength class (without forcing) and the
    // crack-load factor, then this material's long-term record in every
    // section geometry.
    void Recalculate();
    // The printout; the print options choose whether the derived values
    // are printed (int field 18).
    void Print(CVrkPrintFile& file) override;
    // The group "Materialdata" of the values for the edition of the code
    // and, with derived set, the derived values and the table of the
    // long-term values of the section geometries.
    void PrintData(CVrkPrintFile& file, bool derived);

    // The material and its long-term values per section geometry
    // ("VRKS DozeRovez Zavuda Materialdata").
    COleDataSource* CopyToClipboard() override;
    bool CanCopy() override { return true; }
    // The material takes the values in the data; the long-term values of
    // the section geometries are pasted over row by row.
    QvPasteResult Paste(const COleDataObject& data);
    void PasteFromClipboard(COleDataObject* data) override;
    bool CanPaste() override { return true; }
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;
    // The material's values are always shown.
    int GetCalcState() const override;

    void DefineFields(CQvDataExchange& dx) override;
    // The program's general reinforcement data.
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    // A changed specific weight makes the self-weight loads again.
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;

private:
    float m_supportReduction = 0.0f;
};

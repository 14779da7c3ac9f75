// A load combination of the beam statics: besides its kind and name
// whether a generator made it (field 2, from data version 617).
#pragma once

#include "statics/model/CKombQvRec.h"

// Field id of the generated mark.
constexpr int KB_GENERATED = 2;

// Answers of CheckEntries besides 0: an entry without its load case or with
// contrary factors (shown as message 1813), or, in a concrete model, a
// serviceability entry whose long-term share exceeds its psi.
constexpr int KB_CHECK_ENTRIES = 1159;
constexpr int KB_CHECK_LONG_TERM = 1816;

class CVrkPrintFile;
class CKombKBRec : public CKombQvRec {
    DECLARE_SERIAL(CKombKBRec)
    DECLARE_FIELD_MAP()
public:
    // Its name and kind as a heading, then the table of its entries; the
    // column legend under the first only.
    void Print(CVrkPrintFile& file, bool first);
    CKombKBRec() = default;

    // No entries: 1159. Else the code of the last entry that reported a
    // fault: 1159 for a missing load case or a smallest factor above the
    // largest; 1816 for a long-term share above psi in a serviceability
    // combination (kinds 1, 7, 8) of a concrete model; 0 when all pass.
    // Outside a concrete model every entry's long-term share and crack-load
    // coefficient are then put back to their declared defaults.
    int CheckEntries() override;

    // The combination's row and its entries' rows through its layouts, and
    // back into this combination (its entries replaced).
    void WriteToArchive(CArchive& ar);
    void ReadFromArchive(CArchive& ar);
    // The combination alone for the clipboard ("VRKS DozeRovez En
    // Kombinasjon"); null when it could not be written.
    COleDataSource* CopyToClipboard() override;
    // Copied from its input's place only (index 0), not from its results'.
    bool IsCopyEnabled(CQvChangeView* view) override;
    // Its places in the project tree: 0 its input, 1 its results, 3 to 5
    // its span forces, displacements and support forces; and the nodes of
    // their items.
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;
    CObject* CreateTreeNode(CQvChangeView* view) override;

    bool IsGenerated() const { return m_generated != 0; }
    // The text of a kind ("Brudd", "Bruks", ...); kind 1 reads "Bruks
    // (riss+nedb.)" in a concrete model.
    static CString GetKindText(int kind, bool concreteModel);
    CString GetKindText(int kind);
    // Before a load case goes: its entries, with one question for the whole
    // removal ("asked" and "remove" are shared by the combinations): Yes
    // removes them, No keeps them without their load case, Cancel answers 0.
    int RemoveEntriesOfCase(CQvRecord* loadCase, bool& asked, bool& remove);

    // A name another combination of the list has is refused when typed in;
    // a kind changed between the ultimate and the serviceability group sets
    // the entries' long-term values again.
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;

    void DefineFields(CQvDataExchange& dx) override;
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;

protected:
    // The entries' long-term share and crack-load coefficient for the kind.
    void ApplyKindToEntries(int kind);

    int m_generated = 0;
    int m_previousKind = -1; // the kind before a kind change under way; not stored
};

// The lists of the checks and results of a section that the run record's
// factory makes by element kind: the capacity and crack sections, the
// section's minimum reinforcement, the points of the N-M diagram and of
// the column stiffnesses. Each keeps, when one of its records is edited,
// the calculation steps whose results that edit does not touch; each has
// its table layout, its printed table, its place in the project tree and,
// for the section lists, copy and paste of the section forces under its
// clipboard format.
#pragma once

#include "framework/model/CQvRecordList.h"
#include "framework/model/QvClipboardHelpers.h"
#include "programs/qvsect/model/SectResultLayouts.h"

#include <memory>

class CVrkPrintFile;

class CSectCheckList : public CQvRecordList {
    DECLARE_DYNAMIC(CSectCheckList)
public:
    // The layout of the list's table; null for none.
    virtual std::unique_ptr<CSectResultInfo> CreateLayout() const { return nullptr; }
    // The name of the clipboard format of the list's rows; null for none.
    virtual const char* GetFormatName() const { return nullptr; }
    // The result view of the list's entry and its graphic view.
    virtual const char* GetViewName() const { return nullptr; }
    virtual const char* GetGraphicViewName() const { return "CBArmTGB1GrafView"; }
    // The title and the row head of the printed table.
    virtual UINT GetTitle() const { return 0; }
    virtual UINT GetRowHead() const { return 0; }

    // The titled table of every row of the list (nothing without rows).
    virtual void Print(CVrkPrintFile& file);

    // The section forces of the rows (the inputs only) through the
    // clipboard.
    bool CanCopy() override { return GetFormatName() != nullptr; }
    bool CanPaste() override { return GetFormatName() != nullptr; }
    COleDataSource* CopyToClipboard() override;
    void PasteFromClipboard(COleDataObject* data) override;
    QvPasteResult Paste(const COleDataObject& data);

    // A new entry names the result view, the graphic view and the
    // clipboard format.
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;
};

// Capacity sections of slabs and beams: an edit leaves the minimum, the
// required reinforcement and the crack check valid. The torsion of beam
// sections is printed from here too.
class CTKapBDB1SnittList : public CSectCheckList {
    DECLARE_SERIAL(CTKapBDB1SnittList)
public:
    int GetKeptCalcState(int fieldId) const override;
    std::unique_ptr<CSectResultInfo> CreateLayout() const override;
    const char* GetFormatName() const override;
    const char* GetViewName() const override;
    UINT GetTitle() const override;
    UINT GetRowHead() const override;
    // The torsion table of the sections (beams only).
    void PrintTorsion(CVrkPrintFile& file);
};

// Capacity sections of columns: the N-M diagram and the stiffnesses stay
// valid too.
class CTKapSB1SnittList : public CSectCheckList {
    DECLARE_SERIAL(CTKapSB1SnittList)
public:
    int GetKeptCalcState(int fieldId) const override;
    std::unique_ptr<CSectResultInfo> CreateLayout() const override;
    const char* GetFormatName() const override;
    const char* GetViewName() const override;
    UINT GetTitle() const override;
    UINT GetRowHead() const override;
};

// Capacity sections of walls.
class CTKapVB1SnittList : public CTKapSB1SnittList {
    DECLARE_SERIAL(CTKapVB1SnittList)
public:
    int GetKeptCalcState(int fieldId) const override;
    std::unique_ptr<CSectResultInfo> CreateLayout() const override;
    const char* GetViewName() const override;
};

// Crack sections of slabs and beams: everything but the crack check stays.
class CTRisBDB1SnittList : public CSectCheckList {
    DECLARE_SERIAL(CTRisBDB1SnittList)
public:
    int GetKeptCalcState(int fieldId) const override;
    std::unique_ptr<CSectResultInfo> CreateLayout() const override;
    const char* GetFormatName() const override;
    const char* GetViewName() const override;
    UINT GetTitle() const override;
    UINT GetRowHead() const override;
};

// Crack sections of columns and walls.
class CTRisSB1SnittList : public CSectCheckList {
    DECLARE_SERIAL(CTRisSB1SnittList)
public:
    int GetKeptCalcState(int fieldId) const override;
    std::unique_ptr<CSectResultInfo> CreateLayout() const override;
    const char* GetFormatName() const override;
    const char* GetViewName() const override;
    UINT GetTitle() const override;
    UINT GetRowHead() const override;
};

// The section's calculated minimum reinforcement (list 261): a new record
// is the program's minimum record of the run record's element kind.
class CBTMinArmB1List : public CQvRecordList {
    DECLARE_SERIAL(CBTMinArmB1List)
public:
    CQvRecord* CreateRecord(int kind = -1, int fieldId = -1) override;
};

// The column stiffnesses (list 272), valid with the stiffness step.
class CBStiB1ResultList : public CSectCheckList {
    DECLARE_SERIAL(CBStiB1ResultList)
public:
    int GetCalcStateVirtual() const override;
    std::unique_ptr<CSectResultInfo> CreateLayout() const override;
    const char* GetViewName() const override;
    const char* GetGraphicViewName() const override;
    UINT GetTitle() const override;
};

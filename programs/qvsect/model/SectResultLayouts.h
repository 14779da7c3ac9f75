// The layouts of the check and result lists of a section document: one row
// per record of the list, the input columns of the section record first
// and then, unless only the inputs are asked for (the clipboard copies
// inputs only), the result columns, read from the result record that the
// row's pointer field links. Each column has a description and a head in
// the string table (the head at the description's id + 2), which the
// printed tables and the grids show.
#pragma once

#include "framework/model/CQvSpreadInfo.h"
#include "platform/base/StringTable.h"
#include "platform/base/WinTypes.h"

#include <span>
#include <vector>

// One column of a result layout.
struct SectResultColumn {
    int column;
    int field;         // of the row's record, or of the linked result
    bool result;       // read through the link
    UINT description;  // the head at description + 2
};

class CSectResultInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CSectResultInfo)
public:
    // Binds the layout to its list below the root, with every column or
    // the input columns only.
    void SetMainSource(CQvDataSource* source) override;
    void Bind(CQvDataSource* root, bool inputsOnly);
    // The result record of the row: the target of the link field.
    CQvRecord* GetLinkedRecord(int column, CQvRecord* rowRecord) override;

    // The columns bound, in their order.
    const std::vector<SectResultColumn>& GetBoundColumns() const { return m_bound; }
    // The description and the head of a bound column; 0 for another.
    UINT GetDescription(int column) const;
    static UINT HeadOf(UINT description) { return description + 2; }

protected:
    CSectResultInfo() = default;
    // The list the layout shows, below the root; null without one.
    virtual CQvRecordList* FindList(CQvDataSource* root) const = 0;
    virtual std::vector<SectResultColumn> GetColumns() const = 0;
    // The pointer field of the row's record that links its result.
    virtual int GetLinkField() const { return 2; }

private:
    std::vector<SectResultColumn> m_bound;
};

// Capacity sections of slabs and beams (list 135 with results in 275).
class CTKapBB1SnittInfo : public CSectResultInfo {
    DECLARE_DYNAMIC(CTKapBB1SnittInfo)
protected:
    CQvRecordList* FindList(CQvDataSource* root) const override;
    std::vector<SectResultColumn> GetColumns() const override;
};

// Capacity sections of columns (results in 273).
class CTKapSB1SnittInfo : public CSectResultInfo {
    DECLARE_DYNAMIC(CTKapSB1SnittInfo)
protected:
    CQvRecordList* FindList(CQvDataSource* root) const override;
    std::vector<SectResultColumn> GetColumns() const override;
};

// Capacity sections of walls: those of columns without the shear force
// and the shear results.
class CTKapVB1SnittInfo : public CTKapSB1SnittInfo {
    DECLARE_DYNAMIC(CTKapVB1SnittInfo)
protected:
    std::vector<SectResultColumn> GetColumns() const override;
};

// Crack sections of slabs and beams (list 136 with results in 276).
class CTRisBDB1SnittInfo : public CSectResultInfo {
    DECLARE_DYNAMIC(CTRisBDB1SnittInfo)
protected:
    CQvRecordList* FindList(CQvDataSource* root) const override;
    std::vector<SectResultColumn> GetColumns() const override;
};

// Crack sections of columns and walls (results in 274).
class CTRisSB1SnittInfo : public CSectResultInfo {
    DECLARE_DYNAMIC(CTRisSB1SnittInfo)
protected:
    CQvRecordList* FindList(CQvDataSource* root) const override;
    std::vector<SectResultColumn> GetColumns() const override;
};

// The torsion of the capacity sections of beams: column 0 the torsion
// moment of the section, columns 1 to 10 the fields 1 to 10 of its torsion
// result (list 277).
class CTTorBDB1SnittInfo : public CSectResultInfo {
    DECLARE_DYNAMIC(CTTorBDB1SnittInfo)
protected:
    CQvRecordList* FindList(CQvDataSource* root) const override;
    std::vector<SectResultColumn> GetColumns() const override;
    int GetLinkField() const override;
};

// The points of the N-M diagram (list 271), columns 0-5 the fields 0-5.
class CBNMB1ResultInfo : public CSectResultInfo {
    DECLARE_DYNAMIC(CBNMB1ResultInfo)
protected:
    CQvRecordList* FindList(CQvDataSource* root) const override;
    std::vector<SectResultColumn> GetColumns() const override;
};

// The column stiffnesses (list 272), columns 0-5 the fields 0-5.
class CBStiB1ResultInfo : public CSectResultInfo {
    DECLARE_DYNAMIC(CBStiB1ResultInfo)
protected:
    CQvRecordList* FindList(CQvDataSource* root) const override;
    std::vector<SectResultColumn> GetColumns() const override;
};

// The unmet minimum requirements (list 331): span, distance, requirement
// and value.
class CMinMangelB1Info : public CSectResultInfo {
    DECLARE_DYNAMIC(CMinMangelB1Info)
protected:
    CQvRecordList* FindList(CQvDataSource* root) const override;
    std::vector<SectResultColumn> GetColumns() const override;
};

class CVrkPrintFile;

// Registers the descriptions and heads of the columns (the model's list,
// RegisterSectStrings, does).
void RegisterResultHeads();
// The descriptions and heads of the columns that qvsect numbered itself, in
// pairs (the torsion columns take the ids of their grid).
std::span<const StringTableEntry> SectResultOwnHeads();

// The titled table of the layout's rows (one row per record, numbered
// under the row head), written at once; nothing for a list without rows.
void PrintResultTable(CVrkPrintFile& file, CSectResultInfo& layout, UINT title, UINT rowHead);

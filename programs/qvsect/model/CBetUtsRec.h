// The print contents of a section document (the one record of list 1012):
// which parts the report holds. Each part is on until the user turns it
// off; changing them leaves the calculation state as it is.
#pragma once

#include "framework/model/CQvRecord.h"

#include <memory>

class CVrkPrintFile;

// Field ids, all bool.
enum BetUtsField : int {
    BU_MATERIAL_INPUT = 0,      // material data, input
    BU_MATERIAL_CALCULATED = 1, // material data, calculated values
    BU_GEOMETRY_TABLE = 2,
    BU_GEOMETRY_DRAWING = 3,
    BU_REINFORCEMENT_TABLES = 4,
    BU_REINFORCEMENT_DRAWING = 5,
    BU_MINIMUM = 6,
    BU_CAPACITY = 7,
    BU_TORSION = 8,
    BU_CRACK = 9,
    BU_NM_TABLE = 10,
    BU_NM_DRAWING = 11,
    BU_STIFFNESS = 12,
    BU_RESERVED = 13, // kept in the file, used by nothing
    BU_UNMET_MINIMUM = 14
};

class CBetUtsRec : public CQvRecord {
    DECLARE_SERIAL(CBetUtsRec)
    DECLARE_FIELD_MAP()
public:
    static constexpr int kFieldCount = 15;

    CBetUtsRec() = default;

    // The group of the report a part belongs to: 0 the small report
    // (material input, geometry drawing, reinforcement drawing, capacity,
    // cracks, the N-M drawing, the unmet requirements), 1 the rest of the
    // full report; -1 for the reserved field.
    static int GetGroup(int fieldId);

    // The report of the model of the document: a print file made, opened
    // and written with the parts that are on, in their order, with a
    // status text before each; a file that does not open comes back
    // unwritten. The caller ends it.
    std::unique_ptr<CVrkPrintFile> WritePrintFile();
    // The parts that are on, written on the open file.
    void WriteParts(CVrkPrintFile& file);

    void DefineFields(CQvDataExchange& dx) override;
    // Files up to data version 616 are read field by field: field 5 came
    // with 520, field 14 with 617 (an absent part stays on).
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;

private:
    int m_parts[kFieldCount] = {};
};

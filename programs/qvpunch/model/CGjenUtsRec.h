// The print contents of a punching document (the one record of list 1011):
// which parts the printout holds, each on until the user turns it off, and
// the writer of the whole printout. Changing them leaves the calculation
// state as it is.
#pragma once

#include "framework/model/CQvRecord.h"

class CQvRecordDocument;
class CVrkPrintFile;

// Field ids, all bool.
enum GjenUtsField : int {
    GU_MATERIAL_INPUT = 0,
    GU_MATERIAL_CALCULATED = 1,
    GU_GEOMETRY_TEXT = 2,
    GU_GEOMETRY_DRAWING = 3,
    GU_REINFORCEMENT = 4,
    GU_FORCES = 5,
    GU_MINIMUM = 6,
    GU_SHEAR_X = 7,
    GU_SHEAR_Z = 8,
    GU_SHEAR_OBLIQUE = 9
};

class CGjenUtsRec : public CQvRecord {
    DECLARE_SERIAL(CGjenUtsRec)
    DECLARE_FIELD_MAP()
public:
    static constexpr int kFieldCount = 10;

    CGjenUtsRec() = default;

    // The printout of the document in a new print file (opened in memory;
    // returned unopened when it cannot be opened): the material, the
    // geometry as text and as a drawing, the forces, the tension
    // reinforcement, and when there are results the minimum and the
    // punching reinforcement, each as the fields ask; last the note that
    // the largest spacings are not checked. The caller owns the file.
    CVrkPrintFile* WritePrintout(CQvRecordDocument& document);

    void DefineFields(CQvDataExchange& dx) override;
    // Files up to data version 610 are read field by field: they lack the
    // result parts 6 to 9, which stay on.
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;

private:
    bool Wants(int fieldId) const { return m_parts[fieldId] != 0; }

    int m_parts[kFieldCount] = {};
};

// The print contents of a geotechnics document (the one record of the run
// record's list 1012): seventeen sections of the printout that the user
// switches on and off. Changing a choice keeps the calculation state.
#pragma once

#include "framework/model/CQvRecord.h"

class CQvRecordDocument;
class CVrkPrintFile;

// Field ids (bool, all on by default).
enum GeotekUtsField : int {
    GU_MATERIAL = 0,
    GU_DERIVED_MATERIAL = 1,
    GU_GEOMETRY_TEXT = 2,
    GU_GEOMETRY_FIGURE = 3,
    GU_REINFORCEMENT = 4,
    GU_LOADS = 5,
    GU_CALCULATED_LOADS = 6, // files from data version 604
    GU_SOIL = 7,
    GU_STABILITY = 8,
    GU_BEARING = 9, // files from 604
    GU_MINIMUM = 10,
    GU_CAPACITY_TABLE = 11,
    GU_CAPACITY_FIGURE = 12, // files from 520
    GU_CRACKS = 13,          // files from 604
    GU_COLUMN = 14,          // files after 610
    GU_PUNCHING_TABLES = 15, // files after 610
    GU_PUNCHING_FIGURE = 16, // files after 610
    GU_FIELD_COUNT = 17
};

class CGeotekUtsRec : public CQvRecord {
    DECLARE_SERIAL(CGeotekUtsRec)
    DECLARE_FIELD_MAP()
public:
    CGeotekUtsRec() = default;

    void DefineFields(CQvDataExchange& dx) override;
    // Files up to data version 610 are read field by field; newer files
    // than the program are refused.
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;

    // A new print file for the document with the chosen sections in their
    // order: material, geometry, reinforcement, loads, soil, the stability
    // and bearing results, minimum reinforcement, capacity, cracks, and
    // always the model's remarks. Result sections whose step is not
    // calculated are left out; the column and punching sections belong to
    // the rectangular footing only. A file that cannot be opened is
    // returned unwritten.
    CVrkPrintFile* WritePrintout(CQvRecordDocument& document);
    // Whether the choice of the field is on.
    bool Wants(int field) const { return field >= 0 && field < GU_FIELD_COUNT && m_choices[field] != 0; }

    // Where the printout tells the section it writes (a status text id);
    // none by default.
    using StatusSink = void (*)(UINT textId);
    static void SetStatusSink(StatusSink sink);

private:
    int m_choices[GU_FIELD_COUNT] = {};
};

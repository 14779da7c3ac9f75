// The plate model object of a punching document: the one record of the
// plate's list 146. Besides the plate edges, the load area and the
// sections of the Z direction and of the oblique failure line (its base),
// it holds the results the program shows: the punching reinforcement per
// section (325 X, 1013 Z, 1014 oblique), the governing capacities per side
// of the load area (1015, 1016, 1017) and the minimum reinforcement at the
// load centre (1018). It sets up every section the punching run makes,
// gathers the results after the run, checks that the covers of the two
// directions agree, and prints and draws the plate geometry.
//
// Its hooks of the plate library, slot by slot: BeginDiagonalChecks
// gathers the results of the X and Z directions, EndDiagonalChecks those
// of the oblique failure line, CheckReinforcement checks the covers,
// InitControlSection sets up a section of the X or Z direction and
// PrepareControlSection one of the oblique failure line.
#pragma once

#include "concrete/plates/CBStatikkPlate.h"

class CBPlateTverr;
class CQvDrawing;
class CQvLastflateRec;
class CVrkPrintFile;

class CStatGjenPlate : public CBStatikkPlate {
    DECLARE_SERIAL(CStatGjenPlate)
public:
    CStatGjenPlate() = default;

    // The first record of list 320, null without one.
    CQvLastflateRec* GetLoadArea() const;
    // Lists 325, 1013, 1014 for the kinds 0, 3, 4; none for another kind.
    CQvRecordList* GetShearReinforcement(int kind) const;
    // Lists 1015, 1016, 1017 for the kinds 0, 3, 4; none for another kind.
    CQvRecordList* GetShearCapacities(int kind) const;
    CQvRecordList* GetMinimumReinforcement() const { return m_minimum; }

    // The results of the X and Z directions: per section outside the load
    // area a record of 325 or 1013 (a section at a face of the load area
    // counts for its side only), per side a record of 1015 or 1016, and
    // from the base sections the minimum reinforcement "X, UK", "X, OK",
    // "Z, UK", "Z, OK".
    void CollectResults();
    // The results of the oblique failure line: a record of 1014 per
    // section of list 324 and one side record in 1017.
    void CollectObliqueResults();
    // 0 when the covers of the X and Z bars agree, 20055 when they
    // conflict, 20009 when a direction has no tension bar group.
    int CheckCovers();
    // A new section of the X or Z direction: the base section at 0 with the
    // run's section geometry, any other a copy of its list's base section
    // at the position.
    void InitSection(CBPlateTverr* section, double position);
    // A new section of the oblique failure line at the angle (radians): the
    // first takes the base section of the direction with the smaller bar
    // area and the bars the angle adds to it; the others copy the first.
    // The answer of the section's copy of its bars, or 20006 when the bars
    // do not fit.
    int InitObliqueSection(CBPlateTverr* section, double position, double angle);

    // The printed tables: the geometry of the load area and the plate, the
    // punching reinforcement of the kinds wanted, the minimum
    // reinforcement.
    void PrintGeometry(CVrkPrintFile& file);
    void PrintShearReinforcement(CVrkPrintFile& file, bool x, bool z, bool oblique);
    void PrintMinimumReinforcement(CVrkPrintFile& file);
    // The figure of the geometry (through the program's figure) with, when
    // results are wanted and there are some, the critical failure line and
    // the shear along it: the straight failure lines for line 0, the
    // oblique one for 1, both for any other (the printout's -1).
    void DrawGeometry(CQvDrawing& drawing, bool results, int line);

    // The library's hooks.
    void BeginDiagonalChecks() override { CollectResults(); }
    void EndDiagonalChecks() override { CollectObliqueResults(); }
    int CheckReinforcement() override { return CheckCovers(); }
    void InitControlSection(CBPlateTverr* section, double position) override { InitSection(section, position); }
    int PrepareControlSection(CBPlateTverr* section, double position, double angle) override
    {
        return InitObliqueSection(section, position, angle);
    }

    // Record hooks.
    // A new object (not one being read or brought back by undo) gets its
    // load area and the base sections of both directions where they are
    // missing.
    void ResetState(bool loading) override;
    // Files up to data version 603 are asked list by list: they lack the
    // lists 1015 to 1018.
    int GetFileFormatFlags(int& flags) override;
    bool IsMemberInFile(CObject* member) const override;
    // The base lists, then 325, 1013, 1014, 1015, 1016, 1017 and 1018.
    void Initialize() override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;

private:
    // One direction's results: its sections, the face of the load area, the
    // lists of sections and sides and the texts of its minimum rows.
    void CollectDirection(const CQvRecordList* sections, double face, CQvRecordList* perSection,
                          CQvRecordList* sides, int direction);
    // A new record at the end of the list; null when none was made.
    static CQvRecord* Append(CQvRecordList* list);

    CQvRecordList* m_shearX = nullptr;       // 325
    CQvRecordList* m_shearZ = nullptr;       // 1013
    CQvRecordList* m_shearOblique = nullptr; // 1014
    CQvRecordList* m_sidesX = nullptr;       // 1015
    CQvRecordList* m_sidesZ = nullptr;       // 1016
    CQvRecordList* m_sidesOblique = nullptr; // 1017
    CQvRecordList* m_minimum = nullptr;      // 1018
};

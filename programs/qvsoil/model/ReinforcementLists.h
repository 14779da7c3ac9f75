// The reinforcement lists of walls and footings: the tension-bar groups of
// the wall, base slab and strip (CLArmSGeoListe), of the rectangular
// footing (CLArmFGeoListe) and the column splice bars (CSArmSGeoListe),
// each knowing whether it is a bottom (or back-face) list; and the list of
// the general reinforcement data of the material (CGeoGenArmListe).
//
// Before the checks a tension-bar list lays its groups onto the statics
// members of its part, replacing their bars of its face; the splice bars
// go into the column's section. Each list prints its table and goes to the
// clipboard with the other list of its pair, under the pair's format; a
// paste reads both back as one undoable action, and a payload it cannot
// read changes nothing.
#pragma once

#include "framework/model/CQvRecordList.h"

#include <memory>

class CQvSpreadInfo;
class CQvTverrElem;
class CStavQvElem;
class CVrkPrintFile;

class CLArmSGeoListe : public CQvRecordList {
    DECLARE_SERIAL(CLArmSGeoListe)
public:
    CLArmSGeoListe() = default;

    // 1 for the bottom or back-face list, 0 for the top or front-face list;
    // the owning problem sets 0 on its top lists.
    int GetFaceFlag() const { return m_faceFlag; }
    void SetFaceFlag(int flag) { m_faceFlag = flag; }
    // The record-type id under which the problem holds the list; 0 outside
    // a problem.
    int GetListType() const;

    // The member's bars of the list's face go (with sections also the bar
    // groups of that face in its sections), then every group is laid onto
    // the member that covers [start, end] of the part; 0 as soon as a group
    // fails (the rest are not laid), else 1.
    int TransferToMember(bool withSections, CStavQvElem* member, float start, float end);
    void ClearMemberBars(bool withSections, CStavQvElem* member);

    // The table of the groups under the list's title (the title given for
    // a list without one of its own).
    virtual bool Print(CVrkPrintFile& file, UINT titleId);

    // The pair of lists the list belongs to (1047 and 1048, 1049 and 1050,
    // 1041 and 1042, 1043 and 1044) under its format; from either list.
    COleDataSource* CopyToClipboard() override;
    void PasteFromClipboard(COleDataObject* data) override;
    bool CanCopy() override { return true; }
    bool CanPaste() override { return false; }

protected:
    // The layout of the list of the type.
    virtual std::unique_ptr<CQvSpreadInfo> CreateLayout(int listType) const;
    // The first list of the pair, and the pair's format (null for none).
    int FirstOfPair() const;
    const char* PairFormat() const;

private:
    int m_faceFlag = 1; // not stored
};

class CLArmFGeoListe : public CLArmSGeoListe {
    DECLARE_SERIAL(CLArmFGeoListe)
public:
    CLArmFGeoListe() = default;

    // As the wall's, with the spacing of a group referred to the section
    // width.
    int TransferToMember(bool withSections, CStavQvElem* member, float start, float end, float sectionWidth);
    // The table with the lateral extent.
    bool Print(CVrkPrintFile& file, UINT titleId) override;

protected:
    std::unique_ptr<CQvSpreadInfo> CreateLayout(int listType) const override;
};

class CSArmSGeoListe : public CQvRecordList {
    DECLARE_SERIAL(CSArmSGeoListe)
public:
    CSArmSGeoListe() = default;

    // The splice bars into the column section: a circular column's list 256,
    // else its lists 254 and 255, each emptied and given one bar group per
    // record; 1 when every copy succeeded.
    int CopyToSection(bool circular, CQvTverrElem* section);
    // The list again from the section's groups (256, or 254).
    void ReadFromSection(bool circular, CQvTverrElem* section);
    // The table of the bars of the kind (1: "Søylearmering på venstre og
    // høyre side", 3: "... på øvre og nedre side", other: the circular
    // column's), with its title when asked for.
    bool Print(CVrkPrintFile& file, int kind, bool withTitle);

    // Both lists of the column bars ("VRKS Geotek SøyleArmering").
    COleDataSource* CopyToClipboard() override;
    void PasteFromClipboard(COleDataObject* data) override;
    bool CanCopy() override { return true; }
    bool CanPaste() override { return false; }
};

class CGeoGenArmListe : public CQvRecordList {
    DECLARE_SERIAL(CGeoGenArmListe)
public:
    CGeoGenArmListe() = default;

    // The general data of the model through its layout, under the model's
    // format.
    COleDataSource* CopyToClipboard() override;
    void PasteFromClipboard(COleDataObject* data) override;
    bool CanCopy() override { return true; }
    bool CanPaste() override { return true; }
};

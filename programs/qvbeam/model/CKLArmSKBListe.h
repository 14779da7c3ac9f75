// A list of longitudinal bar groups of the beam (the root record's lists
// 1324 bottom, 1325 top and 1327 flange distribution bars). Its face and
// flange marks are not stored: the root record sets them when it makes its
// lists. It puts its groups into the spans and sections, finds the layer
// of a group, prints its table and copies itself through the clipboard.
#pragma once

#include "framework/model/CQvRecordList.h"
#include "framework/model/QvClipboardHelpers.h"

class CArchive;
class CBoyeListeKonvRec;
class CKLArmSKBRec;
class CVrkPrintFile;
enum class BeamFormat;

class CKLArmSKBListe : public CQvRecordList {
    DECLARE_SERIAL(CKLArmSKBListe)
public:
    CKLArmSKBListe() = default;

    // 1 bottom face (the default), 0 top face.
    int IsBottom() const { return m_face; }
    void SetBottom(int bottom) { m_face = bottom; }
    int IsFlangeDistribution() const { return m_flange; }
    void SetFlangeDistribution(int flange) { m_flange = flange; }

    // One more than the highest layer of the other groups whose range
    // overlaps the group's; 0 when none does.
    int AssignLayer(const CKLArmSKBRec* group) const;
    // Sorts the groups by X1, ascending; true.
    bool SortByStart();
    // The groups into the bar lists of the spans they reach (302, 303 or
    // 304) and, with place set, from there into the sections; true when
    // every group was placed.
    bool DistributeToSpans(bool place);
    // The table of the groups: its title by face, n for beams and cc for
    // slabs.
    void PrintTable(int bottom, int modelKind, CVrkPrintFile& file);

    // The bending-schedule entries of every group in list order, also after
    // a failure; true when every group wrote its entry.
    bool WriteBendingSchedule(CArchive& ar, const CBoyeListeKonvRec& options, int steelCode, int& mark) const;
    // The hairpin bars of all groups at the position (CountHairpinBars).
    int CountHairpins(float position, float limit, float stripWidth, bool atStart) const;

    // The clipboard format of the list in the model's kind.
    BeamFormat GetClipboardFormat() const;
    COleDataSource* CopyToClipboard() override;
    bool CanCopy() override { return true; }
    // The groups in the data replace the list's; a payload that cannot be
    // read changes nothing.
    QvPasteResult Paste(const COleDataObject& data);
    void PasteFromClipboard(COleDataObject* data) override;
    bool CanPaste() override { return true; }
    // Offered in beam and slab models only.
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;
    // Complete (non-zero) unless the bottom or top list is empty.
    int GetCalcStateVirtual() const override;
    // An inserted or removed group marks the reinforcement as changed.
    void OnRelatedChanged(CQvUndoItem* item, int kind) override;

private:
    int m_face = 1;   // not stored
    int m_flange = 0; // not stored
};

// The section geometry of a column (kind 8), the base of the rectangular
// and the circular column. It owns the minimum reinforcement of the column
// geometry (list 295), which files before data version 613 do not hold.
#pragma once

#include "concrete/members/CBetTGQvRec.h"

class CMinArmSoyleRec;

class CBSoyTGQvRec : public CBetTGQvRec {
    DECLARE_SERIAL(CBSoyTGQvRec)
public:
    CBSoyTGQvRec() { m_nKindCode = 8; }

    CQvRecordList* GetColumnMinimumList() const { return m_columnMinimum; }
    CMinArmSoyleRec* GetColumnMinimum() const;

    // The first record of list 295 computes the minimum with the model's
    // first material; 0 without either.
    int ComputeMinimumReinforcement(int mode) override;
    CQvRecord* GetMinimumRecord() override;

    void Initialize() override;
    void ResetState(bool loading) override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    // Files up to data version 612 hold no list 295; a newer file than the
    // program is refused.
    int GetFileFormatFlags(int& flags) override;
    bool IsMemberInFile(CObject* member) const override;

protected:
    // The minimum record of the shape.
    virtual CMinArmSoyleRec* CreateColumnMinimum();
    // The frame of a figure of the given extent, with a margin of a tenth
    // of the larger dimension on every side (three tenths below with
    // dimensions; without them two and a half tenths on the side of the bar
    // labels: to the right, else above).
    static void BeginColumnFrame(CQvDrawing& drawing, double width, double height, bool dimensions,
                                 bool labelsRight);
    // The outline pen (colour 6) and the dimension pen and text (colour 2).
    static void PushOutlinePen(CQvDrawing& drawing);
    static void PushDimensionPen(CQvDrawing& drawing);
    static void PopDimensionPen(CQvDrawing& drawing);

    CQvRecordList* m_columnMinimum = nullptr; // 295
};

// The section forces and displacements of one station of the beam, read
// only: the greatest and smallest moment and shear and the greatest and
// smallest displacement, of the extremes of the ultimate or the
// serviceability combinations or of one combination, with the span number
// and the station's distance from the span's start.
#pragma once

#include "framework/model/CQvSpreadInfo.h"
#include "statics/ui/CBjelkeDialog.h"

class CMinMaxDialog : public CBjelkeDialog {
    DECLARE_DYNAMIC(CMinMaxDialog)
public:
    // The kinds: the extremes of the ultimate and of the serviceability
    // combinations; any other value is one combination.
    static constexpr int kUltimate = 0;
    static constexpr int kServiceability = 1;
    static constexpr int kCombination = 255;

    CMinMaxDialog(CQvRecord* station, int spanIndex, int kind, CQvRecord* combination, UINT templateId,
                  CWnd* parent);
    ~CMinMaxDialog() override;

    CQvSpreadInfo& GetForceLayout() { return m_forces; }
    CQvSpreadInfo& GetDisplacementLayout() { return m_displacements; }

protected:
    void InitDialogData() override;
    // The record of the station's list of the type at the row; null
    // without it.
    CQvRecord* ResultAt(int listType, int row) const;

    CQvRecord* m_pStation;
    int m_nSpanIndex;
    int m_nKind;
    CQvRecord* m_pCombination;
    float m_distance;
    CQvSpreadInfo m_forces;
    CQvSpreadInfo m_displacements;
};

// "Snittkrefter".
class CStaMinMaxDialog : public CMinMaxDialog {
    DECLARE_DYNAMIC(CStaMinMaxDialog)
public:
    CStaMinMaxDialog(CQvRecord* station, int spanIndex, int kind, CQvRecord* combination, CWnd* parent = nullptr);
};

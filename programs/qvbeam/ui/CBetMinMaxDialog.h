// The values at a section of the capacity summary's diagrams ("Snittkrefter
// og utnyttelse"): the section forces and displacements of the statics,
// then the section's utilisations from its summary record (the largest and
// smallest moment's, the shear and the crack utilisation), empty for a
// section without summary.
#pragma once

#include "framework/model/CQvSpreadInfo.h"
#include "statics/ui/CMinMaxDialog.h"

constexpr UINT IDD_QB_SECTION_VALUES = 327;
// The utilisation fields.
constexpr int IDC_QB_USE_MAX_MOMENT = 3588;
constexpr int IDC_QB_USE_MIN_MOMENT = 3604;
constexpr int IDC_QB_USE_SHEAR = 3620;
constexpr int IDC_QB_USE_CRACK = 3628;

class CBetMinMaxDialog : public CMinMaxDialog {
    DECLARE_DYNAMIC(CBetMinMaxDialog)
public:
    // The section, the index of its span and the envelope (kUltimate or
    // kServiceability).
    CBetMinMaxDialog(CQvRecord* section, int spanIndex, int envelope, CWnd* parent);
    ~CBetMinMaxDialog() override;

    // The summary record shown; null for a section without one.
    CQvRecord* GetSummary() const;

protected:
    void InitDialogData() override;

private:
    CQvSpreadInfo m_utilisation;
};

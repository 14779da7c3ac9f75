// The values at a section of the capacity summary's diagrams ("Snittkrefter
// og utnyttelse"): the section's utilisations from its summary record (the
// largest and smallest moment's, the shear and the crack utilisation),
// empty for a section without summary. The fields of the section forces
// and displacements stand above them.
#pragma once

#include "framework/model/CQvSpreadInfo.h"
#include "statics/ui/CBjelkeDialog.h"

class CQvTverrElem;

constexpr UINT IDD_QB_SECTION_VALUES = 327;
// The utilisation fields.
constexpr int IDC_QB_USE_MAX_MOMENT = 3588;
constexpr int IDC_QB_USE_MIN_MOMENT = 3604;
constexpr int IDC_QB_USE_SHEAR = 3620;
constexpr int IDC_QB_USE_CRACK = 3628;

class CBetMinMaxDialog : public CBjelkeDialog {
    DECLARE_DYNAMIC(CBetMinMaxDialog)
public:
    // The section, the position of its span along the beam and the
    // envelope of the section forces (1 serviceability, else ultimate).
    CBetMinMaxDialog(CQvTverrElem* section, float spanStart, int envelope, CWnd* parent);
    ~CBetMinMaxDialog() override;

    // The summary record shown; null for a section without one.
    CQvRecord* GetSummary() const;
    int GetEnvelope() const { return m_envelope; }

protected:
    void InitDialogData() override;

private:
    CQvTverrElem* m_section;
    float m_spanStart;
    int m_envelope;
    CQvSpreadInfo m_utilisation;
};

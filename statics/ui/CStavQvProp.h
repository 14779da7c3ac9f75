// "Felt egenskaper": a span's length, its distance to the axis and its
// section (chosen by name among the section geometries; no name leaves the
// span without a section).
#pragma once

#include "statics/model/CGenGeomInfo.h"
#include "statics/ui/CBjelkePropertyPage.h"

class CTGeomQvRec;

class CStavQvProp : public CBjelkePropertyPage {
    DECLARE_DYNAMIC(CStavQvProp)
public:
    CStavQvProp(CQvRecord* span, BOOL multiEdit, CWnd* parent = nullptr);

    // The section of the span as it stands (pointer field 0 of its first
    // segment); null without one.
    static CQvRecord* SectionOf(CQvRecord* span);
    // The span takes the section as a table takes it (its kind and one
    // segment), or loses it for none.
    static void ApplySection(CQvRecord* span, CQvRecord* geometry);
    // The section chosen when OK was pressed.
    CQvRecord* GetChosenSection() const { return m_pChosen; }

protected:
    void InitDialogData() override;
    void OnOK() override;

    CGenGeomInfo m_geometryLayout; // made and freed here, not bound
    CQvRecord* m_pChosen = nullptr; // not owned
};

// "Opplegg egenskaper": a support's type, the columns under and over it
// (by name among the column geometries), its width and its deviation from
// the support's centre. Opened for several supports only the type may be
// changed; the beam figure gives it to the others.
#pragma once

#include "statics/ui/CBjelkePropertyPage.h"

class CKnuteOpplKBProp : public CBjelkePropertyPage {
    DECLARE_DYNAMIC(CKnuteOpplKBProp)
public:
    CKnuteOpplKBProp(CQvRecord* support, BOOL multiEdit, CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void InitDialogData() override;
    void OnOK() override;
    // The controls the chosen type has, at the support's place, are
    // enabled.
    void ApplyEnabling();
    int SelectedType() const;
    // Fills the combo box with the column names, selecting the column of
    // the field.
    void FillColumns(int id, int fieldId);
    // The column whose name the combo box shows; null for none.
    CQvRecord* ChosenColumn(int id) const;
    void OnTypeChanged();

    DECLARE_MESSAGE_MAP()
};

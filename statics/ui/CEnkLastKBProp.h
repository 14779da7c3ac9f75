// "Last egenskaper": the type, span, distance, intensities and extent of a
// load. Opened for several loads only the intensities (and a trapezoid's
// extent) may be changed; the load figure copies them to the others.
#pragma once

#include "statics/ui/CBjelkePropertyPage.h"

class CEnkLastKBProp : public CBjelkePropertyPage {
    DECLARE_DYNAMIC(CEnkLastKBProp)
public:
    CEnkLastKBProp(CQvRecord* load, BOOL multiEdit, CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void InitDialogData() override;
    // The span number is clamped into the spans and stored, the values a
    // type does not have are set to 0, then the controls store.
    void OnOK() override;
    // The controls the chosen type has are enabled.
    void ApplyEnabling();
    int SelectedType() const;
    int CountSpans() const;
    void OnTypeChanged();
    // The status line names the intensity by the chosen type.
    LRESULT OnControlFocus(WPARAM wParam, LPARAM lParam);
    // A new type put a record of its kind in the load's place: the page
    // goes on with it.
    LRESULT OnReplaceSource(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};

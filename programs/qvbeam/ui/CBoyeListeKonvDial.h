// "Data for bøyeliste" (dialog 342): the shapes of stirrups, main bars and
// hairpins as radio buttons with their pictures, the hairpin limit
// "Grense S/N", the steel grades (a list of four, or any grade typed) and,
// for a slab, the strip width the bars are counted for. The options are
// stored on OK only. "Hent standard" shows the defaults of new documents in
// the controls; "Sett standard" makes the controls' values those defaults,
// kept in the user's settings.
#pragma once

#include "platform/gdi/CBitmap.h"
#include "programs/qvbeam/ui/CBoyeListeKonvInfo.h"
#include "statics/ui/CBjelkeDialog.h"

#include <memory>
#include <vector>

class CBoyeListeKonvDial : public CBjelkeDialog {
    DECLARE_DYNAMIC(CBoyeListeKonvDial)
public:
    explicit CBoyeListeKonvDial(CVrkDocument* document, CWnd* parent = nullptr);
    ~CBoyeListeKonvDial() override;

    // Shows "Arm.bredde" (a slab model); set before the dialog runs.
    void SetShowSlabWidth(bool show) { m_bShowSlabWidth = show; }
    bool GetShowSlabWidth() const { return m_bShowSlabWidth; }

    BOOL OnInitDialog() override;
    // "Hent standard": each control shows its field's default.
    void LoadStandard();
    // "Sett standard": each control's value becomes its field's default,
    // saved with the field's limits in the user's settings. A value the
    // control cannot read leaves that default as it was.
    void SaveStandard();

protected:
    void InitDialogData() override;
    // The picture of each shape on its radio button.
    void ShowShapePictures();
    // The four grades in each grade list.
    void FillGradeLists();
    void ShowOnlyUsedControls();

    CBoyeListeKonvInfo m_layout;
    bool m_bShowSlabWidth = false;
    std::vector<std::unique_ptr<CBitmap>> m_pictures;

    DECLARE_MESSAGE_MAP()
};

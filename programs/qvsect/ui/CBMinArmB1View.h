// The forms of the calculated minimum reinforcement of the section program,
// one per element kind: areas, diameters, numbers and spacings of the
// faces, the stirrups and (T-beam) the flange, read only.
#pragma once

#include "framework/ui/CVrkAlfaFormView.h"
#include "programs/qvsect/model/SectMinimumRecords.h"

#include <utility>
#include <vector>

class CBMinArmB1View : public CVrkAlfaFormView {
    DECLARE_DYNAMIC(CBMinArmB1View)
public:
    // The controls with the layout columns they show.
    CBMinArmB1View(UINT templateId, UINT helpId, std::vector<std::pair<int, int>> bindings);
    void UpdateForm() override;
    CQvSpreadInfo* GetSpreadInfo() override { return &Layout(); }
    // The layout of the element kind's minimum record that the view owns.
    virtual CSectMinimumInfo& Layout() = 0;

protected:
    std::vector<std::pair<int, int>> m_bindings;
};

#define QS_DECLARE_MINIMUM_VIEW(name, layout)                                                                      \
    class name : public CBMinArmB1View {                                                                           \
        DECLARE_DYNCREATE(name)                                                                                    \
    public:                                                                                                        \
        name();                                                                                                    \
        CSectMinimumInfo& Layout() override { return m_layout; }                                                   \
                                                                                                                   \
    private:                                                                                                       \
        layout m_layout;                                                                                           \
    };

QS_DECLARE_MINIMUM_VIEW(CBTMinArmDekkB1View, CBTMinArmDekkeB1Info)
QS_DECLARE_MINIMUM_VIEW(CBTMinArmTBjeB1View, CBTMinArmT_BjeB1Info)
QS_DECLARE_MINIMUM_VIEW(CBTMinArmRSoyB1View, CBTMinArmR_SoyB1Info)
QS_DECLARE_MINIMUM_VIEW(CBTMinArmSSoyB1View, CBTMinArmS_SoyB1Info)
QS_DECLARE_MINIMUM_VIEW(CBTMinArmDVeggB1View, CBTMinArmDVeggB1Info)
QS_DECLARE_MINIMUM_VIEW(CBTMinArmEVeggB1View, CBTMinArmEVeggB1Info)

#undef QS_DECLARE_MINIMUM_VIEW

// The rectangular and the arbitrary beam's: the schematic of the kind.
class CBTMinArmBjeB1View : public CBMinArmB1View {
    DECLARE_DYNCREATE(CBTMinArmBjeB1View)
public:
    CBTMinArmBjeB1View();
    void OnInitialUpdate() override;
    CSectMinimumInfo& Layout() override { return m_layout; }

private:
    CBTMinArmBjelkeB1Info m_layout;
};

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
    CQvSpreadInfo* GetSpreadInfo() override { return &m_layout; }

protected:
    CSectMinimumInfo m_layout;
    std::vector<std::pair<int, int>> m_bindings;
};

#define QS_DECLARE_MINIMUM_VIEW(name)                                                                              \
    class name : public CBMinArmB1View {                                                                           \
        DECLARE_DYNCREATE(name)                                                                                    \
    public:                                                                                                        \
        name();                                                                                                    \
    };

QS_DECLARE_MINIMUM_VIEW(CBTMinArmDekkB1View)
QS_DECLARE_MINIMUM_VIEW(CBTMinArmTBjeB1View)
QS_DECLARE_MINIMUM_VIEW(CBTMinArmRSoyB1View)
QS_DECLARE_MINIMUM_VIEW(CBTMinArmSSoyB1View)
QS_DECLARE_MINIMUM_VIEW(CBTMinArmDVeggB1View)
QS_DECLARE_MINIMUM_VIEW(CBTMinArmEVeggB1View)

#undef QS_DECLARE_MINIMUM_VIEW

// The rectangular and the arbitrary beam's: the schematic of the kind.
class CBTMinArmBjeB1View : public CBMinArmB1View {
    DECLARE_DYNCREATE(CBTMinArmBjeB1View)
public:
    CBTMinArmBjeB1View();
    void OnInitialUpdate() override;
};

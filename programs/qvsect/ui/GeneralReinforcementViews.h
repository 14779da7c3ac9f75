// The forms of the general reinforcement data of the section program: the
// diameters and covers the calculation chooses bars with, of the faces the
// element kind has (and of the stirrups and the T-beam's flange).
#pragma once

#include "programs/qvsect/ui/CBArmB1View.h"
#include "programs/qvsect/model/GeneralReinforcementLayouts.h"

#include <utility>
#include <vector>

class CGenArmB1View : public CBArmB1View {
    DECLARE_DYNAMIC(CGenArmB1View)
public:
    // The controls with their layout columns; the combo boxes of the
    // diameters get the diameter list.
    CGenArmB1View(UINT templateId, UINT helpId, std::vector<std::pair<int, int>> bindings,
                  std::vector<int> diameterLists);
    void UpdateForm() override;

protected:
    virtual CKGenArmB1Info& Layout() { return m_layout; }

    CKGenArmB1Info m_layout;
    std::vector<std::pair<int, int>> m_bindings;
    std::vector<int> m_diameterLists;
};

#define QS_DECLARE_DATA_VIEW(name)                                                                                 \
    class name : public CGenArmB1View {                                                                            \
        DECLARE_DYNCREATE(name)                                                                                    \
    public:                                                                                                        \
        name();                                                                                                    \
    };

QS_DECLARE_DATA_VIEW(CDekkGenArmView)
QS_DECLARE_DATA_VIEW(CBjelkGenArmView)
QS_DECLARE_DATA_VIEW(CRSoylGenArmView)
QS_DECLARE_DATA_VIEW(CSSoylGenArmView)
QS_DECLARE_DATA_VIEW(CDVeggGenArmView)
QS_DECLARE_DATA_VIEW(CEVeggGenArmView)

#undef QS_DECLARE_DATA_VIEW

// The T-beam's: the flange bars' diameter and cover can be given only when
// the flange is to have bars of its own ("Flensarmering?").
class CBjelkGenArmTBjeView : public CGenArmB1View {
    DECLARE_DYNCREATE(CBjelkGenArmTBjeView)
public:
    CBjelkGenArmTBjeView();
    void UpdateForm() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    // Enables the flange controls by the layout's answer.
    void EnableFlangeControls();

protected:
    CKGenArmB1Info& Layout() override { return m_tBeamLayout; }

    CKGenArmTBjeB1Info m_tBeamLayout;
};

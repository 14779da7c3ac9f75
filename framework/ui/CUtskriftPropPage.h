// The base of the pages of the page setup: option boxes that set bits of
// the layout's flag word, and texts that are enabled while their box is
// checked; each page lists its boxes and texts.
#pragma once

#include "framework/ui/CQvPropertyPage.h"
#include "platform/base/CString.h"

#include <vector>

class CQvSideOppsettInfo;

class CUtskriftPropPage : public CQvPropertyPage {
    DECLARE_DYNAMIC(CUtskriftPropPage)
public:
    struct FlagBox {
        int id;
        LONG bit;
    };
    struct TextField {
        int id;
        CString CQvSideOppsettInfo::*value;
        int enablingBox; // 0: always enabled
    };

    CUtskriftPropPage(UINT templateId, std::vector<FlagBox> boxes, std::vector<TextField> texts);

    CQvSideOppsettInfo& Settings() const;

    void LoadPage() override;
    void StorePage() override;
    void UpdateControlStates() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool IsBoxChecked(int id) const { return IsDlgButtonChecked(id) != 0; }

    std::vector<FlagBox> m_boxes;
    std::vector<TextField> m_texts;
    std::vector<int> m_checked;        // per box
    std::vector<CString> m_textValues; // per text
};

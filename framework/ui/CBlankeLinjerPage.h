// "Blanke linjer": the seven kinds of report element with the number of
// blank lines before (or after) each; the count of the selected kind is
// edited in the edit beside the list.
#pragma once

#include "framework/ui/CUtskriftPropPage.h"

class CBlankeLinjerPage : public CUtskriftPropPage {
    DECLARE_DYNAMIC(CBlankeLinjerPage)
public:
    CBlankeLinjerPage();

    BOOL OnSetActive() override;
    void LoadPage() override;
    void StorePage() override;
    void PrepareControls() override;

    int GetSelectedKind() const;
    const std::vector<WORD>& GetBlanks() const { return m_blanks; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSelectionChanged();
    void OnListDoubleClick();
    void OnCountLeft();
    // The edit's count into the kind shown, when the edit was changed and
    // holds a valid count.
    void TakeCount();

    std::vector<WORD> m_blanks;
    int m_shownKind = 0;
    int m_count = 0;
    bool m_filled = false;

    DECLARE_MESSAGE_MAP()
};

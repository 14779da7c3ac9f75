// The graphic pane of a reinforcement section: the cross-section at the
// first section of the document with its bars, drawn again at every change
// of the section and when the sections' reinforcement is updated.
#pragma once

#include "framework/ui/CQvOutputView.h"

// The document's hint that the sections' reinforcement was updated.
constexpr LPARAM QB_HINT_SECTIONS_REINFORCED = 32872;

class CArmSnittGraphView : public CQvOutputView {
    DECLARE_DYNCREATE(CArmSnittGraphView)
public:
    CArmSnittGraphView() = default;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;
    CQvRecord* GetShownSection() const { return m_section; }

private:
    CQvRecord* m_section = nullptr;
};

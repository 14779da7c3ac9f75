// The material form of the beam program: the input of its base, the derived
// values, the crack data (editable in a severe environment only) and a grid
// of the long-term values of each section geometry; it shows the controls
// of the edition of the standard chosen, with "LB:" for light-weight
// concrete.
#pragma once

#include "programs/qvbeam/model/CBSniMatKBInfo.h"
#include "programs/qvbeam/ui/CBetMatBasView.h"

class CSpreadControl;

class CBetMat2View : public CBetMatBasView {
    DECLARE_DYNCREATE(CBetMat2View)
public:
    CBetMat2View();

    CBSniMatKBInfo& GetSectionLayout() { return m_sections; }
    CSpreadControl* GetSectionGrid() const;

    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

protected:
    void BindControls() override;
    void SetUpGrid(CSpreadControl& grid);

    CBSniMatKBInfo m_sections;
};

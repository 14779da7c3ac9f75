// The geometry of the rectangular footing, the retaining wall and the
// strip footing in forms, each with its model's geometry sketch. The footing's form shows
// the column's width and thickness for a rectangular column and its
// diameter for a circular one.
#pragma once

#include "framework/ui/CVrkAlfaFormView.h"
#include "programs/qvsoil/model/CGFundProblemInfo.h"
#include "programs/qvsoil/model/CGStotteProblemInfo.h"

class CGFundamentProblemView : public CVrkAlfaFormView {
    DECLARE_DYNCREATE(CGFundamentProblemView)
public:
    CGFundamentProblemView();

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    CQvSpreadInfo* GetSpreadInfo() override { return &m_layout; }
    CGFundProblemInfo& GetLayout() { return m_layout; }

    // Shows the sizes of the column's kind and hides the others: b and l
    // for kind 0, d for kind 1, none for another.
    void ShowColumnSizes();

protected:
    CGFundProblemInfo m_layout;
};

class CGStotteProblemView : public CVrkAlfaFormView {
    DECLARE_DYNCREATE(CGStotteProblemView)
public:
    CGStotteProblemView();

    void OnInitialUpdate() override;
    CQvSpreadInfo* GetSpreadInfo() override { return &m_layout; }
    CGStotteProblemInfo& GetLayout() { return m_layout; }

protected:
    CGStotteProblemInfo m_layout;
};

// The strip footing's form: B, bx, b, D, t and Dw. The wall's kind (the
// layout's column 2) is neither shown nor printed.
class CGStripeProblemView : public CVrkAlfaFormView {
    DECLARE_DYNCREATE(CGStripeProblemView)
public:
    CGStripeProblemView();

    void OnInitialUpdate() override;
    CQvSpreadInfo* GetSpreadInfo() override { return &m_layout; }
    CGStripeProblemInfo& GetLayout() { return m_layout; }

protected:
    void BindControls();

    CGStripeProblemInfo m_layout;
};

// The minimum reinforcement of the spans, one row per span: of a beam's
// bars (form 312), of a slab (314) and of a beam's stirrups (315). Every
// cell is read only.
#pragma once

#include "programs/qvbeam/ui/CBeamSpanTableView.h"

class CMinArBjeKBView : public CBeamSpanTableView {
    DECLARE_DYNCREATE(CMinArBjeKBView)
public:
    CMinArBjeKBView();
};

class CMinArDekKBView : public CBeamSpanTableView {
    DECLARE_DYNCREATE(CMinArDekKBView)
public:
    CMinArDekKBView();
};

class CMinArBoyKBView : public CBeamSpanTableView {
    DECLARE_DYNCREATE(CMinArBoyKBView)
public:
    CMinArBoyKBView();
};

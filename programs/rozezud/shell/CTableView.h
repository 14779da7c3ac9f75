// The table pane of a document window (the lower row). For now it keeps the
// table mode that the frame's Tabell commands set and shows the workspace
// background: the report tables, their pages and their printing come with
// them.
#pragma once

#include "platform/window/CView.h"

// The table modes.
constexpr int TABLE_GEOMETRY = 1;
constexpr int TABLE_MATERIAL = 2;
constexpr int TABLE_LOADS = 3;
constexpr int TABLE_REINFORCEMENT = 4;
constexpr int TABLE_CONCRETE = 5;
constexpr int TABLE_REPORT = 6;

class CTableView : public CView {
    DECLARE_DYNCREATE(CTableView)
public:
    CTableView() = default;

    int m_nTableMode = TABLE_REPORT;

    void OnDraw(CDC* pDC) override;
};

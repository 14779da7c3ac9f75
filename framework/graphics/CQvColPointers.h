// A region of the printed page: its text column and the two further
// columns the printer makes of it, a copy for a keep-together trial and a
// column of the same geometry for the page header and footer bands.
#pragma once

#include "framework/graphics/CQvTextColInfo.h"

#include <memory>

class CQvColPointers : public CObject {
    DECLARE_DYNAMIC(CQvColPointers)
public:
    CQvColPointers(int left, int width);
    ~CQvColPointers() override;

    // The column of a variant: 0 the body, 1 the trial copy, 2 the band
    // column; the trial copy and the band column are made on first use.
    CQvTextColInfo* Column(int variant);
    // Keeps a copy of the body column (with its state) as the trial copy.
    void SaveColumn();
    void DropVariant(int variant);
    bool HasVariant(int variant) const { return variant >= 0 && variant <= 2 && m_columns[variant] != nullptr; }

private:
    std::unique_ptr<CQvTextColInfo> m_columns[3];
};

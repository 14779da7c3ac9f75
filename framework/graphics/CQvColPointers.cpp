/*
 * Holds one body column for its whole life and derives the two variants from it, each replaceable
 * without touching the body.
 */
#include "framework/graphics/CQvColPointers.h"

IMPLEMENT_DYNAMIC(CQvColPointers, CObject)

CQvColPointers::CQvColPointers(int left, int width)
{
    m_columns[0] = std::make_unique<CQvTextColInfo>(left, width);
}

CQvColPointers::~CQvColPointers() = default;

CQvTextColInfo* CQvColPointers::Column(int variant)
{
    // An unknown variant falls back to the body, which DropVariant never removes.
    if (variant < 0 || variant > 2)
        variant = 0;
    if (!m_columns[variant]) {
        if (variant == 1)
            m_columns[1] = std::make_unique<CQvTextColInfo>(*m_columns[0]);
        else
            m_columns[variant] = std::make_unique<CQvTextColInfo>(*m_columns[0], false);
    }
    return m_columns[variant].get();
}

void CQvColPointers::SaveColumn()
{
    // Replaces an earlier trial copy, so pointers to that one become invalid.
    m_columns[1] = std::make_unique<CQvTextColInfo>(*m_columns[0]);
}

void CQvColPointers::DropVariant(int variant)
{
    if (variant == 1 || variant == 2)
        m_columns[variant].reset();
}

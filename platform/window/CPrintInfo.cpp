/*
 * Keeps a run's page limits in the print dialog's own structure, so dialog and view share one set
 * of numbers. Limits are held in 16 bits.
 */
#include "platform/window/CPrintInfo.h"

#include "platform/dialog/CPrintDialog.h"

CPrintInfo::CPrintInfo() : m_pPDOwned(std::make_unique<CPrintDialog>(FALSE)), m_pPD(m_pPDOwned.get())
{
    m_pPD->m_pd.nMinPage = 1;
    m_pPD->m_pd.nMaxPage = 0xFFFF;
}

// Defined here, where CPrintDialog is complete, since the unique_ptr must be able to delete it.
CPrintInfo::~CPrintInfo() = default;

void CPrintInfo::SetMinPage(UINT page)
{
    m_pPD->m_pd.nMinPage = static_cast<WORD>(page);
}

void CPrintInfo::SetMaxPage(UINT page)
{
    m_pPD->m_pd.nMaxPage = static_cast<WORD>(page);
}

UINT CPrintInfo::GetMinPage() const
{
    return m_pPD->m_pd.nMinPage;
}

UINT CPrintInfo::GetMaxPage() const
{
    return m_pPD->m_pd.nMaxPage;
}

UINT CPrintInfo::GetFromPage() const
{
    return static_cast<UINT>(m_pPD->GetFromPage());
}

UINT CPrintInfo::GetToPage() const
{
    return static_cast<UINT>(m_pPD->GetToPage());
}

/*
 * Owns the settings object and the pages that work on it. SetInfoSource belongs before CreatePages
 * with a load mode other than 0, as that call loads at once.
 */
#include "framework/ui/CQvPropertySheet.h"

#include "framework/ui/CQvPropertyInfo.h"
#include "framework/ui/CQvPropertyPage.h"

IMPLEMENT_DYNAMIC(CQvPropertySheet, CPropertySheet)

CQvPropertySheet::CQvPropertySheet(UINT captionId, CQvPropertyInfo* info, CWnd* pParentWnd)
    : CPropertySheet(captionId, pParentWnd), m_info(info)
{
}

CQvPropertySheet::~CQvPropertySheet()
{
    // The pages' windows go before the pages.
    if (m_hWnd)
        DestroyWindow();
    // Catches pages that still have a window of their own; the page objects are deleted after this
    // body, with the vector.
    for (auto& page : m_ownPages) {
        if (page->m_hWnd)
            page->DestroyWindow();
    }
}

void CQvPropertySheet::SetInfoSource(CObject* source)
{
    if (m_info)
        m_info->SetSource(source);
}

void CQvPropertySheet::CreatePages(int loadMode)
{
    m_loadMode = loadMode;
    if (m_info)
        m_info->Attach(this, loadMode);
}

void CQvPropertySheet::StoreSettings()
{
    if (m_info)
        m_info->Store();
}

void CQvPropertySheet::AddPage(CQvPropertyPage* page)
{
    if (!page)
        return;
    // The page gets the settings object before the base class learns of it, so its hooks find it
    // set. The page must come from new, because the vector deletes it.
    page->SetInfo(m_info.get());
    m_ownPages.emplace_back(page);
    CPropertySheet::AddPage(page);
}

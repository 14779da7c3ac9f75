/*
 * Builds the page-setup sheet round one settings object, made in the constructor and reached
 * through Settings.
 */
#include "framework/ui/CSideOppsettSheet.h"

#include "framework/app/CQvDocument.h"
#include "framework/ui/CBlankeLinjerPage.h"
#include "framework/ui/CQvSideOppsettInfo.h"
#include "framework/ui/CSideOppsettPage.h"
#include "framework/ui/CSkriftPage.h"
#include "framework/ui/PageSetupPages.h"
#include "framework/ui/PageSetupResources.h"

IMPLEMENT_DYNCREATE(CSideOppsettSheet, CQvPropertySheet)

namespace {

UINT CaptionId()
{
    // Runs while the base's arguments are worked out, so the resources are registered before the
    // base constructor gets the caption id.
    RegisterPageSetupResources();
    return IDS_QV_PAGE_SETUP_CAPTION;
}

} // namespace

CSideOppsettSheet::CSideOppsettSheet() : CQvPropertySheet(CaptionId(), new CQvSideOppsettInfo)
{
    EnableStackedTabs(FALSE);
}

CQvSideOppsettInfo& CSideOppsettSheet::Settings() const
{
    // The cast holds because the constructor hands the base a CQvSideOppsettInfo.
    return *static_cast<CQvSideOppsettInfo*>(GetInfo());
}

void CSideOppsettSheet::CreatePages(int loadMode)
{
    CQvPropertySheet::CreatePages(loadMode);
    AddPage(new CSideOppsettPage);
    AddPage(new CForsteSidePage);
    AddPage(new CSisteSidePage);
    AddPage(new CToppTekstPage);
    AddPage(new CBunnTekstPage);
    AddPage(new CSkriftPage);
    AddPage(new CBlankeLinjerPage);
}

void CSideOppsettSheet::SetDialogDocument(CQvDocument* document)
{
    // Must come first: the pages are made from this document's values.
    SetInfoSource(document);
    CreatePages(1);
}

/*
 * Describes four pages of the page setup as data and leaves their behaviour to CUtskriftPropPage.
 * Each constructor passes a template id, a list pairing check boxes with PL_ values, and a list
 * tying text fields to members of CQvSideOppsettInfo and to the check box each belongs to. The
 * control ids have to match the templates in PageSetupResources.cpp, so a box or field added there
 * needs its entry here too.
 */
#include "framework/ui/PageSetupPages.h"

#include "framework/model/QvPageLayout.h"
#include "framework/ui/CQvSideOppsettInfo.h"
#include "framework/ui/PageSetupResources.h"

// Gives the pages run-time type information only; unlike the DYNCREATE form, it does not let them
// be created by class.
IMPLEMENT_DYNAMIC(CForsteSidePage, CUtskriftPropPage)
IMPLEMENT_DYNAMIC(CSisteSidePage, CUtskriftPropPage)
IMPLEMENT_DYNAMIC(CToppTekstPage, CUtskriftPropPage)
IMPLEMENT_DYNAMIC(CBunnTekstPage, CUtskriftPropPage)

using Info = CQvSideOppsettInfo;

// In the text entries the field comes first and its box last. Both are plain ints, so swapping
// them still compiles: IDC_QV_SIGNATURE is the edit field, IDC_QV_COVER_SIGNATURE the box beside
// it.
CForsteSidePage::CForsteSidePage()
    : CUtskriftPropPage(IDD_QV_FIRST_PAGE,
                        {{IDC_QV_COVER_COMPANY, PL_COVER_COMPANY},
                         {IDC_QV_COVER_ADDRESS, PL_COVER_ADDRESS},
                         {IDC_QV_COVER_PROJECT, PL_COVER_PROJECT},
                         {IDC_QV_COVER_DOCUMENT, PL_COVER_DOCUMENT},
                         {IDC_QV_COVER_DATE, PL_COVER_DATE},
                         {IDC_QV_COVER_TIME, PL_COVER_TIME},
                         {IDC_QV_COVER_SIGNATURE, PL_COVER_SIGNATURE},
                         {IDC_QV_COVER_PROGRAM, PL_COVER_PROGRAM},
                         {IDC_QV_COVER_PATH, PL_COVER_PATH}},
                        {{IDC_QV_FIRST_PROJECT_TEXT, &Info::m_firstPageProject, IDC_QV_COVER_PROJECT},
                         {IDC_QV_FIRST_DOCUMENT_TEXT, &Info::m_firstPageDocument, IDC_QV_COVER_DOCUMENT},
                         {IDC_QV_SIGNATURE, &Info::m_signature, IDC_QV_COVER_SIGNATURE}})
{
}

// The id ending in _BOX is the check box; the one without it is the text field.
CSisteSidePage::CSisteSidePage()
    : CUtskriftPropPage(IDD_QV_LAST_PAGE, {{IDC_QV_LAST_TEXT_BOX, PL_LAST_PAGE_TEXT}},
                        {{IDC_QV_LAST_TEXT, &Info::m_lastPageText, IDC_QV_LAST_TEXT_BOX}})
{
}

// Only the two headings have a text to type; the other seven boxes stand alone in the first list.
CToppTekstPage::CToppTekstPage()
    : CUtskriftPropPage(IDD_QV_HEADER,
                        {{IDC_QV_HEADER_PAGENO, PL_HEADER_PAGE_NUMBER},
                         {IDC_QV_HEADER_DATE, PL_HEADER_DATE},
                         {IDC_QV_HEADER_COMPANY, PL_HEADER_COMPANY},
                         {IDC_QV_HEADER_PROJECT, PL_HEADER_PROJECT},
                         {IDC_QV_HEADER_DOCUMENT, PL_HEADER_DOCUMENT},
                         {IDC_QV_HEADER_MODULE, PL_HEADER_MODULE},
                         {IDC_QV_HEADER_CHAPTER, PL_HEADER_CHAPTER},
                         {IDC_QV_HEADER_RULE_ABOVE, PL_HEADER_RULE_ABOVE},
                         {IDC_QV_HEADER_RULE_BELOW, PL_HEADER_RULE_BELOW}},
                        {{IDC_QV_HEADER_PROJECT_TEXT, &Info::m_headerProject, IDC_QV_HEADER_PROJECT},
                         {IDC_QV_HEADER_DOCUMENT_TEXT, &Info::m_headerDocument, IDC_QV_HEADER_DOCUMENT}})
{
}

// One text belongs to the first box; the two rules and the path have none.
CBunnTekstPage::CBunnTekstPage()
    : CUtskriftPropPage(IDD_QV_FOOTER,
                        {{IDC_QV_FOOTER_TEXT_BOX, PL_FOOTER_TEXT},
                         {IDC_QV_FOOTER_RULE_ABOVE, PL_FOOTER_RULE_ABOVE},
                         {IDC_QV_FOOTER_RULE_BELOW, PL_FOOTER_RULE_BELOW},
                         {IDC_QV_FOOTER_PATH, PL_FOOTER_PATH}},
                        {{IDC_QV_FOOTER_TEXT, &Info::m_footer, IDC_QV_FOOTER_TEXT_BOX}})
{
}

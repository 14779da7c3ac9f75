/*
 * Offers two calculation options for a corbel, of which choosing one greys out the other, and two
 * number fields that are open only with the theoretical solution. The first activation with a
 * document copies its values into the page; afterwards the handlers carry changes from the page to
 * the document. A toggled option clears the results before the document is told, so whoever is
 * notified does not meet results of the old options.
 */
#include "programs/rozezud/ui/CPropBeregning.h"

#include "programs/rozezud/model/CDiskDoc.h"
#include "programs/rozezud/model/NumberText.h"
#include "programs/rozezud/ui/CInputDoc.h"
#include "programs/rozezud/ui/RozezudIds.h"

#include "platform/dialog/CDataExchange.h"

#include <cfloat>

IMPLEMENT_DYNCREATE(CPropBeregning, CInputPage)

BEGIN_MESSAGE_MAP(CPropBeregning, CInputPage)
    ON_BN_CLICKED(IDC_CALC_CRACK, OnCrackCheck)
    ON_BN_CLICKED(IDC_CALC_THEORETICAL, OnTheoretical)
    ON_EN_CHANGE(IDC_CALC_SPACING, OnChangeSpacing)
    ON_EN_CHANGE(IDC_CALC_SECTIONS, OnChangeSections)
END_MESSAGE_MAP()

namespace {

// The layer spacing: not negative, at most 1 m.
const NumericEditRule kSpacingRule{{0, false, "Senteravstand har negativ verdi"},
                                   kLayerSpacingRange,
                                   false,
                                   -DBL_MAX,
                                   1.0,
                                   true,
                                   false,
                                   false,
                                   HINT_OPTIONS};

// The theoretical solution needs at least two bar sections in a layer.
const NumericEditRule kSectionsRule{{kSectionsRange.least, false, "Max antall snitt har for lav verdi"},
                                    kSectionsRange,
                                    true,
                                    -DBL_MAX,
                                    1.0,
                                    true,
                                    false,
                                    false,
                                    HINT_OPTIONS};

} // namespace

CPropBeregning::CPropBeregning() : CInputPage(IDD_CORBEL_CALCULATION)
{
}

void CPropBeregning::DoDataExchange(CDataExchange* pDX)
{
    // Both fields travel as plain text, so an unfinished number does not stop the exchange; the
    // change handlers judge the value.
    DDX_Text(pDX, IDC_CALC_SPACING, m_strSpacing);
    DDX_Text(pDX, IDC_CALC_SECTIONS, m_strSections);
}

void CPropBeregning::ResetResults()
{
    if (m_pDiskDoc)
        m_pDiskDoc->GetKonsRes()->Reset();
}

void CPropBeregning::EnableOptions()
{
    CheckDlgButton(IDC_CALC_CRACK, m_bCrackCheck ? 1 : 0);
    CheckDlgButton(IDC_CALC_THEORETICAL, m_bTheoretical ? 1 : 0);
    // An option can be clicked when neither is on or when it is on itself. With only the crack
    // check on, its box stays open, while the theoretical box and both fields are grey. Should a
    // document have both on, both boxes stay open, so either can be switched off.
    const bool either = m_bCrackCheck || m_bTheoretical;
    GetDlgItem(IDC_CALC_CRACK)->EnableWindow(!either || m_bCrackCheck);
    GetDlgItem(IDC_CALC_THEORETICAL)->EnableWindow(!either || m_bTheoretical);
    GetDlgItem(IDC_CALC_SECTIONS)->EnableWindow(m_bTheoretical != 0);
    GetDlgItem(IDC_CALC_SPACING)->EnableWindow(m_bTheoretical != 0);
}

BOOL CPropBeregning::OnSetActive()
{
    // The document's values are loaded once; on later activations the page's own flags and texts
    // stand, and only the boxes and the enabling are set again.
    if (!m_bShown && m_pDiskDoc) {
        m_bCrackCheck = m_pDiskDoc->m_bCrackCheck;
        m_bTheoretical = m_pDiskDoc->m_bTheoretical;
        m_strSpacing = DoubleToText(m_pDiskDoc->m_dLayerSpacing, 0);
        m_strSections = IntToText(m_pDiskDoc->m_nMaxSections);
        UpdateData(FALSE);
        m_bShown = true;
    }
    EnableOptions();
    return CInputPage::OnSetActive();
}

void CPropBeregning::OnCrackCheck()
{
    // The flag is turned here and the box then set from it, so the flag and not the box decides
    // the state.
    m_bCrackCheck = !m_bCrackCheck;
    ResetResults();
    if (!m_pDiskDoc)
        return;
    m_pDiskDoc->m_bCrackCheck = m_bCrackCheck;
    CheckDlgButton(IDC_CALC_CRACK, m_bCrackCheck ? 1 : 0);
    GetDlgItem(IDC_CALC_THEORETICAL)->EnableWindow(!m_bCrackCheck);
    TellDocument(HINT_OPTIONS);
}

void CPropBeregning::OnTheoretical()
{
    m_bTheoretical = !m_bTheoretical;
    ResetResults();
    if (!m_pDiskDoc)
        return;
    m_pDiskDoc->m_bTheoretical = m_bTheoretical;
    CheckDlgButton(IDC_CALC_THEORETICAL, m_bTheoretical ? 1 : 0);
    // The two fields open and close with this option, and the crack check does the opposite.
    GetDlgItem(IDC_CALC_SPACING)->EnableWindow(m_bTheoretical != 0);
    GetDlgItem(IDC_CALC_SECTIONS)->EnableWindow(m_bTheoretical != 0);
    GetDlgItem(IDC_CALC_CRACK)->EnableWindow(!m_bTheoretical);
    TellDocument(HINT_OPTIONS);
}

void CPropBeregning::OnChangeSpacing()
{
    // Without a document there is no place to store the value, and a null target is passed.
    OnNumericEdit(IDC_CALC_SPACING, m_strSpacing, m_pDiskDoc ? &m_pDiskDoc->m_dLayerSpacing : nullptr, kSpacingRule);
}

void CPropBeregning::OnChangeSections()
{
    double sections = 0;
    // The limit is an int in the document, so the value is judged into a local double and
    // converted here instead of being stored through a double pointer as the spacing is. The edit
    // is judged first, even when no document is bound; a rejected text leaves the stored limit as
    // it was.
    if (!JudgeNumericEdit(IDC_CALC_SECTIONS, m_strSections, kSectionsRule, sections) || !m_pDiskDoc)
        return;
    m_pDiskDoc->m_nMaxSections = static_cast<int>(sections);
    TellDocument(HINT_OPTIONS);
}

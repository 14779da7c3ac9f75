/*
 * Carries option boxes and texts between the settings object and the dialog in two hops. LoadPage
 * copies the settings into m_checked and m_textValues, DoDataExchange moves those to or from the
 * controls, and StorePage writes them back to the settings. Entry i of a value vector belongs to
 * entry i of its description vector, so the pairs must keep the same length and order.
 */
#include "framework/ui/CUtskriftPropPage.h"

#include "framework/ui/CQvSideOppsettInfo.h"
#include "platform/dialog/CDataExchange.h"

IMPLEMENT_DYNAMIC(CUtskriftPropPage, CQvPropertyPage)

CUtskriftPropPage::CUtskriftPropPage(UINT templateId, std::vector<FlagBox> boxes, std::vector<TextField> texts)
    : CQvPropertyPage(templateId),
      m_boxes(std::move(boxes)),
      m_texts(std::move(texts)),
      m_checked(m_boxes.size(), 0),
      m_textValues(m_texts.size())
{
}

CQvSideOppsettInfo& CUtskriftPropPage::Settings() const
{
    // The cast is unchecked, so m_pInfo must already point to a CQvSideOppsettInfo when a page is
    // loaded or stored.
    return *static_cast<CQvSideOppsettInfo*>(m_pInfo);
}

void CUtskriftPropPage::LoadPage()
{
    const CQvSideOppsettInfo& settings = Settings();
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        m_checked[i] = settings.HasFlag(m_boxes[i].bit) ? 1 : 0;
    for (std::size_t i = 0; i < m_texts.size(); ++i)
        m_textValues[i] = settings.*(m_texts[i].value);
}

void CUtskriftPropPage::StorePage()
{
    CQvSideOppsettInfo& settings = Settings();
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        settings.SetFlag(m_boxes[i].bit, m_checked[i] != 0);
    for (std::size_t i = 0; i < m_texts.size(); ++i)
        settings.*(m_texts[i].value) = m_textValues[i];
}

void CUtskriftPropPage::DoDataExchange(CDataExchange* pDX)
{
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        DDX_Check(pDX, m_boxes[i].id, m_checked[i]);
    for (std::size_t i = 0; i < m_texts.size(); ++i)
        DDX_Text(pDX, m_texts[i].id, m_textValues[i]);
}

void CUtskriftPropPage::UpdateControlStates()
{
    for (const TextField& text : m_texts) {
        // Tests the box's live state in the dialog, not m_checked, so the result is right before
        // the next data exchange too.
        if (CWnd* control = GetDlgItem(text.id))
            control->EnableWindow(text.enablingBox == 0 || IsBoxChecked(text.enablingBox));
    }
}

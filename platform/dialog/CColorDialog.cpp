/*
 * Runs a colour choice through one replaceable presenter. DoModal hands over the request built in
 * the constructor and takes the chosen colour only when the presenter answers true, so after a
 * cancel GetColor still gives the old one. The responder plays back queued answers along the same
 * path.
 */
#include "platform/dialog/CColorDialog.h"

#include "platform/base/MessageBox.h"
#include "platform/dialog/DialogPeer.h"
#include "platform/window/CWnd.h"

namespace {

// Not owned: replacing it deletes nothing, so whoever installs a presenter keeps it alive until
// another takes its place.
IColorDialogPresenter* g_presenter = nullptr;

} // namespace

IColorDialogPresenter* SetColorDialogPresenter(IColorDialogPresenter* presenter)
{
    IColorDialogPresenter* previous = g_presenter;
    g_presenter = presenter;
    return previous;
}

bool CColorDialogResponder::Show(const ColorDialogRequest& request, COLORREF& chosen)
{
    m_shown.push_back(request);
    if (m_answers.empty()) {
        ++m_unexpected;
        return false;
    }
    const Choice choice = m_answers.front();
    m_answers.pop_front();
    if (choice.ok)
        chosen = choice.colour;
    return choice.ok;
}

void CColorDialogResponder::Reset()
{
    m_answers.clear();
    m_shown.clear();
    m_unexpected = 0;
}

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd) : m_colour(clrInit)
{
    m_request.initial = clrInit;
    m_request.flags = dwFlags;
    m_request.owner = pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr;
}

int CColorDialog::DoModal()
{
    IColorDialogPresenter& presenter = g_presenter ? *g_presenter : vkalo::peer::ScreenColorDialogPresenter();
    COLORREF chosen = m_request.initial;
    if (!presenter.Show(m_request, chosen))
        return IDCANCEL;
    m_colour = chosen;
    return IDOK;
}

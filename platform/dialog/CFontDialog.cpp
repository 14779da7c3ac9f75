/*
 * Lets the user choose a font: a request with the starting values goes by reference to a
 * presenter, which writes the choice into it. DoModal uses the installed presenter or else the
 * screen's. CFontDialogResponder replaces the user with queued answers, taken in order.
 */
#include "platform/dialog/CFontDialog.h"

#include "platform/dialog/DialogPeer.h"
#include "platform/window/CWnd.h"

#include <cstdlib>

namespace {

IFontDialogPresenter* g_presenter = nullptr;

} // namespace

IFontDialogPresenter* SetFontDialogPresenter(IFontDialogPresenter* presenter)
{
    IFontDialogPresenter* previous = g_presenter;
    g_presenter = presenter;
    return previous;
}

bool CFontDialogResponder::Show(FontDialogRequest& request)
{
    // Recorded before the answer overwrites the request, so it shows what was asked.
    m_shown.push_back(request);
    if (m_answers.empty()) {
        ++m_unexpected;
        return false;
    }
    const Answer answer = m_answers.front();
    m_answers.pop_front();
    // A cancel leaves the request untouched.
    if (!answer.chosen)
        return false;
    request.font = answer.font;
    request.pointSize = answer.pointSize;
    request.color = answer.color;
    return true;
}

void CFontDialogResponder::AnswerFont(const LOGFONT& font, int pointSize, COLORREF color)
{
    m_answers.push_back(Answer{true, font, pointSize, color});
}

void CFontDialogResponder::AnswerCancel()
{
    m_answers.push_back(Answer{});
}

void CFontDialogResponder::Reset()
{
    m_answers.clear();
    m_shown.clear();
    m_unexpected = 0;
}

// The point size is in tenths: a height of -16 gives 16 * 720 / 96 = 120, which is 12 points. The
// printer is not kept; its presence only adds a flag.
CFontDialog::CFontDialog(const LOGFONT* initial, DWORD flags, CDC* printer, CWnd* pParentWnd) : m_pParentWnd(pParentWnd)
{
    if (initial)
        m_request.font = *initial;
    m_request.flags = flags | (printer ? CF_PRINTERFONTS : 0);
    // Without a size the height of the font tells it (points at 96 dots an inch).
    if (m_request.font.lfHeight != 0)
        m_request.pointSize = std::abs(static_cast<int>(m_request.font.lfHeight)) * 720 / 96;
}

INT_PTR CFontDialog::DoModal()
{
    // Fetched at each run, so the parent's window may be created after this object.
    m_request.owner = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : nullptr;
    IFontDialogPresenter& presenter = g_presenter ? *g_presenter : vkalo::peer::ScreenFontDialogPresenter();
    return presenter.Show(m_request) ? IDOK : IDCANCEL;
}

void CFontDialog::GetCurrentFont(LOGFONT* font) const
{
    if (font)
        *font = m_request.font;
}

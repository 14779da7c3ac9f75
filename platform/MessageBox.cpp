/*
 * Turns message box calls into a MessageBoxRequest and hands it to a presenter, which answers the
 * button chosen. The presenter is the one set with SetMessageBoxPresenter or, when none is set,
 * the screen's. CMessageBoxResponder answers from a prepared queue instead and records what it was
 * asked.
 */
#include "platform/MessageBox.h"

#include "platform/Cp1252.h"
#include "platform/StringTable.h"

#include <cstdio>

namespace {

// Not owned: whoever sets a presenter must keep it alive until another one, or null, is set.
IMessageBoxPresenter* g_presenter = nullptr;
CString g_caption;

} // namespace

// The screen's box, defined with the Qt parts of the platform.
IMessageBoxPresenter& ScreenMessageBoxPresenter();

// Answers the previous presenter, so that a caller can put it back afterwards.
IMessageBoxPresenter* SetMessageBoxPresenter(IMessageBoxPresenter* presenter)
{
    IMessageBoxPresenter* previous = g_presenter;
    g_presenter = presenter;
    return previous;
}

void SetMessageBoxCaption(LPCTSTR caption)
{
    g_caption = caption;
}

CString GetMessageBoxCaption()
{
    if (!g_caption.IsEmpty())
        return g_caption;
    return LoadStringText(57344); // the program's title
}

// The row is the set of buttons and the column the default button. Sets with fewer than three
// buttons repeat their last one, so every column holds a valid answer. MB_YESNO with MB_DEFBUTTON2
// is row 4, column 1: IDNO. Anything outside the table answers IDOK.
int DefaultAnswer(UINT type)
{
    static const int kButtons[6][3] = {{IDOK, IDOK, IDOK},           {IDOK, IDCANCEL, IDCANCEL},
                                       {IDABORT, IDRETRY, IDIGNORE}, {IDYES, IDNO, IDCANCEL},
                                       {IDYES, IDNO, IDNO},          {IDRETRY, IDCANCEL, IDCANCEL}};
    const UINT kind = type & MB_TYPEMASK;
    const UINT button = (type & MB_DEFMASK) >> 8;
    return kind < 6 && button < 3 ? kButtons[kind][button] : IDOK;
}

int ShowMessageBox(LPCTSTR text, LPCTSTR caption, UINT type)
{
    MessageBoxRequest request{CString(text), CString(caption), type, 0, nullptr};
    IMessageBoxPresenter& presenter = g_presenter ? *g_presenter : ScreenMessageBoxPresenter();
    return presenter.Show(request);
}

int ShowMessageBoxOwned(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type)
{
    MessageBoxRequest request{CString(text), CString(caption), type, 0, owner};
    IMessageBoxPresenter& presenter = g_presenter ? *g_presenter : ScreenMessageBoxPresenter();
    return presenter.Show(request);
}

int AfxMessageBox(LPCTSTR text, UINT type, UINT helpId)
{
    MessageBoxRequest request{CString(text), GetMessageBoxCaption(), type, helpId, nullptr};
    IMessageBoxPresenter& presenter = g_presenter ? *g_presenter : ScreenMessageBoxPresenter();
    return presenter.Show(request);
}

int AfxMessageBox(UINT textId, UINT type, UINT helpId)
{
    // A help id of -1 means none was given, and the text's own id serves as the help id.
    return AfxMessageBox(LoadStringText(textId), type, helpId == static_cast<UINT>(-1) ? textId : helpId);
}

void MessageBeep(UINT type)
{
    IMessageBoxPresenter& presenter = g_presenter ? *g_presenter : ScreenMessageBoxPresenter();
    presenter.Beep(type);
}

int CMessageBoxResponder::Show(const MessageBoxRequest& request)
{
    // Recorded before the answer is looked up, so boxes without a prepared answer also appear in
    // Texts.
    m_shown.push_back(request);
    if (m_answers.empty()) {
        ++m_unexpected;
        return DefaultAnswer(request.type);
    }
    const int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

void CMessageBoxResponder::Reset()
{
    // Prepared answers not yet used are dropped too.
    m_answers.clear();
    m_shown.clear();
    m_unexpected = 0;
    m_beeps = 0;
}

std::vector<CString> CMessageBoxResponder::Texts() const
{
    std::vector<CString> texts;
    for (const MessageBoxRequest& request : m_shown)
        texts.push_back(request.text);
    return texts;
}

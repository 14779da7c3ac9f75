/*
 * Packs the text, caption, type, help id and owner of a box into a MessageBoxRequest and hands it
 * to the presenter in force, whose answer goes straight back to the caller. The presenter set
 * through SetMessageBoxPresenter wins over the default one, and a console presenter serves while
 * both are null. Neither global owns its presenter, so one must live for as long as it is
 * installed. CMessageBoxResponder is a presenter too: it answers from a queue and falls back on
 * DefaultAnswer once that is empty.
 */
#include "platform/base/MessageBox.h"

#include "platform/base/Cp1252.h"
#include "platform/base/StringTable.h"

#include <cstdio>

namespace {

IMessageBoxPresenter* g_presenter = nullptr;
IMessageBoxPresenter* g_defaultPresenter = nullptr;
CString g_caption;

// The box of a program without a screen: the text goes to the error output
// and the default button answers.
class CConsolePresenter : public IMessageBoxPresenter {
public:
    int Show(const MessageBoxRequest& request) override
    {
        std::fprintf(stderr, "%s\n", Cp1252ToUtf8(request.text.str()).c_str());
        return DefaultAnswer(request.type);
    }
    void Beep(UINT) override {}
};

// Chosen afresh for each box or beep, so a newly set presenter takes effect from the next call.
IMessageBoxPresenter& Presenter()
{
    static CConsolePresenter console;
    if (g_presenter)
        return *g_presenter;
    return g_defaultPresenter ? *g_defaultPresenter : console;
}

} // namespace

IMessageBoxPresenter* SetDefaultMessageBoxPresenter(IMessageBoxPresenter* presenter)
{
    IMessageBoxPresenter* previous = g_defaultPresenter;
    g_defaultPresenter = presenter;
    return previous;
}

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
    // An empty caption counts as none set, so setting "" brings back the title from the string
    // table.
    if (!g_caption.IsEmpty())
        return g_caption;
    return LoadStringText(57344); // the program's title
}

int DefaultAnswer(UINT type)
{
    // A row for each button set, a column for each default button. Sets with fewer than three
    // buttons repeat their last one, so MB_YESNO with MB_DEFBUTTON3 still gives IDNO.
    static const int kButtons[6][3] = {{IDOK, IDOK, IDOK},           {IDOK, IDCANCEL, IDCANCEL},
                                       {IDABORT, IDRETRY, IDIGNORE}, {IDYES, IDNO, IDCANCEL},
                                       {IDYES, IDNO, IDNO},          {IDRETRY, IDCANCEL, IDCANCEL}};
    const UINT kind = type & MB_TYPEMASK;
    // MB_YESNO | MB_DEFBUTTON2 is 0x104: kind 4, button 1, hence IDNO.
    const UINT button = (type & MB_DEFMASK) >> 8;
    return kind < 6 && button < 3 ? kButtons[kind][button] : IDOK;
}

int ShowMessageBox(LPCTSTR text, LPCTSTR caption, UINT type)
{
    MessageBoxRequest request{CString(text), CString(caption), type, 0, nullptr};
    return Presenter().Show(request);
}

int ShowMessageBoxOwned(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type)
{
    MessageBoxRequest request{CString(text), CString(caption), type, 0, owner};
    return Presenter().Show(request);
}

int AfxMessageBox(LPCTSTR text, UINT type, UINT helpId)
{
    MessageBoxRequest request{CString(text), GetMessageBoxCaption(), type, helpId, nullptr};
    return Presenter().Show(request);
}

int AfxMessageBox(UINT textId, UINT type, UINT helpId)
{
    // -1 stands for no help id given; the text's id then serves as the help id.
    return AfxMessageBox(LoadStringText(textId), type, helpId == static_cast<UINT>(-1) ? textId : helpId);
}

void MessageBeep(UINT type)
{
    Presenter().Beep(type);
}

int CMessageBoxResponder::Show(const MessageBoxRequest& request)
{
    // Recorded before an answer is looked for, so unexpected boxes are among those shown as well.
    m_shown.push_back(request);
    if (m_answers.empty()) {
        ++m_unexpected;
        return DefaultAnswer(request.type);
    }
    const int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

// Gives back the memory of the answers and boxes too, so that what one
// test or input showed leaves nothing the next one did not allocate itself.
void CMessageBoxResponder::Reset()
{
    std::deque<int>().swap(m_answers);
    std::vector<MessageBoxRequest>().swap(m_shown);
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

// Message boxes. Every box of the suite goes through one service: in a
// program it shows a box on the screen; in tests a responder answers the
// boxes in order and records every text shown.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/WinHandles.h"

#include <deque>
#include <vector>

constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x00000002;
constexpr UINT MB_YESNOCANCEL = 0x00000003;
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_RETRYCANCEL = 0x00000005;
constexpr UINT MB_ICONHAND = 0x00000010;
constexpr UINT MB_ICONERROR = MB_ICONHAND;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x00000020;
constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONASTERISK = 0x00000040;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_DEFBUTTON1 = 0x00000000;
constexpr UINT MB_DEFBUTTON2 = 0x00000100;
constexpr UINT MB_DEFBUTTON3 = 0x00000200;
constexpr UINT MB_APPLMODAL = 0x00000000;
constexpr UINT MB_SYSTEMMODAL = 0x00001000;
constexpr UINT MB_TASKMODAL = 0x00002000;
constexpr UINT MB_TYPEMASK = 0x0000000F;
constexpr UINT MB_ICONMASK = 0x000000F0;
constexpr UINT MB_DEFMASK = 0x00000F00;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

struct MessageBoxRequest {
    CString text;
    CString caption;
    UINT type = MB_OK;
    UINT helpId = 0;
    HWND owner = nullptr; // the window the box belongs to; null: the active window
};

// Shows boxes; a program installs one that draws them on the screen.
class IMessageBoxPresenter {
public:
    virtual ~IMessageBoxPresenter() = default;
    virtual int Show(const MessageBoxRequest& request) = 0;
    virtual void Beep(UINT type) { (void)type; }
};

// Installs the presenter of every box; answers the one it replaces. Null
// returns to the default, which shows a box when the program has a screen and
// otherwise writes the text to the error output and takes the default button.
IMessageBoxPresenter* SetMessageBoxPresenter(IMessageBoxPresenter* presenter);
// The default: the back end installs the box on the screen once the program
// has one; before that, and without a screen, the text goes to the error
// output and the default button answers.
IMessageBoxPresenter* SetDefaultMessageBoxPresenter(IMessageBoxPresenter* presenter);

// The caption of the boxes: the program's title.
void SetMessageBoxCaption(LPCTSTR caption);
CString GetMessageBoxCaption();

int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
int AfxMessageBox(UINT textId, UINT type = MB_OK, UINT helpId = static_cast<UINT>(-1));
int ShowMessageBox(LPCTSTR text, LPCTSTR caption, UINT type);
// A box that belongs to a window (CWnd::MessageBox).
int ShowMessageBoxOwned(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type);
void MessageBeep(UINT type);

// The answer a box gives when nobody chooses: its default button.
int DefaultAnswer(UINT type);

// For tests: answers boxes with the answers given, in order, and keeps every
// box shown. A box without a prepared answer takes its default button and is
// counted as unexpected.
class CMessageBoxResponder : public IMessageBoxPresenter {
public:
    int Show(const MessageBoxRequest& request) override;
    void Beep(UINT) override { ++m_beeps; }

    void Answer(int answer) { m_answers.push_back(answer); }
    void Reset();

    const std::vector<MessageBoxRequest>& Shown() const { return m_shown; }
    std::vector<CString> Texts() const;
    int UnexpectedCount() const { return m_unexpected; }
    int PendingAnswers() const { return static_cast<int>(m_answers.size()); }
    int Beeps() const { return m_beeps; }

private:
    std::deque<int> m_answers;
    std::vector<MessageBoxRequest> m_shown;
    int m_unexpected = 0;
    int m_beeps = 0;
};

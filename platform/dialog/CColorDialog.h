// The colour dialog. Like the file dialogs it goes through one service: in
// a program Qt's colour dialog, in tests a responder that answers with
// prepared colours and records what was asked.
#pragma once

#include "platform/base/GdiTypes.h"
#include "platform/base/WinHandles.h"

#include <deque>
#include <vector>

class CWnd;

constexpr DWORD CC_RGBINIT = 0x00000001;
constexpr DWORD CC_FULLOPEN = 0x00000002;

struct ColorDialogRequest {
    COLORREF initial = 0;
    DWORD flags = 0;
    HWND owner = nullptr;
};

class IColorDialogPresenter {
public:
    virtual ~IColorDialogPresenter() = default;
    // True with the chosen colour; false when the user cancelled.
    virtual bool Show(const ColorDialogRequest& request, COLORREF& chosen) = 0;
};

// Installs the presenter of every colour dialog; answers the one it
// replaces. Null returns to the screen's Qt dialog.
IColorDialogPresenter* SetColorDialogPresenter(IColorDialogPresenter* presenter);

// For tests: answers the dialogs with the colours given, in order (Cancel
// for a cancel), and keeps every request. A dialog without a prepared
// answer is cancelled and counted.
class CColorDialogResponder : public IColorDialogPresenter {
public:
    bool Show(const ColorDialogRequest& request, COLORREF& chosen) override;
    void Answer(COLORREF colour) { m_answers.push_back(Choice{true, colour}); }
    void Cancel() { m_answers.push_back(Choice{false, 0}); }
    void Reset();
    const std::vector<ColorDialogRequest>& Shown() const { return m_shown; }
    int UnexpectedCount() const { return m_unexpected; }

private:
    struct Choice {
        bool ok;
        COLORREF colour;
    };
    std::deque<Choice> m_answers;
    std::vector<ColorDialogRequest> m_shown;
    int m_unexpected = 0;
};

class CColorDialog {
public:
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);
    virtual ~CColorDialog() = default;

    // IDOK with a colour chosen, IDCANCEL otherwise.
    virtual int DoModal();
    COLORREF GetColor() const { return m_colour; }

    ColorDialogRequest m_request;

private:
    COLORREF m_colour;
};

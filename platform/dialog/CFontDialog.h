// The font dialog: a font's face, style, size, effects and colour. Like
// the file dialogs it goes through one service: in a program the screen's
// font dialog, in tests a responder that answers with a prepared font or a
// cancel and records what was asked.
#pragma once

#include "platform/base/GdiTypes.h"
#include "platform/base/WinHandles.h"

#include <deque>
#include <vector>

class CDC;
class CWnd;

constexpr DWORD CF_SCREENFONTS = 0x00000001;
constexpr DWORD CF_PRINTERFONTS = 0x00000002;
constexpr DWORD CF_BOTH = CF_SCREENFONTS | CF_PRINTERFONTS;
constexpr DWORD CF_INITTOLOGFONTSTRUCT = 0x00000040;
constexpr DWORD CF_EFFECTS = 0x00000100;

struct FontDialogRequest {
    LOGFONT font{};
    int pointSize = 0; // tenths of a point
    COLORREF color = 0;
    DWORD flags = CF_EFFECTS | CF_SCREENFONTS;
    HWND owner = nullptr;
};

class IFontDialogPresenter {
public:
    virtual ~IFontDialogPresenter() = default;
    // Shows the dialog on the request; true (and the request changed to
    // the choice) when the user chose a font.
    virtual bool Show(FontDialogRequest& request) = 0;
};

// Installs the presenter of every font dialog; answers the one it
// replaces. Null returns to the screen's dialog.
IFontDialogPresenter* SetFontDialogPresenter(IFontDialogPresenter* presenter);

// For tests: answers the dialogs in order with the fonts given or a
// cancel, and keeps every request. A dialog without a prepared answer is
// cancelled and counted.
class CFontDialogResponder : public IFontDialogPresenter {
public:
    bool Show(FontDialogRequest& request) override;
    void AnswerFont(const LOGFONT& font, int pointSize, COLORREF color);
    void AnswerCancel();
    void Reset();
    const std::vector<FontDialogRequest>& Shown() const { return m_shown; }
    int UnexpectedCount() const { return m_unexpected; }

private:
    struct Answer {
        bool chosen = false;
        LOGFONT font{};
        int pointSize = 0;
        COLORREF color = 0;
    };
    std::deque<Answer> m_answers;
    std::vector<FontDialogRequest> m_shown;
    int m_unexpected = 0;
};

class CFontDialog {
public:
    // The font to start from, the flags (CF_EFFECTS shows the colour), and
    // the printer whose fonts are listed too (null: screen fonts only).
    explicit CFontDialog(const LOGFONT* initial = nullptr, DWORD flags = CF_EFFECTS | CF_SCREENFONTS,
                         CDC* printer = nullptr, CWnd* pParentWnd = nullptr);
    virtual ~CFontDialog() = default;

    // IDOK with a font chosen, IDCANCEL otherwise.
    virtual INT_PTR DoModal();

    void GetCurrentFont(LOGFONT* font) const;
    // Tenths of a point.
    int GetSize() const { return m_request.pointSize; }
    COLORREF GetColor() const { return m_request.color; }
    void SetSize(int tenths) { m_request.pointSize = tenths; }
    void SetColor(COLORREF color) { m_request.color = color; }

    FontDialogRequest m_request;

private:
    CWnd* m_pParentWnd = nullptr;
};

// "Skrift": the twelve text kinds of the report with the font of each;
// "Rediger..." (or a double click) changes the selected kind's font, size
// and colour in the font dialog, and a sample shows "AaBbCc123" in it.
#pragma once

#include "framework/ui/CQvSideOppsettInfo.h"
#include "framework/ui/CUtskriftPropPage.h"
#include "platform/gdi/CFont.h"

#include <memory>

class CPrinterDC;

// The sample: the text centred on one line, in a font and colour, on white.
class CFontSample : public CWnd {
public:
    void Show(const QvFontChoice& fontChoice);
    const QvFontChoice& Shown() const { return m_spec; }
    CFont* GetSampleFont() { return &m_font; }

protected:
    void OnPaint();

    QvFontChoice m_spec;
    CFont m_font;

    DECLARE_MESSAGE_MAP()
};

class CSkriftPage : public CUtskriftPropPage {
    DECLARE_DYNAMIC(CSkriftPage)
public:
    CSkriftPage();
    ~CSkriftPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void LoadPage() override;
    void StorePage() override;

    // The font dialog for the selected kind; nothing without a selection.
    void OnEditFont();
    int GetSelectedKind() const;
    CFontSample& GetSample() { return m_sample; }
    const std::vector<QvFontChoice>& GetFonts() const { return m_fonts; }

protected:
    void OnSelectionChanged();
    void ShowSample();

    std::vector<QvFontChoice> m_fonts;
    bool m_filled = false;
    std::unique_ptr<CPrinterDC> m_printer;
    CFontSample m_sample;

    DECLARE_MESSAGE_MAP()
};

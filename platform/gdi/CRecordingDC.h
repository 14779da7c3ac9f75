// A device context that records every drawing and state call with its
// arguments in logical units, for tests of figures. It also draws on an
// image of its own, so measurements and pictures are those of a screen (or
// of the resolution given).
#pragma once

#include "platform/gdi/CImageDC.h"

#include <utility>
#include <vector>

struct CDCCall {
    CString name;
    std::vector<long> args;
    CString text;

    // "LineTo 10 20", "TextOut 5 5 \"abc\"".
    CString ToString() const;
};

class CRecordingDC : public CImageDC {
    DECLARE_DYNAMIC(CRecordingDC)
public:
    CRecordingDC(int width = 800, int height = 600, int dotsPerInch = 96);

    const std::vector<CDCCall>& GetCalls() const { return m_calls; }
    // The calls of one name, in order.
    std::vector<CDCCall> GetCalls(LPCTSTR name) const;
    // Every call as a line of text.
    std::vector<CString> GetLines() const;
    void ClearCalls() { m_calls.clear(); }

    // The box a text written at (x, y) under the alignment flags covers, in
    // the font selected now.
    CRect TextBox(const CString& text, int x, int y, UINT align);
    // Each text written after the last call named restartAt (every text
    // when null), with the box it covers under the alignment set before it,
    // in the font selected now, turned as the font selected at the time
    // turns its text.
    std::vector<std::pair<CString, CRect>> WrittenTexts(LPCTSTR restartAt = nullptr);

protected:
    void OnCall(const char* name, std::initializer_list<long> args, LPCTSTR text) override;

private:
    std::vector<CDCCall> m_calls;
};

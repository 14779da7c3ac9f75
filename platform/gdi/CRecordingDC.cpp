#include "platform/gdi/CRecordingDC.h"

IMPLEMENT_DYNAMIC(CRecordingDC, CImageDC)

CString CDCCall::ToString() const
{
    CString line = name;
    for (const long arg : args) {
        CString number;
        number.Format(" %ld", arg);
        line += number;
    }
    if (!text.IsEmpty())
        line += " \"" + text + "\"";
    return line;
}

CRecordingDC::CRecordingDC(int width, int height, int dotsPerInch) : CImageDC(width, height, dotsPerInch) {}

std::vector<CDCCall> CRecordingDC::GetCalls(LPCTSTR name) const
{
    std::vector<CDCCall> calls;
    for (const CDCCall& call : m_calls)
        if (call.name == name)
            calls.push_back(call);
    return calls;
}

std::vector<CString> CRecordingDC::GetLines() const
{
    std::vector<CString> lines;
    for (const CDCCall& call : m_calls)
        lines.push_back(call.ToString());
    return lines;
}

CRect CRecordingDC::TextBox(const CString& text, int x, int y, UINT align)
{
    TEXTMETRIC metrics{};
    GetTextMetrics(&metrics);
    const int width = GetTextExtent(text).cx;
    int left = x;
    if ((align & TA_CENTER) == TA_CENTER)
        left = x - width / 2;
    else if (align & TA_RIGHT)
        left = x - width;
    int top = y;
    if ((align & TA_BASELINE) == TA_BASELINE)
        top = y - metrics.tmAscent;
    else if (align & TA_BOTTOM)
        top = y - metrics.tmHeight;
    return CRect(left, top, left + width, top + metrics.tmHeight);
}

std::vector<std::pair<CString, CRect>> CRecordingDC::WrittenTexts(LPCTSTR restartAt)
{
    std::vector<std::pair<CString, CRect>> texts;
    UINT align = TA_LEFT | TA_TOP;
    const std::vector<CDCCall> calls = m_calls; // measuring may record calls of its own
    for (const CDCCall& call : calls) {
        if (restartAt && call.name == restartAt)
            texts.clear();
        else if (call.name == "SetTextAlign")
            align = static_cast<UINT>(call.args.at(0));
        else if (call.name == "TextOut")
            texts.emplace_back(call.text, TextBox(call.text, static_cast<int>(call.args.at(0)),
                                                  static_cast<int>(call.args.at(1)), align));
    }
    return texts;
}

void CRecordingDC::OnCall(const char* name, std::initializer_list<long> args, LPCTSTR text)
{
    m_calls.push_back(CDCCall{CString(name), std::vector<long>(args), CString(text ? text : "")});
}

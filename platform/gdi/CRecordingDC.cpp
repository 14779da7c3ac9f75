/*
 * Records the calls made on an image context and works back from the record to what was drawn.
 * OnCall appends an entry to m_calls; GetCalls and GetLines copy entries out in order.
 * WrittenTexts replays the record, carrying alignment and escapement from call to call, and takes
 * its sizes from TextBox, which measures on the live context. The boxes therefore fit the texts
 * only while the font and mapping they were written with are still in force.
 */
#include "platform/gdi/CRecordingDC.h"

#include <algorithm>
#include <cmath>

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
    // In GDI TA_CENTER (6) contains the bit of TA_RIGHT (2), so it is compared whole and tested
    // first; a plain bit test would centre right-aligned text.
    if ((align & TA_CENTER) == TA_CENTER)
        left = x - width / 2;
    else if (align & TA_RIGHT)
        left = x - width;
    int top = y;
    // TA_BASELINE (24) contains TA_BOTTOM (8) in the same way.
    if ((align & TA_BASELINE) == TA_BASELINE)
        top = y - metrics.tmAscent;
    else if (align & TA_BOTTOM)
        top = y - metrics.tmHeight;
    return CRect(left, top, left + width, top + metrics.tmHeight);
}

namespace {

// The box a text's unturned box covers once turned about the text's point
// by the escapement (tenths of a degree counter-clockwise, as the screen
// shows it).
CRect TurnedBox(const CRect& box, int x, int y, int escapement)
{
    if (escapement % 3600 == 0)
        return box;
    const double angle = escapement * 3.14159265358979323846 / 1800.0;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
    for (const POINT corner : {POINT{box.left, box.top}, POINT{box.right, box.top}, POINT{box.left, box.bottom},
                               POINT{box.right, box.bottom}}) {
        // Screen y runs down: a turn counter-clockwise on the screen.
        const double dx = corner.x - x;
        const double dy = corner.y - y;
        // At 900 tenths c is 0 and s is 1, so a corner 10 to the right of the point lands 10 above
        // it.
        const double tx = x + dx * c + dy * s;
        const double ty = y - dx * s + dy * c;
        left = std::min(left, tx);
        right = std::max(right, tx);
        top = std::min(top, ty);
        bottom = std::max(bottom, ty);
    }
    return CRect(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
                 static_cast<int>(std::lround(right)), static_cast<int>(std::lround(bottom)));
}

} // namespace

std::vector<std::pair<CString, CRect>> CRecordingDC::WrittenTexts(LPCTSTR restartAt)
{
    std::vector<std::pair<CString, CRect>> texts;
    UINT align = TA_LEFT | TA_TOP;
    int escapement = 0;
    // Growing m_calls while looping over it could move its storage and leave the loop's reference
    // dangling.
    const std::vector<CDCCall> calls = m_calls; // measuring may record calls of its own
    for (const CDCCall& call : calls) {
        // Only the texts are dropped: alignment and escapement set earlier still apply to what
        // follows.
        if (restartAt && call.name == restartAt)
            texts.clear();
        else if (call.name == "SetTextAlign")
            align = static_cast<UINT>(call.args.at(0));
        else if (call.name == "SelectFont")
            escapement = static_cast<int>(call.args.at(2));
        else if (call.name == "TextOut") {
            const int x = static_cast<int>(call.args.at(0));
            const int y = static_cast<int>(call.args.at(1));
            texts.emplace_back(call.text, TurnedBox(TextBox(call.text, x, y, align), x, y, escapement));
        }
    }
    return texts;
}

void CRecordingDC::OnCall(const char* name, std::initializer_list<long> args, LPCTSTR text)
{
    // A null text is stored as an empty one, which ToString leaves out.
    m_calls.push_back(CDCCall{CString(name), std::vector<long>(args), CString(text ? text : "")});
}

/*
 * Draws the heading at the top of a report page: a ruled band with the program lines, the project,
 * the page number and a time. Texts, font and time are set once and stay, while Update moves the
 * box and changes the page number before each Draw. Lower lines have smaller y here, so offsets
 * are subtracted from the top.
 */
#include "programs/rozezud/ui/CHeading.h"
#include "programs/rozezud/ui/DeviceUnits.h"

#include "programs/rozezud/model/NumberText.h"

#include <cstdlib>

CHeading::CHeading(int left, int top, int right, int bottom, int pageCount)
    : m_Box{left, top, right, bottom}, m_nPages(pageCount)
{
}

void CHeading::Update(int left, int top, int right, int bottom, int pageNumber)
{
    m_Box = RECT{left, top, right, bottom};
    m_nPage = pageNumber;
}

void CHeading::SetTexts(const CString& project, const CString& doneBy)
{
    m_strProject = project;
    m_strDoneBy = doneBy;
}

void CHeading::SetTime(const std::tm& time)
{
    m_Time = time;
    m_bTimeSet = true;
}

CString CHeading::DateTimeText(const std::tm& t)
{
    // tm counts months from 0 and years from 1900: month 0 and year 124 on day 5 at 09:05:00 give
    // "5.1.2024 9:5:0".
    return IntToText(t.tm_mday) + "." + IntToText(t.tm_mon + 1) + "." + IntToText(t.tm_year + 1900) + " " +
           IntToText(t.tm_hour) + ":" + IntToText(t.tm_min) + ":" + IntToText(t.tm_sec);
}

void CHeading::Draw()
{
    SetPenColor(0);
    SetPenWidth(1);
    SetPenStyle(0);
    // Only the pointer is kept, so the caller's font must live until the last Draw.
    if (m_pFont)
        SetFontIndirect(*m_pFont);
    const RECT& b = m_Box;
    // The band takes 7 % of the box height; abs makes this work whichever of top and bottom is
    // larger.
    const int t = DeviceUnits(0.07 * std::abs(b.bottom - b.top));
    DrawLine(b.left, b.top, b.right, b.top);
    DrawLine(b.left, b.top - t, b.right, b.top - t);
    DrawLine(b.left, b.top, b.left, b.top - t);
    DrawLine(b.right, b.top, b.right, b.top - t);

    const int h = m_nLineStep;
    DrawTextAt(b.left + h, b.top, "KLN VKALO");
    DrawTextAt(b.left + h, b.top - h, "Programmodul: Design versjon 1.0.1 ");
    DrawTextAt(b.left + h, b.top - 2 * h, "Prosjekt: " + m_strProject + "   " + "Utført av: " + m_strDoneBy);
    DrawTextAt(b.right - 6 * h, b.top, "Side " + IntToText(m_nPage) + " av " + IntToText(m_nPages));
    std::tm time = m_Time;
    // Without SetTime the clock is read anew at each Draw, so the pages of one report may show
    // different seconds.
    if (!m_bTimeSet) {
        const std::time_t now = std::time(nullptr);
        localtime_r(&now, &time);
    }
    DrawTextAt(DeviceUnits(0.5 * (b.left + b.right)) - 4 * h, b.top, DateTimeText(time));
}

// The heading band of a report page: publisher and program lines, project
// and done-by, "Side n av m" and the date and time of printing.
#pragma once

#include "programs/rozezud/ui/CDrawObject.h"

#include <ctime>

class CHeading : public CDrawObject {
public:
    CHeading(int left, int top, int right, int bottom, int pageCount);

    void Update(int left, int top, int right, int bottom, int pageNumber);
    void SetTexts(const CString& project, const CString& doneBy);
    void SetTextFont(const LOGFONT* font) { m_pFont = font; }
    // The moment the heading shows; the present one unless set.
    void SetTime(const std::tm& time);

    void Draw() override;

    // Day.month.year hour:minute:second, without leading zeros.
    static CString DateTimeText(const std::tm& time);

private:
    RECT m_Box;
    int m_nPage = 1;
    int m_nPages;
    int m_nLineStep = 240;
    CString m_strProject;
    CString m_strDoneBy;
    const LOGFONT* m_pFont = nullptr;
    bool m_bTimeSet = false;
    std::tm m_Time{};
};

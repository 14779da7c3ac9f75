// What the corbel tests share: a corbel document, its design and the
// messages it showed.
#pragma once

#include "programs/rozezud/model/CBeregnRozezud.h"
#include "programs/rozezud/model/CDiskDoc.h"

#include "platform/testsupport/TestSupport.h"

#include <vector>

// A new corbel document (the defaults of a new document).
inline void MakeCorbel(CDiskDoc& doc)
{
    doc.m_nElementType = ELEMENT_CORBEL;
}

// Runs the design and answers the texts of its messages; the design itself
// shows no box.
inline std::vector<CString> DesignCorbel(CDiskDoc& doc, int iterationLimit = CBeregnRozezud::kIterationLimit)
{
    TestResponder().Reset();
    CBeregnRozezud design(&doc);
    design.SetIterationLimit(iterationLimit);
    design.Design();
    EXPECT_TRUE(TestResponder().Shown().empty());
    return design.Messages().Texts();
}

// How often a text was shown.
inline int CountOf(const std::vector<CString>& texts, LPCTSTR text)
{
    int count = 0;
    for (const CString& shown : texts)
        count += shown == text ? 1 : 0;
    return count;
}

constexpr double kPi = 3.141592653589793;
// The area of one 12 mm bar, mm2.
constexpr double kArea12 = kPi * 12 * 12 / 4;

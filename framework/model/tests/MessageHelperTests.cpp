// Error reports, message boxes with a detail line, rounding and temporary
// file names.
#include "framework/model/CoreStrings.h"
#include "framework/model/QvHelpers.h"
#include "framework/model/QvMessageHelpers.h"
#include "platform/base/CArchiveException.h"
#include "platform/base/CFile.h"
#include "platform/base/CFileException.h"
#include "platform/base/MessageBox.h"
#include "platform/testsupport/TestSupport.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include <gtest/gtest.h>

// Checks the texts and icons users see for exceptions and messages, then the rounding and file
// name helpers. Message boxes are not answered by a person: TestResponder records each one, and
// the tests read text and type back from Shown(). That record is shared by the tests and grows
// with every box, so it is reset before messages are counted.
TEST(MessageHelpers, ReportsEachExceptionWithItsText)
{
    struct Case {
        const CException* exception;
        LPCTSTR shown;
    };
    const CMemoryException memory;
    const CNotSupportedException unsupported;
    const CArchiveException badSchema(CArchiveException::badSchema);
    const CArchiveException readOnly(CArchiveException::readOnly);
    const CFileException diskFull(CFileException::diskFull);
    // 99 is no known cause, so the report must fall back to the unspecified text.
    const CFileException odd(99);
    const CResourceException resource;
    const CException plain;
    const Case cases[] = {
        {&memory, "Ikke nok minne."},
        {&unsupported, "Funksjon ikke supportert."},
        {&badSchema, "Feil har oppstått ved serialisering.\nPrøvde å lese et objekt med en annen versjon av klassen."},
        {&readOnly, "Feil har oppstått ved serialisering.\nPrøvde å skrive til arkiv åpnet for lesing."},
        {&diskFull, "Feil har oppstått ved fil I/O.\nDisken er full."},
        {&odd, "Feil har oppstått ved fil I/O.\nUspesifisert feil."},
        {&resource, "Ressurs ikke funnet eller ikke allokert."},
        {&plain, "Uspesifisert feil."},
    };
    for (const Case& c : cases) {
        TestResponder().Reset();
        ReportException(*c.exception);
        // Stops the test unless exactly one box came up, since the checks below index the first
        // entry.
        ASSERT_EQ(TestResponder().Shown().size(), 1u) << c.shown;
        EXPECT_EQ(TestResponder().Shown()[0].text, c.shown);
        EXPECT_EQ(TestResponder().Shown()[0].type & MB_ICONMASK, MB_ICONERROR);
    }
    TestResponder().Reset();
    // A CUserException is reported by showing nothing at all.
    ReportException(CUserException());
    EXPECT_TRUE(TestResponder().Shown().empty());
}

// Known causes map to consecutive ids from the one for none: fileNotFound is 27168 + 2, endOfFile
// 27168 + 14. An unknown cause is not added on: 42 gives the generic 27361, not 27402.
TEST(MessageHelpers, CauseTextsFollowTheCauses)
{
    EXPECT_EQ(FileErrorTextId(CFileException(CFileException::none)), 27168u);
    EXPECT_EQ(FileErrorTextId(CFileException(CFileException::fileNotFound)), 27170u);
    EXPECT_EQ(FileErrorTextId(CFileException(CFileException::endOfFile)), 27182u);
    EXPECT_EQ(ArchiveErrorTextId(CArchiveException(CArchiveException::none)), 27360u);
    EXPECT_EQ(ArchiveErrorTextId(CArchiveException(CArchiveException::endOfFile)), 27363u);
    EXPECT_EQ(ArchiveErrorTextId(CArchiveException(CArchiveException::writeOnly)), 27364u);
    EXPECT_EQ(ArchiveErrorTextId(CArchiveException(42)), 27361u);
}

// The first argument picks the icon, true for error and false for information. An empty detail or
// a detail id of 0 adds no line break, so the text stands alone.
TEST(MessageHelpers, MessagesCarryTheirDetailOnASecondLine)
{
    TestResponder().Reset();
    ShowMessageText(false, "Beregning ferdig!", "");
    ShowMessageDetailId(true, "Feil", IDS_QV_NAME_IN_USE);
    ShowMessageById(false, IDS_QV_CALCULATED, 0);
    ShowFormattedError(IDS_QV_NAME_IN_USE, IDS_QV_NO_MEMORY);
    const auto& shown = TestResponder().Shown();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].text, "Beregning ferdig!");
    EXPECT_EQ(shown[0].type & MB_ICONMASK, MB_ICONINFORMATION);
    EXPECT_EQ(shown[1].text, "Feil\nDette navnet er allerede i bruk");
    EXPECT_EQ(shown[1].type & MB_ICONMASK, MB_ICONERROR);
    EXPECT_EQ(shown[2].text, "Beregning ferdig!");
    EXPECT_EQ(shown[3].text, "Dette navnet er allerede i bruk\nIkke nok minne.");
}

// Halves go toward positive infinity, as floor(value + 0.5) does: -2.5 gives -2, where std::round
// would give -3.
TEST(Helpers, RoundsHalvesUpward)
{
    struct Case {
        double value;
        LONG rounded;
    } cases[] = {{2.5, 3}, {-2.5, -2}, {2.49, 2}, {-2.51, -3}, {0.0, 0}, {7.0, 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(RoundNearest(c.value), c.rounded) << c.value;
        EXPECT_EQ(RoundNearestReal(c.value), c.rounded) << c.value;
    }
    // Values beyond the 32-bit range stop at its ends and NaN becomes 0, since converting them
    // directly would be undefined.
    EXPECT_EQ(RoundNearest(1e12), INT32_MAX);
    EXPECT_EQ(RoundNearest(-1e12), INT32_MIN);
    EXPECT_EQ(RoundNearest(std::nan("")), 0);
}

TEST(Helpers, FileNamesAndTemporaryFiles)
{
    CString path("C:\\data");
    AppendBackslash(path);
    EXPECT_EQ(path, "C:\\data\\");
    AppendBackslash(path);
    EXPECT_EQ(path, "C:\\data\\");
    CString unix("/tmp/");
    // A trailing forward slash counts as a separator too, so nothing is appended.
    AppendBackslash(unix);
    EXPECT_EQ(unix, "/tmp/");

    EXPECT_FALSE(FileExists(nullptr));
    CString first;
    CString second;
    ASSERT_TRUE(MakeTempFileName(first));
    ASSERT_TRUE(MakeTempFileName(second));
    EXPECT_NE(first, second);
    // MakeTempFileName creates the file, not just a name, which is why both must be removed at the
    // end.
    EXPECT_TRUE(FileExists(first));
    EXPECT_EQ(VkaloFileName(first).Left(3), "~qv");
    std::remove(first);
    std::remove(second);
}

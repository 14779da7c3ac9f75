// The reports of sections on paper, every page into a PDF file (for the
// eye: tables within the page, titles, the section and the N-M diagram
// drawn): the beam of the hand derivation checked, and a column with its
// diagram and stiffnesses.
#include "SectUiProgram.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBRBjeTGQvRec.h"
#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/CBTArmBoyleRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTBjeTGQvRec.h"
#include "concrete/members/CTRisBDSnittRec.h"
#include "concrete/members/CTTorBDSnittRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/CBRSoyTGQvRec.h"
#include "concrete/plates/CTKapSSnittRec.h"
#include "concrete/plates/CTRisSSnittRec.h"
#include "framework/graphics/CQvPrinter.h"
#include "framework/model/CVrkPrintFile.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPrinterDC.h"
#include "platform/gdi/CRecordingDC.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/CPrintInfo.h"
#include "programs/qvsect/model/CBetBerRec.h"
#include "programs/qvsect/model/CBetUtsRec.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"
#include "programs/qvsect/model/SectKinds.h"
#include "statics/model/StaticsListTypes.h"

#include "framework/graphics/tests/PdfPrinting.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// AddTail gets no record of the caller's; the one found at the position it returns is handed back
// to be filled in. The callers never delete it.
CQvRecord* Append(CQvRecordList* list)
{
    return list->GetRecordAt(list->AddTail(nullptr));
}

// The texts of each page of the report as the printer writes them, each
// with the box it covers in the labels' font of the figures (Arial of 8
// points).
std::vector<std::vector<std::pair<CString, CRect>>> PrintedPages(CVrkPrintFile& file)
{
    // The file has to be ended before it is attached to the printer, and one already closed must
    // not be ended again.
    if (!file.IsClosed())
        file.WriteEnd();
    // An A4 sheet in tenths of a millimetre: at 254 units to the inch, 2100 by 2970 units are 210
    // by 297 mm.
    CRecordingDC paper(2100, 2970, 254);
    CPrintInfo info;
    CQvPrinter printer;
    EXPECT_TRUE(printer.AttachPrintFile(&file));
    printer.BeginPrinting(&paper, &info);
    std::vector<std::vector<std::pair<CString, CRect>>> pages;
    // Pages count from 1. The limit stops the loop after 39 pages if the printer never reports the
    // last one.
    for (int page = 1; page < 40; ++page) {
        // Drops the calls of the page before, so that the texts collected below belong to this
        // page alone.
        paper.ClearCalls();
        info.m_nCurPage = static_cast<UINT>(page);
        if (!printer.PrintPage(&paper, &info))
            break;
        LOGFONT lf{};
        // 8 points at 254 units to the inch are 8 * 254 / 72 = 28.2 units. The negative sign asks
        // for the height of the characters and not of the whole line cell.
        lf.lfHeight = -28;
        std::strcpy(lf.lfFaceName, "Arial");
        CFont font;
        font.CreateFontIndirect(&lf);
        // The font is selected while WrittenTexts measures the boxes. The previous one goes back
        // before the local font is destroyed at the end of the round, since a font must not be
        // deleted while a device context holds it.
        CFont* previous = paper.SelectObject(&font);
        pages.push_back(paper.WrittenTexts());
        paper.SelectObject(previous);
        if (page >= printer.GetLastPage())
            break;
    }
    printer.EndPrinting(&paper, &info);
    return pages;
}

// The texts of the pages that begin as one of the texts given, with the
// pairs of them that write over each other ("a on b").
std::vector<std::string> Overlapping(const std::vector<std::vector<std::pair<CString, CRect>>>& pages,
                                     std::initializer_list<const char*> starts, size_t& found)
{
    std::vector<std::string> over;
    // Counts the chosen labels over all pages. The caller needs it to tell "nothing overlaps" from
    // "no such label was found", as both give an empty list.
    found = 0;
    for (const auto& texts : pages) {
        std::vector<std::pair<CString, CRect>> chosen;
        for (const auto& text : texts) {
            for (const char* start : starts) {
                // Only the beginning counts: "bfv = 500" is chosen by "bfv = " but not by "b = ".
                // The break keeps a text that fits two of the beginnings from being chosen twice
                // and then overlapping itself.
                if (text.first.Find(start) == 0) {
                    chosen.push_back(text);
                    break;
                }
            }
        }
        found += chosen.size();
        for (size_t i = 0; i < chosen.size(); ++i) {
            // Starting at i + 1 compares each pair once and no label with itself: three labels on
            // a page give three pairs. Labels on different pages are never compared.
            for (size_t j = i + 1; j < chosen.size(); ++j) {
                CRect common;
                // True only for a common area that isn't empty, so boxes that merely touch, one
                // ending at 100 and the next beginning there, count as apart.
                if (common.IntersectRect(chosen[i].second, chosen[j].second))
                    over.push_back(std::string(chosen[i].first) + " on " + std::string(chosen[j].first));
            }
        }
    }
    return over;
}

} // namespace

// Fills in material, geometry, bars, stirrup, loads and options, calculates, and only then writes
// the report. The test checks the state and that pages come out; how they look is left to the eye.
TEST(SectReportOnPaper, TheBeamOfTheHandDerivation)
{
    SectUiProgram program;
    CQvSectDoc* document = program.NewDocument(SK_RECT_BEAM);
    CZavudaa1QvRec* run = document->GetRunRecord();
    run->GetMaterial()->SetFloat(30.0f, kTyped, nullptr, BM_B_CLASS);
    run->GetGeometry()->SetFloat(300.0f, kTyped, nullptr, RT_WIDTH);
    run->GetGeometry()->SetFloat(600.0f, kTyped, nullptr, RT_HEIGHT);
    // Four bars of 20 at the bottom have an area of about 1257, two of 12 at the top about 226.
    for (const auto& [typeId, diameter, bars] :
         {std::tuple{CM_LIST_GIVEN_BOTTOM, 20.0f, 4}, std::tuple{CM_LIST_GIVEN_TOP, 12.0f, 2}}) {
        CQvRecord* group = Append(run->GetSectionList(typeId));
        group->SetFloat(diameter, kTyped, nullptr, BA_DIAMETER);
        group->SetInt(bars, kTyped, nullptr, BA_BARS);
        group->SetFloat(45.0f, kTyped, nullptr, BA_COVER);
    }
    // Unlike the bar groups, the stirrup isn't appended: the new document already has one, and it
    // is changed in place.
    CBTArmBQvRec* stirrup = run->GetStirrupList()->GetFirstStirrup();
    stirrup->SetFloat(35.0f, kTyped, nullptr, BQ_COVER);
    stirrup->SetFloat(200.0f, kTyped, nullptr, BQ_SPACING);
    CQvRecord* section = Append(run->GetCapacityList());
    section->SetFloat(200.0f, kTyped, nullptr, KS_MOMENT);
    section->SetFloat(150.0f, kTyped, nullptr, KS_STRUT_SHEAR);
    section->SetFloat(150.0f, kTyped, nullptr, KS_STIRRUP_SHEAR);
    section->SetFloat(20.0f, kTyped, nullptr, KS_TORSION);
    CQvRecord* crack = Append(run->GetCrackList());
    crack->SetFloat(80.0f, kTyped, nullptr, RS_PERMANENT);
    crack->SetFloat(40.0f, kTyped, nullptr, RS_VARIABLE);
    run->GetOptions()->SetInt(1, kTyped, nullptr, BB_MODE);
    // The whole state is compared, 0x3A being the bits 0x20, 0x10, 0x08 and 0x02, so one bit more
    // or less fails. The failure is fatal, and no report is then written.
    ASSERT_EQ(document->Calculate(), 0x3A);

    auto* contents = dynamic_cast<CBetUtsRec*>(run->GetPrintContents());
    std::unique_ptr<CVrkPrintFile> file = contents->WritePrintFile();
    ASSERT_NE(file, nullptr);
    const CString pdf = TestOutputFolder() + "/qvsect-rapport-bjelke.pdf";
    EXPECT_GE(PrintToPdf(*file, pdf, "Rapport", 50), 1);
    document->OnCloseDocument();
}

TEST(SectReportOnPaper, AColumnWithItsDiagram)
{
    SectUiProgram program;
    CQvSectDoc* document = program.NewDocument(SK_RECT_COLUMN);
    CZavudaa1QvRec* run = document->GetRunRecord();
    run->GetGeometry()->SetFloat(400.0f, kTyped, nullptr, RS_WIDTH);
    run->GetGeometry()->SetFloat(400.0f, kTyped, nullptr, RS_HEIGHT);
    // The same three bars on both sides make the reinforcement symmetric.
    for (const int typeId : {CM_LIST_GIVEN_BOTTOM, CM_LIST_GIVEN_TOP}) {
        CQvRecord* group = Append(run->GetSectionList(typeId));
        group->SetFloat(20.0f, kTyped, nullptr, BA_DIAMETER);
        group->SetInt(3, kTyped, nullptr, BA_BARS);
        group->SetFloat(50.0f, kTyped, nullptr, BA_COVER);
    }
    // Two loads of nearly the same eccentricity: 60 / 800 = 0.075 and 120 / 1500 = 0.08.
    for (const auto& [n, m] : {std::pair{-800.0f, 60.0f}, std::pair{-1500.0f, 120.0f}}) {
        CQvRecord* load = Append(run->GetCapacityList());
        load->SetFloat(n, kTyped, nullptr, SC_PERMANENT_N);
        load->SetFloat(m, kTyped, nullptr, SC_PERMANENT_M);
        load->SetFloat(40.0f, kTyped, nullptr, SC_SHEAR);
    }
    // The crack list of a column takes the same SC_ fields as its capacity list, where the beam
    // above uses RS_ fields for cracks and KS_ fields for capacity.
    CQvRecord* crack = Append(run->GetCrackList());
    crack->SetFloat(-600.0f, kTyped, nullptr, SC_PERMANENT_N);
    crack->SetFloat(50.0f, kTyped, nullptr, SC_PERMANENT_M);
    run->GetOptions()->SetInt(1, kTyped, nullptr, BB_MODE);
    const int state = document->Calculate();
    // Only the bits 0x80, 0x40, 0x20 and 0x08 are required and others may be set too: 0xEA passes,
    // 0xE0 doesn't. A failure here isn't fatal, so the report is still written for the eye.
    EXPECT_EQ(state & 0xE8, 0xE8) << state;

    auto* contents = dynamic_cast<CBetUtsRec*>(run->GetPrintContents());
    std::unique_ptr<CVrkPrintFile> file = contents->WritePrintFile();
    ASSERT_NE(file, nullptr);
    EXPECT_GE(PrintToPdf(*file, TestOutputFolder() + "/qvsect-rapport-soyle.pdf", "Rapport", 50), 1);
    document->OnCloseDocument();
}

TEST(SectReportOnPaper, TheWidthsOfATBeamAreWrittenApart)
{
    // The geometry of a T-beam without overhangs, and with narrow ones: the
    // chain "bfv = ...", "b = ...", "bfh = ..." under the figure on paper
    // with no label over another.
    for (const float overhang : {0.0f, 40.0f, 500.0f}) {
        SCOPED_TRACE(overhang);
        // Each overhang gets a program and a document of its own, so no width is carried over from
        // the round before.
        SectUiProgram program;
        CQvSectDoc* document = program.NewDocument(SK_T_BEAM);
        CZavudaa1QvRec* run = document->GetRunRecord();
        // The value must be accepted, 0 included. If it were refused, the beam would keep its old
        // flanges and the round would test another shape than the trace says.
        for (const int field : {TT_LEFT_FLANGE, TT_RIGHT_FLANGE})
            ASSERT_TRUE(run->GetGeometry()->SetFloat(overhang, kTyped, nullptr, field));
        auto* contents = dynamic_cast<CBetUtsRec*>(run->GetPrintContents());
        std::unique_ptr<CVrkPrintFile> file = contents->WritePrintFile();
        ASSERT_NE(file, nullptr);
        size_t found = 0;
        EXPECT_EQ(Overlapping(PrintedPages(*file), {"bfv = ", "b = ", "bfh = "}, found), std::vector<std::string>{});
        // One of each label in the whole report, even with no overhang. Without this count the
        // check above would also pass on a report that lacks the labels.
        EXPECT_EQ(found, 3u);
        document->OnCloseDocument();
    }
}

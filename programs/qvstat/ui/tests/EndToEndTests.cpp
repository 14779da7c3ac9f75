// An engineer's acceptance of the statics program, in code: two spans of
// 6000 mm on three free supports with a standard section, a permanent load
// case "G" and an office load "P" of 10 and 5 kN/m on both spans, the
// combinations generated, the statics and displacements calculated and
// checked against hand values within 1 %, then saved under a name with
// æøå, closed and opened again with the same results.
//
// Hand values: two equal spans L = 6 m under q: the middle support carries
// q L^2 / 8 and 10/8 q L, the end supports 3/8 q L, the shear beside the
// middle support is 5/8 q L and the moment at x from an end support is
// 3/8 q L x - q x^2 / 2. G (10 kN/m): 45 kNm, 75 kN, 22.5 kN, -25.2 kNm at
// 2100 and 2400 mm. The ultimate extremes follow "P er dominerende",
// 19.38 kN/m: 87.2 kNm, 72.7 kN, 48.8 kNm, reactions 43.6 and 145.4 kN; the
// smallest reactions are those of G alone. Deflection of such a span,
// q L^4 / (185 EI) with EI = 20000 x 3.375e8 Nmm2: 10.4 mm under G, 16.1 mm
// at most in the serviceability combinations.
#include "BeamResults.h"
#include "StatUiProgram.h"

#include "framework/model/CQvRecordList.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/base/StandardIds.h"
#include "platform/dialog/CSpreadSheet.h"
#include "platform/window/WinMessages.h"
#include "programs/qvstat/ui/CQvStatDoc.h"
#include "statics/model/CForskyFeltKBRec.h"
#include "statics/model/CGenMatQvRec.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/COpplExtKreftKBRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTExtrKBSnittRec.h"
#include "statics/model/CTGeomKBRec.h"
#include "statics/model/CTLastKBSnittRec.h"
#include "statics/model/StaticsListTypes.h"
#include "statics/ui/CKombGenererDial.h"
#include "statics/ui/CStatBjelk3WaySplitter.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

namespace {

using QvStatEndToEnd = QvStatProgram;

CKnuteOpplKBElem* Node(CStatBjelkQvRec* run, int index)
{
    return static_cast<CKnuteOpplKBElem*>(run->GetNodes()->GetAt(index));
}

CStavQvElem* Span(CStatBjelkQvRec* run, int index)
{
    return static_cast<CStavQvElem*>(run->GetSpans()->GetAt(index));
}

CQvTverrElem* StationAt(CStatBjelkQvRec* run, int span, float x)
{
    CQvRecordList* stations = Span(run, span)->GetStations();
    for (POSITION pos = stations->GetHeadPosition(); pos;) {
        auto* station = static_cast<CQvTverrElem*>(stations->GetNextRecord(pos));
        if (std::fabs(station->GetPosition() - x) <= 0.01f)
            return station;
    }
    return nullptr;
}

CLastKBRec* LoadCase(CStatBjelkQvRec* run, const char* name)
{
    CQvRecordList* cases = run->GetLoadCases();
    for (int i = 0; i < cases->GetCount(); ++i) {
        auto* loadCase = static_cast<CLastKBRec*>(cases->GetAt(i));
        if (loadCase->GetString(LCF_NAME) == name)
            return loadCase;
    }
    return nullptr;
}

// What the result tables show of the beam, named.
struct Results {
    // G alone: kNm and kN.
    float gSupportMoment = NAN;
    std::vector<float> gReactions;
    float gMoment2100 = NAN;
    float gMoment2400 = NAN;
    // The ultimate envelope.
    float ulsSupportMoment = NAN;
    float ulsSupportShear = NAN;
    float ulsMoment2100 = NAN;
    float ulsMoment2400 = NAN;
    std::vector<float> largestReactions;
    std::vector<float> smallestReactions;
    // The serviceability envelope of the spans, mm.
    float fmax = NAN;
    float fg = NAN;

    bool operator==(const Results&) const = default;
};

// The larger in size of two values.
float Larger(float a, float b)
{
    return std::fabs(a) >= std::fabs(b) ? a : b;
}

Results ReadResults(CStatBjelkQvRec* run)
{
    Results r;
    CLastKBRec* g = LoadCase(run, "G");
    if (!g)
        return r;
    // The moment over the middle support: the end of the first span (the
    // support's own moment is that of a fixed support, none here).
    const auto gMoment = [&](int span, float x) {
        float at = 0.0f;
        CQvTverrElem* station = StationAt(run, span, x);
        auto* record = station ? dynamic_cast<CTLastKBSnittRec*>(station->FindLoadCaseResult(at, g)) : nullptr;
        return record ? record->GetValue(1) / 1e6f : NAN;
    };
    r.gSupportMoment = gMoment(0, 6000.0f);
    for (int node = 0; node < 3; ++node) {
        CQvRecord* support = Node(run, node)->GetLoadCaseSupportForces(g);
        r.gReactions.push_back(support ? support->GetFloat(2) / 1e3f : NAN);
    }
    r.gMoment2100 = gMoment(0, 2100.0f);
    r.gMoment2400 = gMoment(0, 2400.0f);

    const auto envelope = [](CQvTverrElem* station) {
        return station ? dynamic_cast<CTExtrKBSnittRec*>(station->GetCombinationResult(nullptr, ST_ENVELOPE_ULS))
                       : nullptr;
    };
    if (CTExtrKBSnittRec* e = envelope(StationAt(run, 0, 6000.0f))) {
        r.ulsSupportMoment = Larger(e->GetValue(1), e->GetValue(4));
        r.ulsSupportShear = Larger(e->GetValue(7), e->GetValue(10));
    }
    if (CTExtrKBSnittRec* e = envelope(StationAt(run, 0, 2100.0f)))
        r.ulsMoment2100 = Larger(e->GetValue(1), e->GetValue(4));
    if (CTExtrKBSnittRec* e = envelope(StationAt(run, 0, 2400.0f)))
        r.ulsMoment2400 = Larger(e->GetValue(1), e->GetValue(4));
    for (int node = 0; node < 3; ++node) {
        CQvRecordList* list = Node(run, node)->GetList(ST_LIST_SUPPORT_ENVELOPES);
        auto* e = list ? dynamic_cast<COpplExtKreftKBRec*>(list->GetAt(ST_ENVELOPE_ULS)) : nullptr;
        r.largestReactions.push_back(e ? e->GetValue(11) : NAN);
        r.smallestReactions.push_back(e ? e->GetValue(16) : NAN);
    }
    r.fmax = 0.0f;
    r.fg = 0.0f;
    for (int span = 0; span < 2; ++span) {
        CQvRecordList* list = Span(run, span)->GetList(ST_LIST_SPAN_DISPLACEMENTS);
        auto* e = list && list->GetCount() > 0 ? dynamic_cast<CForskyFeltKBRec*>(list->GetAt(0)) : nullptr;
        if (!e)
            return r;
        r.fmax = std::max({r.fmax, std::fabs(e->GetValue(1)), std::fabs(e->GetValue(3))});
        r.fg = std::max(r.fg, std::fabs(e->GetValue(2)));
    }
    return r;
}

std::vector<std::string> CombinationNames(CStatBjelkQvRec* run)
{
    std::vector<std::string> names;
    for (int i = 0; i < run->GetCombinations()->GetCount(); ++i)
        names.emplace_back(run->GetCombinations()->GetAt(i)->GetString(KB_NAME).c_str());
    return names;
}

// Within 1 % of the hand value.
void ExpectNear(float value, double expected, const char* what)
{
    EXPECT_NEAR(value, expected, 0.01 * std::fabs(expected)) << what;
}

// The paths of texts of every item of the tree, parents first.
void CollectPaths(const CTreeItemRef& first, std::vector<std::string>& path,
                  std::vector<std::vector<std::string>>& paths)
{
    for (CTreeItemRef item = first; !item.IsNull(); item = item.GetNextSibling()) {
        path.emplace_back(static_cast<LPCTSTR>(item.GetText()));
        paths.push_back(path);
        CollectPaths(item.GetChild(), path, paths);
        path.pop_back();
    }
}

// The texts of the window and of all windows in it: every cell of a table,
// the text of any other control.
void CollectTexts(CWnd* window, std::vector<std::string>& texts)
{
    for (CWnd* child = window->GetWindow(GW_CHILD); child; child = child->GetNextWindow()) {
        if (auto* sheet = dynamic_cast<CSpreadSheet*>(child)) {
            const long rows = std::min(sheet->GetMaxRows(), 80L);
            for (long row = 0; row <= rows; ++row) {
                for (long column = 0; column <= sheet->GetMaxCols(); ++column)
                    texts.emplace_back(static_cast<LPCTSTR>(sheet->GetCellText(column, row)));
            }
        } else {
            CString text;
            child->GetWindowText(text);
            texts.emplace_back(static_cast<LPCTSTR>(text));
        }
        CollectTexts(child, texts);
    }
}

} // namespace

TEST_F(QvStatEndToEnd, TwoSpansUnderOwnWeightAndOfficeLoadAsAnEngineerChecksThem)
{
    ASSERT_TRUE(Start());
    CQvStatDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    CStatBjelkQvRec* run = Run();

    // The material's E and the standard section "T1", then the spans.
    ASSERT_GE(run->GetMaterials()->GetCount(), 1);
    ASSERT_TRUE(run->GetMaterials()->GetAt(0)->SetFloat(20000.0f, kTyped, nullptr, GM_E));
    CTGeomKBRec* section = AddSection();
    ASSERT_TRUE(section->SetString("T1", kTyped, nullptr, TG_NAME));
    ASSERT_TRUE(section->SetFloat(45000.0f, kTyped, nullptr, TG_AREA));
    ASSERT_TRUE(section->SetFloat(3.375e8f, kTyped, nullptr, TG_INERTIA));
    section->SetInt(1, kTyped, nullptr, TG_STANDARD);
    EXPECT_NE(section->GetInt(TG_STANDARD), 0);
    AddSpan(6000.0f);
    AddSpan(6000.0f);
    ASSERT_EQ(run->GetNodes()->GetCount(), 3);
    for (int node = 0; node < 3; ++node)
        Node(run, node)->SetInt(ST_FREE, kTyped, nullptr, KO_TYPE);
    for (int node = 0; node < 3; ++node)
        EXPECT_EQ(Node(run, node)->GetInt(KO_TYPE), ST_FREE) << node;
    AddLoadCase("G", 10.0f);
    AddLoadCase("P", 5.0f);
    Process();

    // "Generering kombinasjoner": G own weight, P offices and dominant,
    // both kinds of combination.
    {
        CKombGenererDial dialog(document);
        WhenModalLoopRuns([&] {
            CSpreadControl* grid = dialog.GetGrid();
            ASSERT_NE(grid, nullptr);
            grid->SetCellText(2, 1, "Egenvekt");
            grid->SetCellText(2, 2, "B: Kontorer");
            grid->SetCellText(3, 2, "Ja");
            for (const int box : {IDC_BJ_MAKE_ULS, IDC_BJ_MAKE_SLS})
                ClickTestWindow(dialog.GetDlgItem(box)->m_hWnd);
            dialog.SendMessage(WM_COMMAND, IDOK, 0);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
    }
    EXPECT_EQ(LoadCase(run, "G")->GetCategory(), 1);
    EXPECT_EQ(LoadCase(run, "P")->GetCategory(), 3);
    EXPECT_TRUE(LoadCase(run, "P")->IsDominant());
    EXPECT_EQ(CombinationNames(run),
              (std::vector<std::string>{"Ingen dominerende", "P er dominerende", "Tilnærmet permanent",
                                        "P er dominerende. Karakteristisk", "P er dominerende. Ofte forekommende."}));

    Calculate();
    ASSERT_EQ(document->GetCalcState(), BJ_CALC_STATICS | BJ_CALC_DISPLACEMENTS);
    const Results r = ReadResults(run);
    // G alone.
    ExpectNear(std::fabs(r.gSupportMoment), 45.0, "G: moment over the middle support");
    ASSERT_EQ(r.gReactions.size(), 3u);
    ExpectNear(r.gReactions[0], 22.5, "G: left reaction");
    ExpectNear(r.gReactions[1], 75.0, "G: middle reaction");
    ExpectNear(r.gReactions[2], 22.5, "G: right reaction");
    ExpectNear(std::fabs(r.gMoment2100), 25.2, "G: moment at 2100");
    ExpectNear(std::fabs(r.gMoment2400), 25.2, "G: moment at 2400");
    // The span's moment has the other sign than the support's.
    EXPECT_LT(r.gMoment2100 * r.gSupportMoment, 0.0f);
    // The ultimate extremes of "P er dominerende".
    ExpectNear(std::fabs(r.ulsSupportMoment), 87.2, "ULS: moment over the middle support");
    ExpectNear(std::fabs(r.ulsSupportShear), 72.7, "ULS: shear beside the middle support");
    ExpectNear(std::fabs(r.ulsMoment2100), 48.8, "ULS: moment at 2100");
    ExpectNear(std::fabs(r.ulsMoment2400), 48.8, "ULS: moment at 2400");
    const double largest[] = {43.6, 145.4, 43.6};
    const double smallest[] = {22.5, 75.0, 22.5};
    for (int node = 0; node < 3; ++node) {
        SCOPED_TRACE(node);
        ExpectNear(r.largestReactions[static_cast<std::size_t>(node)], largest[node], "ULS: largest reaction");
        ExpectNear(r.smallestReactions[static_cast<std::size_t>(node)], smallest[node], "ULS: smallest reaction");
    }
    // The serviceability displacements.
    ExpectNear(r.fmax, 16.1, "SLS: fmax");
    ExpectNear(r.fg, 10.4, "SLS: fg");
    std::cout << "G: " << r.gSupportMoment << " kNm, " << r.gReactions[0] << " / " << r.gReactions[1] << " / "
              << r.gReactions[2] << " kN, " << r.gMoment2100 << " / " << r.gMoment2400 << " kNm\n"
              << "ULS: " << r.ulsSupportMoment << " kNm, " << r.ulsSupportShear << " kN, " << r.ulsMoment2100 << " / "
              << r.ulsMoment2400 << " kNm, largest " << r.largestReactions[0] << " / " << r.largestReactions[1]
              << " / " << r.largestReactions[2] << ", smallest " << r.smallestReactions[0] << " / "
              << r.smallestReactions[1] << " / " << r.smallestReactions[2] << " kN\n"
              << "SLS: fmax " << r.fmax << " mm, fg " << r.fg << " mm\n";

    // Saved under a name with æøå, closed, opened again: the same tables,
    // not marked as changed.
    const CString path = m_folder + "/Kontorbjelke æøå ÆØÅ.qv2";
    ASSERT_TRUE(document->DoSave(path));
    EXPECT_FALSE(document->IsModified());
    Command(ID_FILE_CLOSE);
    Process();
    ASSERT_EQ(ActiveDocument(), nullptr);
    auto* reopened = dynamic_cast<CQvStatDoc*>(m_app->OpenDocumentFile(path));
    ASSERT_NE(reopened, nullptr);
    Process();
    EXPECT_FALSE(reopened->IsModified());
    EXPECT_EQ(reopened->GetCalcState(), BJ_CALC_STATICS | BJ_CALC_DISPLACEMENTS);
    EXPECT_EQ(CombinationNames(reopened->GetStatBjelkRec()),
              (std::vector<std::string>{"Ingen dominerende", "P er dominerende", "Tilnærmet permanent",
                                        "P er dominerende. Karakteristisk", "P er dominerende. Ofte forekommende."}));
    EXPECT_TRUE(ReadResults(reopened->GetStatBjelkRec()) == r);
}

TEST_F(QvStatEndToEnd, TheCalculatedBeamSavedClosedAndOpenedAgainShowsEveryTableAsItWas)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(NewDocument(), nullptr);
    Enlarge();
    TypeAcceptanceBeam();
    GenerateCombinations();
    Calculate();
    ASSERT_EQ(ActiveDocument()->GetCalcState(), BJ_CALC_STATICS | BJ_CALC_DISPLACEMENTS);

    // Every place of the tree, and what its table shows.
    const auto tables = [this] {
        std::vector<std::vector<std::string>> paths;
        std::vector<std::string> path;
        CollectPaths(Items().GetRootItem(), path, paths);
        std::vector<std::vector<std::string>> shown;
        for (const std::vector<std::string>& p : paths) {
            std::vector<const char*> texts;
            for (const std::string& text : p)
                texts.push_back(text.c_str());
            CTreeItemRef item = Find(texts);
            if (item.IsNull())
                continue;
            item.Select();
            Process();
            std::vector<std::string> table = p;
            if (CWnd* view = Workspace()->GetFirstRightView())
                CollectTexts(view, table);
            shown.push_back(table);
        }
        return shown;
    };
    const std::vector<std::vector<std::string>> before = tables();
    ASSERT_GT(before.size(), 20u);
    // The tables were read: the supports' type, the section, the largest
    // ultimate reaction over the middle support (145.4 kN).
    const auto shows = [&](const std::string& start) {
        return std::any_of(before.begin(), before.end(), [&](const std::vector<std::string>& table) {
            return std::any_of(table.begin(), table.end(),
                               [&](const std::string& text) { return text.rfind(start, 0) == 0; });
        });
    };
    for (const char* text : {"Fri", "T1", "145"})
        EXPECT_TRUE(shows(text)) << text;
    const std::vector<Value> results = AllResults(Run());

    const CString path = m_folder + "/Kontorbjelke beregnet æøå.qv2";
    ASSERT_TRUE(ActiveDocument()->DoSave(path));
    Command(ID_FILE_CLOSE);
    ASSERT_EQ(ActiveDocument(), nullptr);
    ASSERT_NE(m_app->OpenDocumentFile(path), nullptr);
    Process();
    ASSERT_NE(ActiveDocument(), nullptr);
    Enlarge();
    EXPECT_FALSE(ActiveDocument()->IsModified());
    EXPECT_EQ(ActiveDocument()->GetCalcState(), BJ_CALC_STATICS | BJ_CALC_DISPLACEMENTS);
    ExpectSameResults(AllResults(Run()), results);
    const std::vector<std::vector<std::string>> after = tables();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(after[i], before[i]) << before[i][std::min<std::size_t>(before[i].size(), 1) - 1];
    // Looking at every table changes nothing.
    EXPECT_FALSE(ActiveDocument()->IsModified());
}

// Pictures of the engineer's acceptance beam for the eye: two spans of
// 6000 mm, the section "T1", the load cases "G" and "P" and the generated
// combinations, calculated. Every place of the tree with its table, the
// graphic editor with the beam, the window of the section-force curves,
// and the report as the program prints it, into a PDF file.
#include "StatUiProgram.h"

#include "framework/graphics/CQvPrinter.h"
#include "framework/graphics/tests/PdfPrinting.h"
#include "framework/model/CQvPrintFile.h"
#include "platform/gdi/CPrinterDC.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/window/CPrintInfo.h"
#include "programs/qvstat/ui/CQvStatDoc.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/ui/CStatBjelk3WaySplitter.h"
#include "statics/ui/StaticsGraphicWindows.h"

#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace {

class AcceptancePictures : public QvStatProgram {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start());
        ASSERT_NE(NewDocument(), nullptr);
        Enlarge();
        TypeAcceptanceBeam();
        GenerateCombinations();
        Calculate();
        ASSERT_EQ(ActiveDocument()->GetCalcState(), BJ_CALC_STATICS | BJ_CALC_DISPLACEMENTS);
    }

    bool Save(const std::string& name)
    {
        for (int i = 0; i < 4; ++i)
            Process();
        MainFrame()->UpdateWindow();
        Process();
        return SaveWindowPicture(MainFrame()->m_hWnd, TestOutputFolder() + "/" + name.c_str());
    }

    // The lower pane this high, the table above it the rest.
    void LowerPane(int tableHeight)
    {
        Workspace()->GetInnerSplitter().SetRowInfo(0, tableHeight, 10);
        Workspace()->GetInnerSplitter().RecalcLayout();
        Process();
        if (CWnd* lower = Workspace()->GetSecondRightView()) {
            lower->Invalidate(FALSE);
            lower->UpdateWindow();
        }
        Process();
    }
};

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

// A file name of the item's text: letters and digits, the rest a dash.
std::string FileName(int index, const std::string& text)
{
    std::string name = "qvstat-aksept-" + std::string(index < 10 ? "0" : "") + std::to_string(index) + "-";
    for (const char c : text)
        name += std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 128 ? c : '-';
    return name + ".png";
}

} // namespace

TEST_F(AcceptancePictures, EveryPlaceOfTheTreeWithItsTable)
{
    std::vector<std::vector<std::string>> paths;
    std::vector<std::string> path;
    CollectPaths(Items().GetRootItem(), path, paths);
    ASSERT_GT(paths.size(), 10u);
    int index = 0;
    for (const std::vector<std::string>& p : paths) {
        SCOPED_TRACE(p.back());
        std::vector<const char*> texts;
        for (const std::string& text : p)
            texts.push_back(text.c_str());
        CTreeItemRef item = Find(texts);
        ASSERT_FALSE(item.IsNull());
        item.Select();
        Process();
        EXPECT_TRUE(Save(FileName(++index, p.back())));
    }
}

TEST_F(AcceptancePictures, TheEditorWithTheBeamAndTheSectionForceCurves)
{
    ASSERT_TRUE(Workspace()->SelectSourceInTree(Run()->GetNodes(), 0));
    Process();
    LowerPane(220);
    ASSERT_NE(dynamic_cast<CKnuteOpplKBGrafView*>(Workspace()->GetSecondRightView()), nullptr);
    EXPECT_TRUE(Save("qvstat-aksept-redigering.png"));

    const CTreeItemRef item = Find({"Statikk for kontinuerlig bjelke", "Statikkresultater", "Ekstremverdier",
                                    "Snittkrefter"});
    ASSERT_FALSE(item.IsNull());
    CTreeItemRef(item).Select();
    Process();
    LowerPane(150);
    auto* curves = dynamic_cast<CTKombKBSnittGrafView*>(Workspace()->GetSecondRightView());
    ASSERT_NE(curves, nullptr);
    EXPECT_TRUE(Save("qvstat-aksept-snittkraftkurver.png"));
}

TEST_F(AcceptancePictures, TheReportOnPaper)
{
    CQvPrintFile* built = nullptr;
    ASSERT_TRUE(MainFrame()->BuildPrintFile(ActiveDocument(), built));
    const std::unique_ptr<CQvPrintFile> file(built);
    ASSERT_NE(file, nullptr);
    EXPECT_GE(PrintToPdf(*file, TestOutputFolder() + "/qvstat-aksept-rapport.pdf", "Statikk"), 2);
}

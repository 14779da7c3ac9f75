// Pictures of the statics tables of a calculated beam of three spans, with
// the tree and the beam's figure beside them: the main geometry with its
// support and span grids, a load case, a combination, the summary of the
// section forces, one span's section forces, the displacements and the
// support forces. Saved in the test output folder to be looked at.
#include "TableProgram.h"

#include "platform/testsupport/TestSupport.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "statics/ui/CBjelkeMainFrame.h"
#include "statics/ui/StaticsTableViews.h"

#include <vector>

namespace {

constexpr const char* kModel = "Statikk for kontinuerlig bjelke";

class TablePictures : public TableProgram {
protected:
    bool Select(const std::vector<const char*>& path)
    {
        const CTreeItemRef item = Find(path);
        if (item.IsNull())
            return false;
        CTreeItemRef(item).Select();
        Process();
        return true;
    }
};

struct Picture {
    const char* file;
    std::vector<const char*> path; // in the tree
    const CRuntimeClass* view;
};

} // namespace

TEST_F(TablePictures, TheViewsOfACalculatedBeam)
{
    BuildThreeSpanBeam(true, true);
    const std::vector<Picture> pictures = {
        {"statics-load-case.png", {kModel, "Laster", "Lasttilfelle", "Nyttelast"}, RUNTIME_CLASS(CLastKBAlfaView)},
        {"statics-combination.png", {kModel, "Laster", "Lastkombinasjon", "Brudd 1"}, RUNTIME_CLASS(CKombKBAlfaView)},
        {"statics-summary.png",
         {kModel, "Statikkresultater", "Ekstremverdier", "Snittkrefter"},
         RUNTIME_CLASS(CFeltKreftKBAlfaView)},
        {"statics-span-sections.png",
         {kModel, "Statikkresultater", "Ekstremverdier", "Snittkrefter", "Feltnummer: 2"},
         RUNTIME_CLASS(CTKombKBSnittAlfaView)},
        {"statics-displacements.png",
         {kModel, "Statikkresultater", "Ekstremverdier", "Forskyvning"},
         RUNTIME_CLASS(CForskyFeltKBAlfaView)},
        {"statics-support-forces.png",
         {kModel, "Statikkresultater", "Ekstremverdier", "Oppleggskrefter Bruddkombinasjoner"},
         RUNTIME_CLASS(COpplKKreftKBAlfaView)},
        {"statics-main-geometry.png", {kModel}, RUNTIME_CLASS(CKnuteOpplKBAlfaView)},
    };
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.file);
        ASSERT_TRUE(Select(p.path));
        CWnd* view = Workspace()->GetFirstRightView();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->IsKindOf(p.view));
        // The grids lay themselves out once the window system has had
        // its turn.
        for (int i = 0; i < 4; ++i)
            Process();
        CRect shown;
        view->GetWindowRect(&shown);
        EXPECT_TRUE(SaveWindowPicture(MainFrame()->GetSafeHwnd(), TestOutputFolder() + "/" + p.file));
        // The picture is of the pane as it stands.
        CRect after;
        view->GetWindowRect(&after);
        EXPECT_EQ(after.Height(), shown.Height());
        EXPECT_GT(shown.Height(), 300);
    }
}

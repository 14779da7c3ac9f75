// The load cases in the project tree: the list of cases and one item per
// case, and the entry of a case the user made with its model's one-case
// format for copy and paste.
#include "SoilViewProgram.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/QvClipboardHelpers.h"
#include "framework/ui/CVrkListNode.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CLastGeoRec.h"
#include "programs/qvsoil/model/SoilFormats.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Whether the view offers the format for copy and paste.
bool Offers(const CQvChangeView& view, const char* format)
{
    for (int i = 0; i < view.GetClipboardFormatCount(); ++i) {
        if (view.GetClipboardFormat(i) == QvClipboardFormat(format))
            return true;
    }
    return false;
}

} // namespace

TEST(LoadCaseEntries, TheCasesStandInTheTreeAsAListOfItemsAndCopyUnderTheirModelsFormat)
{
    const struct {
        SoilView view;
        int model;
        const char* oneCase;
    } cases[] = {{SoilView::Wall, GT_MODEL_WALL, GT_CLIP_LOAD_WALL},
                 {SoilView::Footing, GT_MODEL_FOOTING, GT_CLIP_LOAD_FOOTING},
                 {SoilView::Footing, GT_MODEL_STRIP, GT_CLIP_LOAD_STRIP}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        SoilViewProgram program;
        ASSERT_NE(program.Open(c.view, c.model), nullptr);
        CQvRecordList* list = *program.Run()->GetProblem()->GetChildList(ST_LIST_LOAD_CASES);
        ASSERT_NE(list, nullptr);
        auto* loadCase = dynamic_cast<CLastGeoRec*>(list->GetRecordAt(list->AddTail(nullptr)));
        ASSERT_NE(loadCase, nullptr);

        const std::unique_ptr<CObject> listNode(list->CreateTreeNode(nullptr));
        ASSERT_NE(listNode, nullptr);
        EXPECT_EQ(listNode->GetRuntimeClass(), RUNTIME_CLASS(CVrkListNode));
        const std::unique_ptr<CObject> caseNode(loadCase->CreateTreeNode(nullptr));
        ASSERT_NE(caseNode, nullptr);
        EXPECT_EQ(caseNode->GetRuntimeClass(), RUNTIME_CLASS(CVrkListItemNode));

        // Asked again, the entry keeps the format once.
        CQvChangeView* entry = loadCase->GetChangeView(0, false);
        ASSERT_NE(entry, nullptr);
        ASSERT_EQ(loadCase->GetChangeView(0, false), entry);
        EXPECT_TRUE(Offers(*entry, c.oneCase));
        EXPECT_EQ(entry->GetClipboardFormatCount(), 1);
        loadCase->RemoveAllChangeViews(true);
    }
}

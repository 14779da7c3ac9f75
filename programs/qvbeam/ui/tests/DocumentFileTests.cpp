// The document file of the beam design program: a calculated beam saved
// under a name with æ, ø and å and opened again with its results, and
// the data versions whose minimum result is calculated again.
#include "BeamProgram.h"

#include "framework/model/CQvRecordList.h"
#include "framework/ui/CTreeItemRef.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StandardIds.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/CMDIFrameWnd.h"
#include "programs/qvbeam/model/CBetBjeBerRec.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CKLArmSKBListe.h"
#include "programs/qvbeam/ui/CQvBeamDoc.h"
#include "statics/model/CStavKBList.h"

#include <string>
#include <vector>

namespace {

using BeamDocumentFile = BeamProgram;

// The image of every item of the tree, depth first.
void CollectImages(const CTreeItemRef& first, std::vector<int>& images)
{
    for (CTreeItemRef item = first; !item.IsNull(); item = item.GetNextSibling()) {
        int image = 0;
        int selected = 0;
        item.GetImages(image, selected);
        images.push_back(image);
        CollectImages(item.GetChild(), images);
    }
}

// Every item of the tree, depth first.
void CollectItems(const CTreeItemRef& first, std::vector<CTreeItemRef>& items)
{
    for (CTreeItemRef item = first; !item.IsNull(); item = item.GetNextSibling()) {
        items.push_back(item);
        CollectItems(item.GetChild(), items);
    }
}

} // namespace

TEST_F(BeamDocumentFile, ACalculatedBeamOpensAgainUnderANameWithNorwegianLetters)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(NewDocument(QB_MODEL_BEAM), nullptr);
    BuildTwoSpanBeam();
    ChooseOptions({0, 0, 1, 0, 1, 1, 0}, BB_MODE_DESIGN);
    Calculate();
    const int state = ActiveDocument()->GetCalcState();
    const int bottomBars = Run()->GetBottomBars() ? Run()->GetBottomBars()->GetCount() : -1;
    ASSERT_GT(bottomBars, 0);
    const CString path = m_folder + "/bjelke æøå.qv3";
    ASSERT_TRUE(ActiveDocument()->OnSaveDocument(path));
    Command(ID_FILE_CLOSE);
    ASSERT_EQ(m_app->GetOpenDocumentCount(), 0);

    ASSERT_NE(m_app->OpenDocumentFile(path), nullptr);
    Process();
    ASSERT_NE(ActiveDocument(), nullptr);
    EXPECT_EQ(ActiveDocument()->GetModelKind(), QB_MODEL_BEAM);
    EXPECT_EQ(ActiveDocument()->GetCalcState(), state);
    EXPECT_EQ(Run()->GetSpans()->GetCount(), 2);
    EXPECT_EQ(Run()->GetBottomBars()->GetCount(), bottomBars);
    EXPECT_FALSE(Find({"Dimensjonering av rarizevideza", "Kapasitetskontroll"}).IsNull());
}

// The marks of the tree's items (the image of a place whose input is
// complete, or of one that lacks something) are those of the document
// that was saved, not the marks of an empty model.
TEST_F(BeamDocumentFile, TheTreeOfAnOpenedBeamMarksItsPlacesAsTheSavedOneDid)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(NewDocument(QB_MODEL_BEAM), nullptr);
    BuildTwoSpanBeam();
    ChooseOptions({1, 1, 1, 1, 1, 1, 0}, BB_MODE_DESIGN);
    Calculate();
    Process();
    std::vector<int> saved;
    CollectImages(Items().GetRootItem(), saved);
    const CString path = m_folder + "/merker æøå.qv3";
    ASSERT_TRUE(ActiveDocument()->OnSaveDocument(path));
    Command(ID_FILE_CLOSE);
    ASSERT_EQ(m_app->GetOpenDocumentCount(), 0);

    ASSERT_NE(m_app->OpenDocumentFile(path), nullptr);
    Process();
    std::vector<int> opened;
    CollectImages(Items().GetRootItem(), opened);
    EXPECT_EQ(opened, saved);
}

TEST(BeamDocumentVersions, FilesUpTo612KeepNoMinimumResultFrom613TheyDo)
{
    const struct {
        int version;
        bool keeps;
    } files[] = {{0, false}, {600, false}, {611, false}, {612, false}, {613, true}, {616, true}, {622, true}};
    for (const auto& f : files)
        EXPECT_EQ(CQvBeamDoc::KeepsMinimumResult(f.version), f.keeps) << f.version;
}

// The document window's close box closes the beam whatever its lower pane
// shows (a graphic window with tool bars of its own among them), and the
// beam opens again in a window of its own in the same run of the program.
TEST_F(BeamDocumentFile, AWindowClosedWithItsCloseBoxOpensAgain)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(NewDocument(QB_MODEL_BEAM), nullptr);
    BuildTwoSpanBeam();
    Calculate();
    const CString path = m_folder + "/lukket æøå.qv3";
    ASSERT_TRUE(ActiveDocument()->OnSaveDocument(path));
    Command(ID_FILE_CLOSE);
    for (const char* shown : {"Hovedgeometri", "Snittkrefter", "Mengder"}) {
        SCOPED_TRACE(shown);
        ASSERT_NE(m_app->OpenDocumentFile(path), nullptr);
        Process();
        std::vector<CTreeItemRef> all;
        CollectItems(Items().GetRootItem(), all);
        for (const CTreeItemRef& candidate : all) {
            if (candidate.GetText() == shown) {
                Items().SelectItem(candidate.GetHandle());
                break;
            }
        }
        Process();
        CMDIChildWnd* child = MainFrame()->MDIGetActive();
        ASSERT_NE(child, nullptr);
        ClickTestFrame(child->GetSafeHwnd(), TestFramePart::CloseBox);
        Process();
        EXPECT_EQ(m_app->GetOpenDocumentCount(), 0);
        EXPECT_EQ(MainFrame()->MDIGetActive(), nullptr);
    }
    ASSERT_NE(m_app->OpenDocumentFile(path), nullptr);
    Process();
    CMDIChildWnd* child = MainFrame()->MDIGetActive();
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->IsWindowVisible());
    EXPECT_EQ(child->GetActiveDocument(), ActiveDocument());
    EXPECT_EQ(Run()->GetSpans()->GetCount(), 2);
}

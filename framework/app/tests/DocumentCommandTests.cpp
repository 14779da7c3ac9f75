// The document's Edit Undo and Edit Redo: their menu texts and what the
// views are told.
#include "framework/app/CVrkDocument.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/model/testmodel/TestModel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A framework document over the test model's root, keeping what it tells
// its views.
class CCommandDoc : public CVrkDocument {
public:
    CCommandDoc() : root(new CTestRoot)
    {
        root->SetDocument(this);
        root->Initialize();
        SetRootRecord(root);
    }
    // Only the message id is kept and every call answers 0; nothing is passed on to a real view.
    LRESULT SendToViews(UINT message, WPARAM, LPARAM, CObject*) override
    {
        messages.push_back(message);
        return 0;
    }
    void UpdateAllViews(CObject*, LPARAM hint, CObject*) override { hints.push_back(hint); }

    CTestRoot* root;
    std::vector<UINT> messages;
    std::vector<LPARAM> hints;
};

} // namespace

TEST(DocumentCommands, EditMenuTextsNameTheActionOrSayThereIsNone)
{
    CCommandDoc doc;
    CQvUndoList& undo = *doc.GetUndoList();
    CString text;
    // With an empty history the call returns false but still fills in the text, so the menu item
    // has something to show.
    EXPECT_FALSE(doc.GetUndoCommandText(text));
    EXPECT_EQ(text, "Kan ikke Angre\tCtrl+Z");
    EXPECT_FALSE(doc.GetRedoCommandText(text));
    EXPECT_EQ(text, "Kan ikke Gjenopprett\tCtrl+Y");

    undo.BeginAction(IDS_QV_ACTION_INSERT);
    // A null entry is enough here: the test needs one recorded change to the list, not a usable
    // record.
    doc.root->m_items->AddTail(nullptr);
    undo.EndAction();
    EXPECT_TRUE(doc.GetUndoCommandText(text));
    EXPECT_EQ(text, "Angre Sett inn\tCtrl+Z");

    // Drops what the insertion sent, so that front() below is the first message of the undo
    // itself. The hints are not cleared, so the later comparison also covers the insertion.
    doc.messages.clear();
    doc.OnEditUndo();
    EXPECT_TRUE(doc.GetRedoCommandText(text));
    EXPECT_EQ(text, "Gjenopprett Sett inn\tCtrl+Y");
    EXPECT_FALSE(doc.GetUndoCommandText(text));
    // Stops the test before front() and back() could touch an empty vector; three means something
    // was sent between begin and end.
    ASSERT_GE(doc.messages.size(), 3u);
    EXPECT_EQ(doc.messages.front(), WM_QV_BEGINCHANGE);
    EXPECT_EQ(doc.messages.back(), WM_QV_ENDCHANGE);
    EXPECT_EQ(doc.hints, std::vector<LPARAM>{WM_QV_UNDONE});

    doc.OnEditRedo();
    // The redo puts the null entry back, so the count is 1 again.
    EXPECT_EQ(doc.root->m_items->GetCount(), 1);
    EXPECT_TRUE(doc.GetUndoCommandText(text));
}

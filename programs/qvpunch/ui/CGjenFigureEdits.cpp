// The punching figure's edits: the writes through its layouts, new openings
// and plate edges, deleting, and the property dialogs of the pieces.
#include "programs/qvpunch/ui/CGjenFigure.h"

#include "framework/app/CVrkDocument.h"
#include "framework/graphics/CQvFigDestination.h"
#include "framework/graphics/CQvFigureObject.h"
#include "framework/graphics/IQvFigureView.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvUndoList.h"
#include "framework/ui/CQvDrawView.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StringTable.h"
#include "programs/qvpunch/ui/CGjenLastflateProp.h"
#include "programs/qvpunch/ui/CGjenPlatekantProp.h"
#include "programs/qvpunch/ui/CGjenUtsparProp.h"
#include "programs/qvpunch/ui/CLastflateDrawObject.h"
#include "programs/qvpunch/ui/CPlatekantDrawObject.h"
#include "programs/qvpunch/ui/CPlatekanterFigObj.h"
#include "programs/qvpunch/ui/CUtsparingDrawObject.h"
#include "programs/qvpunch/ui/PunchResources.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"
#include "programs/qvpunch/model/CbGjenUtsparList.h"

namespace {

// The undo actions: "Grafisk endring av data" and "Egenskaper...".
constexpr int kGraphicChange = 27426;
constexpr int kProperties = 27443;

// One user action of the figure's own, unless one is open already (the
// draw view opens one for each press of the mouse): then the changes join
// it.
class FigureAction {
public:
    // A null document leaves the list null, and the guard then does nothing.
    FigureAction(CQvRecordDocument* document, int nameId)
        : m_pList(document ? document->GetUndoList() : nullptr)
    {
        // BeginAction may return 0, and that counts as not opened, so the destructor does not end
        // an action that never began.
        m_bOpened = m_pList && !m_pList->IsActionOpen() && m_pList->BeginAction(nameId) != 0;
    }
    ~FigureAction()
    {
        // Only an action this guard opened is ended. Ending one it merely joined would close the
        // outer user action too early and split its changes in the undo list.
        if (m_bOpened)
            m_pList->EndAction();
    }
    // A copy would carry the same flag and end the action a second time.
    FigureAction(const FigureAction&) = delete;
    FigureAction& operator=(const FigureAction&) = delete;

private:
    CQvUndoList* m_pList;
    bool m_bOpened = false;
};

} // namespace

// The writes.

BOOL CGjenFigure::WriteInt(CQvSpreadInfo& layout, int value, int column, int row)
{
    // The write carries this figure and the column with it as its originator.
    CQvFigDestination originator(this, column);
    const BOOL written = layout.SetIntCell(value, QV_FROM_FIGURE, &originator, column, row) != 0;
    // The layout's address decides the piece number: a plate column is used as it is, and an
    // opening's column is moved up by QP_PIECE_OPENING_BASE. Column 2 of the openings, the width
    // b, thus becomes QP_PIECE_OPENING_BASE + 2. The call is made whether or not the cell was
    // written.
    ApplyChange(&layout == &m_plate ? column : QP_PIECE_OPENING_BASE + column, row);
    return written;
}

BOOL CGjenFigure::WriteFloat(CQvSpreadInfo& layout, float value, int column, int row)
{
    // The same path as WriteInt for a float cell, with the same piece numbers, but written through
    // SetFloatValue.
    const BOOL written = SetFloatValue(&layout, value, column, row, 0);
    ApplyChange(&layout == &m_plate ? column : QP_PIECE_OPENING_BASE + column, row);
    return written;
}

BOOL CGjenFigure::SetLoadAreaShape(int shape)
{
    const BOOL written = WriteInt(m_plate, shape, PG_COL_SHAPE, 0);
    // A new shape concerns the whole part and not just one value, so the part is notified as well;
    // the setters of the sizes leave this out.
    NotifyPartChanged(m_pLoadAreaPart);
    return written;
}

BOOL CGjenFigure::SetLoadAreaH(float value)
{
    return WriteFloat(m_plate, value, PG_COL_H, 0);
}

BOOL CGjenFigure::SetLoadAreaB(float value)
{
    return WriteFloat(m_plate, value, PG_COL_B, 0);
}

BOOL CGjenFigure::SetLoadAreaD(float value)
{
    return WriteFloat(m_plate, value, PG_COL_D, 0);
}

BOOL CGjenFigure::SetEdgePresent(int side, int flag)
{
    // The flags of the four sides stand in consecutive columns from PG_COL_HAS_X1. A side outside
    // 0 to 3 would reach a foreign column, so it returns FALSE with nothing written.
    return side >= 0 && side < 4 && WriteInt(m_plate, flag, PG_COL_HAS_X1 + side, 0);
}

BOOL CGjenFigure::SetEdgeDistance(int side, float value)
{
    // The distances are laid out like the flags, so side 2 is written to PG_COL_X1 + 2.
    return side >= 0 && side < 4 && WriteFloat(m_plate, value, PG_COL_X1 + side, 0);
}

BOOL CGjenFigure::SetOpeningShape(int row, int shape)
{
    // The columns of an opening's row are 0 shape, 1 h, 2 b, 3 d, 4 x and 5 z. The setters below
    // and the table of the forms rely on this order.
    const BOOL written = WriteInt(m_openings, shape, 0, row);
    NotifyPartChanged(m_pOpeningsPart);
    return written;
}

BOOL CGjenFigure::SetOpeningH(int row, float value)
{
    return WriteFloat(m_openings, value, 1, row);
}

BOOL CGjenFigure::SetOpeningB(int row, float value)
{
    return WriteFloat(m_openings, value, 2, row);
}

BOOL CGjenFigure::SetOpeningD(int row, float value)
{
    return WriteFloat(m_openings, value, 3, row);
}

BOOL CGjenFigure::SetOpeningX(int row, float value)
{
    return WriteFloat(m_openings, value, 4, row);
}

BOOL CGjenFigure::SetOpeningZ(int row, float value)
{
    return WriteFloat(m_openings, value, 5, row);
}

// New openings and edges.

void CGjenFigure::AddOpening(int shape, float h, float b, float d, float x, float z)
{
    // Without a run or its list of openings the method returns before an undo action or a view
    // update is begun.
    CQvGjennomKjor* run = GetRun();
    CbGjenUtsparList* openings = run ? run->GetOpenings() : nullptr;
    if (!openings)
        return;
    // The guard lives to the end of the method, so the new row and its six values are undone
    // together.
    FigureAction action(GetRecordDocument(), kGraphicChange);
    BeginViewUpdate();
    // The mark stands only around AddTail. It must be back at QP_SELF_NONE before the values are
    // written, since those are ordinary changes.
    m_nSelfEdit = QP_SELF_ADDING;
    const POSITION position = openings->AddTail(nullptr, QV_FIGURE_ROW_CHANGE, nullptr);
    m_nSelfEdit = QP_SELF_NONE;
    if (position) {
        // The row was added at the tail, so its index is the count less one: the third opening
        // gets row 2.
        const int row = openings->GetCount() - 1;
        SetOpeningShape(row, shape);
        SetOpeningH(row, h);
        SetOpeningB(row, b);
        SetOpeningD(row, d);
        SetOpeningX(row, x);
        SetOpeningZ(row, z);
    }
    // The objects are made after the values are stored, and also when no row could be added.
    CreateObjects();
    EndViewUpdate();
    NotifyPartChanged(m_pOpeningsPart);
}

void CGjenFigure::PlaceEdge(BOOL parallelToX, float x, float z)
{
    // Sides 0 and 1 are the negative and positive x, sides 2 and 3 the negative and positive z,
    // and zero counts as positive. An edge parallel to X at z = -400 is side 2, and its distance
    // is stored with its sign, as -400.
    const int side = parallelToX ? (z >= 0.0f ? 3 : 2) : (x >= 0.0f ? 1 : 0);
    const float distance = parallelToX ? z : x;
    BeginViewUpdate();
    // A side holds one edge. A second one placed there moves the first, once the user has agreed;
    // on Cancel nothing is written.
    if (!m_pEdges[KindOfSide(side)]) {
        // A new edge is one user action: its flag and its distance.
        FigureAction action(GetRecordDocument(), kGraphicChange);
        SetEdgePresent(side, 1);
        SetEdgeDistance(side, distance);
    } else if (AfxMessageBox(LoadStringText(IDS_QP_EDGE_QUESTION + static_cast<UINT>(side)), MB_OKCANCEL) == IDOK) {
        FigureAction action(GetRecordDocument(), kGraphicChange);
        SetEdgeDistance(side, distance);
    }
    EndViewUpdate();
    NotifyPieceChanged(m_pEdgesPart);
}

// Deleting.

BOOL CGjenFigure::CanDelete(int)
{
    const std::vector<CQvDrawObject*>& selection = GetSelection();
    // The first selected piece decides. The load area is refused here, and DeletePiece has no
    // branch for it either.
    return !selection.empty() && !dynamic_cast<CLastflateDrawObject*>(selection.front());
}

void CGjenFigure::DeletePiece(CQvDrawObject* piece)
{
    if (auto* edge = dynamic_cast<CPlatekantDrawObject*>(piece)) {
        // The flag clears, the distance stays; the object goes with the flag.
        NotifyPieceChanged(piece);
        SetEdgePresent(SideOfKind(edge->GetKind()), 0);
    } else if (auto* opening = dynamic_cast<CUtsparingDrawObject*>(piece)) {
        CQvGjennomKjor* run = GetRun();
        CbGjenUtsparList* openings = run ? run->GetOpenings() : nullptr;
        // The row is read while the object still exists, because deleting the record can take the
        // object with it.
        const int row = opening->GetRow();
        NotifyPieceChanged(piece);
        // The row is checked against the list itself, so an index that no longer fits deletes
        // nothing.
        if (openings && row >= 0 && row < openings->GetCount()) {
            m_nSelfEdit = QP_SELF_DELETING;
            openings->DeleteAtIndex(row, QV_FIGURE_ROW_CHANGE, nullptr);
            m_nSelfEdit = QP_SELF_NONE;
        }
    }
}

// Properties.

void CGjenFigure::ShowProperties()
{
    // The current piece goes before the one under the cursor.
    CQvDrawObject* piece = GetCurrentPiece() ? GetCurrentPiece() : FindPieceAtCursor();
    if (!piece)
        return;
    BeginViewUpdate();
    piece->ShowProperties();
    EndViewUpdate();
}

void CGjenFigure::ShowLoadAreaProperties()
{
    CGjenLastflateProp dialog(GetView() ? GetView()->GetViewWnd() : nullptr);
    dialog.SetDocument(CVrkDocument::Of(GetRecordDocument()));
    dialog.DoModal();
    // The figure is rebuilt however the dialog was closed, so it shows what the document now
    // holds.
    RebuildAll();
}

void CGjenFigure::ShowEdgeProperties(int kind)
{
    CGjenPlatekantProp dialog(kind, GetView() ? GetView()->GetViewWnd() : nullptr);
    dialog.SetDocument(CVrkDocument::Of(GetRecordDocument()));
    dialog.DoModal();
}

void CGjenFigure::ShowOpeningProperties(int row)
{
    // The other selected openings are gathered before the dialog runs. The edited row is left out,
    // as it is the source of the values to be copied.
    std::vector<CUtsparingDrawObject*> others;
    for (CQvDrawObject* piece : GetSelection()) {
        auto* opening = dynamic_cast<CUtsparingDrawObject*>(piece);
        if (opening && opening->GetRow() != row)
            others.push_back(opening);
    }
    CGjenUtsparProp dialog(row, !others.empty(), GetView() ? GetView()->GetViewWnd() : nullptr);
    dialog.SetDocument(CVrkDocument::Of(GetRecordDocument()));
    if (dialog.DoModal() == IDOK && !others.empty()) {
        // The edited object must take in the dialog's shape, h, b and d (columns 0 to 3) first,
        // because the copies are read from it below. The position, columns 4 and 5, is not copied,
        // so each opening stays where it is.
        for (int column = 0; column < 4; ++column)
            RefreshPiece(QP_PIECE_OPENING_BASE + column, row);
        const CUtsparingDrawObject* edited = GetOpening(row);
        // Rows are kept instead of pointers, so the writing loop does not depend on the objects
        // living through the changes.
        std::vector<int> targets;
        for (const CUtsparingDrawObject* other : others)
            targets.push_back(other->GetRow());
        const int shape = edited ? edited->GetShape() : 0;
        const float h = edited ? edited->GetH() : 0.0f;
        const float b = edited ? edited->GetB() : 0.0f;
        const float d = edited ? edited->GetD() : 0.0f;
        CQvRecordDocument* document = GetRecordDocument();
        CQvUndoList* undo = document ? document->GetUndoList() : nullptr;
        // If the edited opening has no object there is nothing to copy, and the loop runs over an
        // empty list.
        for (const int target : edited ? targets : std::vector<int>{}) {
            // Each target gets an action of its own: with three other openings selected, three
            // actions follow the dialog.
            if (undo)
                undo->BeginAction(kProperties);
            SetOpeningH(target, h);
            SetOpeningB(target, b);
            SetOpeningD(target, d);
            SetOpeningShape(target, shape);
            if (undo)
                undo->EndAction();
        }
    }
    RebuildAll();
    NotifyPartChanged(m_pOpeningsPart);
}

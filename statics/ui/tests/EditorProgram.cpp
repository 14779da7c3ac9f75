/*
 * Drives the statics editor as a user would and reads back what came of it. A place is shown
 * first, since the view, its frame and its figures are looked up afresh in the workspace on each
 * call and are null while another kind of view stands there. Model points are turned into client
 * pixels for the mouse helpers. The mouse, tool and undo actions end in Process, so a test can
 * read records, figures and messages straight afterwards.
 */
#include "EditorProgram.h"

#include "framework/model/CQvCountrySettings.h"
#include "framework/model/CQvUndoList.h"
#include "platform/dialog/CDialog.h"

#include <memory>
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/ui/CBeamFigure.h"
#include "statics/ui/CBeamFigureParts.h"
#include "statics/ui/CLoadFigure.h"
#include "statics/ui/StaticsEditorResources.h"
#include "statics/ui/StaticsGraphicWindows.h"

namespace {

// The table above gets this much of the workspace's height, the graphic
// window the rest.
constexpr int kTableHeight = 220;

} // namespace

void EditorProgram::SetUp()
{
    TableProgram::SetUp();
    AddSection();
    Process();
    // Drops the messages that the set-up itself caused, so the first Messages() of a test holds
    // only its own.
    TestResponder().Reset();
}

CKnuteOpplKBGrafView* EditorProgram::ShowMainGeometry()
{
    Show(Run()->GetNodes());
    // Row 0 is the table's, with 10 as its least height; the new height takes effect only with
    // RecalcLayout.
    Workspace()->GetInnerSplitter().SetRowInfo(0, kTableHeight, 10);
    Workspace()->GetInnerSplitter().RecalcLayout();
    Process();
    Paint();
    return GraphView();
}

CKnuteOpplKBGrafView* EditorProgram::ShowLoads(CLastKBRec* loadCase)
{
    Show(loadCase);
    Workspace()->GetInnerSplitter().SetRowInfo(0, kTableHeight, 10);
    Workspace()->GetInnerSplitter().RecalcLayout();
    Process();
    Paint();
    return GraphView();
}

CKnuteOpplKBGrafView* EditorProgram::GraphView() const
{
    // The cast gives null when the lower pane holds another view, such as the section forces;
    // GraphFrame, Beam and Loads pass that null on.
    return Workspace() ? dynamic_cast<CKnuteOpplKBGrafView*>(Workspace()->GetSecondRightView()) : nullptr;
}

CKnuteOpplKBGrafFrame* EditorProgram::GraphFrame() const
{
    CKnuteOpplKBGrafView* view = GraphView();
    return view ? dynamic_cast<CKnuteOpplKBGrafFrame*>(view->GetParentFrame()) : nullptr;
}

CBeamFigure* EditorProgram::Beam() const
{
    CKnuteOpplKBGrafView* view = GraphView();
    return view ? view->GetBeamFigure() : nullptr;
}

CLoadFigure* EditorProgram::Loads() const
{
    CKnuteOpplKBGrafView* view = GraphView();
    return view ? view->GetLoadFigure() : nullptr;
}

CBeamFigObj* EditorProgram::SpanPart(int index) const
{
    // Needs the graphic window shown, as Beam() is null without it.
    return Beam()->GetSpanPart(index);
}

CSupportFigObj* EditorProgram::SupportPart(int index) const
{
    return Beam()->GetSupportPart(index);
}

void EditorProgram::BuildSpans(std::initializer_list<float> lengths)
{
    for (const float length : lengths)
        AddSpan(length);
    Process();
}

std::vector<float> EditorProgram::SpanLengths() const
{
    std::vector<float> lengths;
    for (int i = 0; i < Run()->GetSpans()->GetCount(); ++i)
        lengths.push_back(Run()->GetSpans()->GetAt(i)->GetFloat(SB_LENGTH));
    return lengths;
}

std::vector<int> EditorProgram::SupportTypes() const
{
    std::vector<int> types;
    for (int i = 0; i < Run()->GetNodes()->GetCount(); ++i)
        types.push_back(Run()->GetNodes()->GetAt(i)->GetInt(KO_TYPE));
    return types;
}

CQvRecord* EditorProgram::AddLoad(CLastKBRec* loadCase, int type, int span, float x1, float q1, float extent,
                                  float q2)
{
    CQvRecordList* loads = loadCase->GetLoads();
    auto* load = static_cast<CEnkLastQvRec*>(loads->CreateRecord(type, EL_TYPE));
    // The record joins the list before its fields are filled, and no events are processed here:
    // the caller runs Process once its loads are in.
    loads->AddTail(load);
    // The span must exist already. AddLoad(loads, LT_POINT, 1, 2000, 50) ties the load to the
    // second span, with extent and q2 left at 0.
    load->PutRecordPtr(Run()->GetSpans()->GetAt(span), EL_SPAN);
    load->PutFloat(x1, EL_X1);
    load->PutFloat(extent, EL_LENGTH);
    load->PutFloat(q1, EL_Q1);
    load->PutFloat(q2, EL_Q2);
    return load;
}

void EditorProgram::Paint()
{
    if (CKnuteOpplKBGrafView* view = GraphView()) {
        view->Invalidate(FALSE);
        // Paints at once instead of waiting for WM_PAINT to come up in the queue.
        view->UpdateWindow();
    }
    Process();
}

CPoint EditorProgram::At(CQvFigure* figure, float x, float y)
{
    Paint();
    return figure->ModelToClient(CQvPoint(x, y));
}

void EditorProgram::UseTool(UINT command)
{
    // Sent straight to the drawing's frame, not through the workspace as a tool bar command would
    // go.
    GraphFrame()->SendMessage(WM_COMMAND, command, 0);
    Process();
}

void EditorProgram::ClickAt(CQvFigure* figure, float x, float y, bool control)
{
    ClickTestMouse(GraphView()->m_hWnd, At(figure, x, y), {.control = control, .inSteps = true});
    Process();
}

void EditorProgram::DragFromTo(CQvFigure* figure, float x, float y, float toX, float toY)
{
    DragPixels(At(figure, x, y), figure->ModelToClient(CQvPoint(toX, toY)));
}

void EditorProgram::DragPixels(CPoint from, CPoint to)
{
    // The points are client pixels used as they are, with no painting first: a caller that works
    // them out from figure parts must have painted before.
    DragTestMouseInSteps(GraphView()->m_hWnd, from, to);
    Process();
}

CRecordingDrawing EditorProgram::Record(CQvFigure* figure)
{
    CRecordingDrawing surface;
    figure->DrawAll(&surface);
    return surface;
}

std::vector<CString> EditorProgram::Messages()
{
    // Copied before the reset, so each text is handed out once.
    std::vector<CString> texts = TestResponder().Texts();
    TestResponder().Reset();
    return texts;
}

void EditorProgram::Undo()
{
    ActiveDocument()->GetUndoList()->Undo();
    Process();
}

std::string EditorProgram::Number(const char* text)
{
    std::string number(text);
    // Each point is replaced: with a decimal comma "12.5" becomes "12,5", while "6000" stays as it
    // is.
    for (char& c : number) {
        if (c == '.')
            c = CQvCountrySettings::Instance().GetDecimalSeparator();
    }
    return number;
}


/*
 * Builds beam run records for the tests, opens the reinforcement view on them and drives that view
 * with commands and mouse input. BuildSpans comes before the other builders, since stirrups and
 * sections point to spans and a section reads its position from a generated station. The view
 * methods work on m_view, which Open sets, so Open has to run first; Frame alone tolerates a null
 * view. Mouse positions given in model coordinates become pixels through At, which paints first,
 * and input and state changes end by processing pending events so that a test sees their result.
 */
#include "ReinforcementWindowProgram.h"

#include "concrete/members/CBDekkTGQvRec.h"
#include "concrete/members/CBRBjeTGQvRec.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvUndoList.h"
#include "platform/dialog/CDialog.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/qvbeam/model/CArmSnittList.h"
#include "programs/qvbeam/model/CArmSnittRec.h"
#include "programs/qvbeam/model/CBetBjeBerRec.h"
#include "framework/graphics/CQvFigure.h"
#include "programs/qvbeam/model/CKLArmBKBListe.h"
#include "programs/qvbeam/model/CKLArmBKBRec.h"
#include "programs/qvbeam/model/CKLArmSKBListe.h"
#include "statics/model/CQvTverrElem.h"
#include "programs/qvbeam/model/CKLArmSKBRec.h"
#include "programs/qvbeam/ui/CArmGrafFrame.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTverrGeomKBList.h"

#include <memory>

namespace {

// Passed to the Set calls, so that these values take the validated path with the post hook and
// echo; the Put calls below take no flags.
constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;

// The cast is unchecked, so index must name an existing span, counted from 0 along the beam.
CStavQvElem* SpanOf(CBetBjelkeQvRec& run, int index)
{
    return static_cast<CStavQvElem*>(run.GetSpans()->GetAt(index));
}

} // namespace

void BuildSpans(CBetBjelkeQvRec& run, std::initializer_list<float> lengths, float step)
{
    CTverrGeomKBList* geometries = run.GetSectionGeometries();
    // The model kind decides both the kind of section made and the dimensions set: a slab gets
    // only a thickness, a beam a width and a height.
    const bool slab = run.GetModelKind() == QB_MODEL_SLAB;
    CQvRecord* made = geometries->CreateRecord(slab ? QB_KIND_SLAB : QB_KIND_RECTANGLE, TG_KIND);
    // AddTail returns a position. The record is fetched back through it, so the dimensions go to
    // the record the list holds.
    CQvRecord* section = geometries->GetRecordAt(geometries->AddTail(made));
    if (slab) {
        section->SetFloat(250.0f, kTyped, nullptr, DT_THICKNESS);
    } else {
        section->SetFloat(300.0f, kTyped, nullptr, RT_WIDTH);
        section->SetFloat(600.0f, kTyped, nullptr, RT_HEIGHT);
    }
    for (const float length : lengths) {
        CStavKBList* spans = run.GetSpans();
        // With null the list makes the record itself, and the returned position leads to it.
        auto* span = static_cast<CStavQvElem*>(spans->GetRecordAt(spans->AddTail(nullptr)));
        span->SetFloat(length, kTyped, nullptr, SB_LENGTH);
    }
    // Stations are generated in a second pass, once the lengths are set, because their places
    // follow from the length: a span of 6000 with step 500 has station 6 at 3000.
    for (int i = 0; i < run.GetSpans()->GetCount(); ++i)
        SpanOf(run, i)->GenerateSections(step);
}

void BuildDesignedBeam(CBetBjelkeQvRec& run)
{
    BuildSpans(run, {6000.0f, 6000.0f});
    CQvRecordList* cases = run.GetLoadCases();
    auto* loadCase = static_cast<CLastKBRec*>(cases->GetRecordAt(cases->AddTail(nullptr)));
    loadCase->PutString("q", LCF_NAME);
    // One load for each span, tied to it by the span pointer, so that the load covers the whole
    // beam.
    for (int i = 0; i < 2; ++i) {
        CQvRecordList* loads = loadCase->GetLoads();
        CQvRecord* load = loads->CreateRecord(LT_UNIFORM, EL_TYPE);
        loads->AddTail(load);
        load->PutRecordPtr(SpanOf(run, i), EL_SPAN);
        load->PutFloat(30.0f, EL_Q1);
    }
    // Two combinations, one for each limit state, with the same single entry: the load case counts
    // with factor 1 at most and 0 at least.
    for (const int kind : {KB_KIND_ULS, KB_KIND_SLS}) {
        CQvRecordList* combinations = run.GetCombinations();
        auto* combination = static_cast<CKombKBRec*>(combinations->GetRecordAt(combinations->AddTail(nullptr)));
        combination->SetInt(kind, kTyped, nullptr, KB_KIND);
        CQvRecordList* entries = combination->GetEntries();
        CQvRecord* entry = entries->GetRecordAt(entries->AddTail(nullptr));
        entry->PutRecordPtr(loadCase, EK_LOAD_CASE);
        entry->PutInt(EK_VARIABLE_TOTAL, EK_CRITERION);
        entry->PutFloat(1.0f, EK_MAX_FACTOR);
        entry->PutFloat(0.0f, EK_MIN_FACTOR);
        entry->PutFloat(1.0f, EK_PSI);
    }
    auto* options = dynamic_cast<CBetBjeBerRec*>(run.GetCalcOptionsList()->GetAt(0));
    // Put calls take the value first and the field second, so this clears fields 0 to 6 before a
    // single one is switched on for the second run.
    for (int field = 0; field <= 6; ++field)
        options->PutBool(0, field);
    // The design run comes first because the check run needs the bars it lays in. Both results are
    // bit sets and are joined, so the document gets the bits of either run.
    options->PutInt(BB_MODE_DESIGN, BB_MODE);
    int state = options->Calculate();
    // Then the required reinforcement against the bars laid in.
    options->PutBool(1, 3);
    options->PutInt(BB_MODE_CHECK, BB_MODE);
    state |= options->Calculate();
    run.GetDocument()->AddCalcState(state);
    AddSection(run, "A", 0, 6);
    AddSection(run, "B", 1, 6);
}

// x1 and x2 count from the start of the given span, not of the beam: 0 to 6000 in span 1 of two
// 6000 spans covers 6000 to 12000 along the beam.
CQvRecord* AddStirrups(CBetBjelkeQvRec& run, int span, float x1, float x2, float spacing, float diameter)
{
    CQvRecordList* list = run.GetStirrups();
    CQvRecord* stirrups = list->GetRecordAt(list->AddTail(nullptr));
    stirrups->PutRecordPtr(SpanOf(run, span), BO_SPAN);
    stirrups->PutFloat(diameter, BO_DIAMETER);
    stirrups->PutInt(2, BO_LEGS);
    stirrups->PutFloat(spacing, BO_SPACING);
    stirrups->PutFloat(x1, BO_START);
    stirrups->PutFloat(x2, BO_END);
    return stirrups;
}

// x1 and x2 count from the start of the beam and no span is stored, so bars may cross a support:
// 4500 to 7500 passes the one at 6000.
CQvRecord* AddBars(CBetBjelkeQvRec& run, bool bottom, float x1, float x2, int layer, float diameter)
{
    CQvRecordList* list = bottom ? static_cast<CQvRecordList*>(run.GetBottomBars())
                                 : static_cast<CQvRecordList*>(run.GetTopBars());
    CQvRecord* bars = list->GetRecordAt(list->AddTail(nullptr));
    bars->PutFloat(diameter, LA_DIAMETER);
    bars->PutInt(2, LA_BARS);
    bars->PutFloat(200.0f, LA_SPACING);
    bars->PutFloat(x1, LA_START);
    bars->PutFloat(x2, LA_END);
    // The length is stored beside the two ends and has to agree with them, 3000 for bars from 4500
    // to 7500.
    bars->PutFloat(x2 - x1, LA_LENGTH);
    bars->PutInt(layer, LA_LAYER);
    return bars;
}

CQvRecord* AddSection(CBetBjelkeQvRec& run, const char* name, int span, int station)
{
    CQvRecordList* list = run.GetDrawnSections();
    CQvRecord* section = list->GetRecordAt(list->AddTail(nullptr));
    CStavQvElem* bar = SpanOf(run, span);
    section->PutRecordPtr(bar, AS_SPAN);
    section->PutInt(station, AS_STATION);
    section->PutString(name, AS_NAME);
    // The position is read from the station and counts from the span's start, so the span must
    // have its stations before a section is added.
    section->PutFloat(bar->GetStation(station)->GetPosition(), AS_POSITION);
    return section;
}

// The window.

void ReinforcementWindow::Open(const std::function<void(CBetBjelkeQvRec&)>& build, int modelKind)
{
    // The cast gives null for another kind of view, and the assertion then leaves Open before the
    // first paint.
    m_view = dynamic_cast<CArmGrafView*>(m_program.OpenView(BeamView::Reinforcement, modelKind, build));
    ASSERT_NE(m_view, nullptr);
    Paint();
}

CArmGrafFrame* ReinforcementWindow::Frame() const
{
    return m_view ? dynamic_cast<CArmGrafFrame*>(m_view->GetParentFrame()) : nullptr;
}

CLArmFigure* ReinforcementWindow::Bars() const
{
    return m_view->GetBarFigure();
}

CBArmFigure* ReinforcementWindow::Stirrups() const
{
    return m_view->GetStirrupFigure();
}

CArmSnittFigure* ReinforcementWindow::Sections() const
{
    return m_view->GetSectionFigure();
}

void ReinforcementWindow::Paint()
{
    m_view->Invalidate(FALSE);
    // UpdateWindow paints at once instead of leaving the paint message in the queue.
    m_view->UpdateWindow();
    ProcessTestEvents();
}

// The pixel holds only until the view scrolls or changes size, so it is worked out anew for each
// mouse action.
CPoint ReinforcementWindow::At(CQvFigure* figure, float x, float y)
{
    Paint();
    return figure->ModelToClient(CQvPoint(x, y));
}

void ReinforcementWindow::UseTool(UINT command)
{
    // Sent without asking whether the command is enabled, which lets a test see the handler itself
    // refuse it.
    Frame()->SendMessage(WM_COMMAND, command, 0);
    ProcessTestEvents();
}

void ReinforcementWindow::ClickAt(CQvFigure* figure, float x, float y, bool control)
{
    ClickTestMouse(m_view->m_hWnd, At(figure, x, y), {.control = control, .inSteps = true});
    ProcessTestEvents();
}

void ReinforcementWindow::DragFromTo(CQvFigure* figure, float x, float y, float toX, float toY)
{
    // Both ends become pixels before the mouse moves, so scrolling during the drag does not shift
    // the target.
    DragPixels(At(figure, x, y), figure->ModelToClient(CQvPoint(toX, toY)));
}

void ReinforcementWindow::DragPixels(CPoint from, CPoint to)
{
    DragTestMouseInSteps(m_view->m_hWnd, from, to);
    ProcessTestEvents();
}

void ReinforcementWindow::MoveMouseTo(CQvFigure* figure, float x, float y)
{
    SendTestMouse(m_view->m_hWnd, TestMouse::Move, At(figure, x, y));
    ProcessTestEvents();
}

CRecordingDrawing ReinforcementWindow::Record(CQvFigure* figure)
{
    CRecordingDrawing surface;
    // The figure draws on the recorder instead of the window, so its calls can be counted without
    // touching the screen.
    figure->DrawAll(&surface);
    return surface;
}

int ReinforcementWindow::UndoCount() const
{
    return m_program.m_doc->GetUndoList()->GetUndoCount();
}

void ReinforcementWindow::Undo()
{
    m_program.m_doc->GetUndoList()->Undo();
    ProcessTestEvents();
}

void ReinforcementWindow::SetCalcState(int state)
{
    // Replaces the whole state, where AddCalcState adds to it: bits that are not passed are gone
    // afterwards.
    m_program.m_doc->SetCalcState(state);
    ProcessTestEvents();
}

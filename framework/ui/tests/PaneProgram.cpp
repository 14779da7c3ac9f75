/*
 * Sets up a form document with four named spans and shows it in a three-pane frame whose tree is
 * filled from the document's change views. PaneProgram registers the form's dialog, adds the spans
 * and then opens the frame; the frame's initial update reaches CProjectTree::OnInitialUpdate,
 * which reads the document and inserts the items. The tree and the probe pane log what they are
 * sent in static lists that outlive the windows and are not emptied here, so entries from an
 * earlier program remain until a caller clears them.
 */
#include "PaneProgram.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CVrkListNode.h"
#include "framework/ui/DocumentPlaces.h"
#include "platform/app/CCreateContext.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/WinStyles.h"

IMPLEMENT_DYNCREATE(CRunView, CObjectItemView)
IMPLEMENT_DYNCREATE(CSpanView, CObjectItemView)
IMPLEMENT_DYNCREATE(CProbePaneView, CView)
IMPLEMENT_DYNCREATE(CProjectTree, CTreeViewEx)
IMPLEMENT_DYNCREATE(CPaneFrame, C3WaySplitterFrame)

BEGIN_MESSAGE_MAP(CProbePaneView, CView)
    ON_MESSAGE(WM_QV_SHOWRECORD, OnShowRecord)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CProjectTree, CTreeViewEx)
    ON_MESSAGE(WM_QV_SHOWRECORD, OnShowRecord)
END_MESSAGE_MAP()

namespace {

const DialogItemTemplate kPaneItems[] = {
    {"Static", "Navn:", IDC_STATIC, WS_VISIBLE | SS_LEFT, 7, 9, 30, 8},
    {"Edit", nullptr, IDC_PANE_NAME, WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 40, 7, 100, 12},
};

const DialogTemplate kPaneForm{WS_CHILD, 0, 0, 160, 30, "", "MS Sans Serif", 8, kPaneItems, std::size(kPaneItems)};

constexpr int kNameColumn = 0;
// The document type of the form program: its frames take its menu.
constexpr UINT IDR_PANE_FRAME = 3;

} // namespace

int CSpanView::SetChangeView(CQvDataSource* source)
{
    m_layout.UnbindAllColumns();
    m_layout.SetMainSource(source);
    m_layout.SetSource(source);
    m_layout.SetColumn(kNameColumn, 0);
    UpdateForm();
    return 1;
}

void CSpanView::UpdateForm()
{
    CString name;
    // A missing source or a record of another type fails the cast, so the name stays empty and the
    // field is cleared instead of keeping the previous span's name.
    if (auto* span = dynamic_cast<CSpanRecord*>(m_layout.GetSource()))
        name = span->m_name;
    SetDlgItemText(IDC_PANE_NAME, name);
}

std::vector<std::pair<CWnd*, UINT>>& CProbePaneView::Received()
{
    static std::vector<std::pair<CWnd*, UINT>> received;
    return received;
}

LRESULT CProbePaneView::OnShowRecord(WPARAM, LPARAM)
{
    Received().push_back({this, WM_QV_SHOWRECORD});
    return 1;
}

LRESULT CProjectTree::OnShowRecord(WPARAM, LPARAM)
{
    // Goes into the probe pane's list, so one list shows the order in which tree and pane were
    // told. The result 7 differs from the pane's 1 and tells which of them answered.
    CProbePaneView::Received().push_back({this, WM_QV_SHOWRECORD});
    return 7;
}

std::vector<KeyMessage>& CProjectTree::Keys()
{
    static std::vector<KeyMessage> keys;
    return keys;
}

LRESULT CProjectTree::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_KEYDOWN || message == WM_KEYUP)
        Keys().push_back({message, wParam, lParam});
    return CTreeViewEx::WindowProc(message, wParam, lParam);
}

void CProjectTree::OnInitialUpdate()
{
    CTreeViewEx::OnInitialUpdate();
    CTreeCtrlEx& tree = GetTreeCtrlEx();
    auto* document = dynamic_cast<CFormDoc*>(GetDocument());
    // A second initial update would insert the items again, so a tree that already has some is
    // left alone.
    if (!document || tree.GetCount() > 0)
        return;
    CFormRecord* form = document->Form();
    CQvChangeView* run = form->GetChangeView(0, false);
    run->SetViewClass(RUNTIME_CLASS(CRunView), 0);
    LinkTopLevelPlace(document, run);
    tree.InsertItem("Bjelke", 0, 0, run, TVI_ROOT);

    CQvRecordList* spans = form->m_spansList;
    CQvChangeView* heading = spans->GetChangeView(0, false);
    heading->SetViewClass(RUNTIME_CLASS(CSpanView), QV_VIEW_PASS_THROUGH);
    LinkTopLevelPlace(document, heading);
    auto* list = new CVrkListNode;
    list->SetChangeView(heading);
    TVINSERTSTRUCT insert{};
    insert.hParent = TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM;
    insert.item.pszText = const_cast<LPTSTR>("Spenn");
    // The item data is a plain number: code that reads it back must cast it to CObject first, the
    // type stored here, since a base's address can differ from the object's.
    insert.item.lParam = reinterpret_cast<LPARAM>(static_cast<CObject*>(list));
    const CTreeItemRef spansItem = tree.InsertItemStruct(&insert, heading);
    list->CreateLayout(form, spans);
    list->SetLabelColumn(0, kNameColumn);
    list->Setup(4, TRUE, 0, QV_ITEM_EDIT_LABEL | QV_ITEM_TELL_VIEW);
    // Covers just the spans that exist now, so the constructor has to add its spans before it
    // opens the frame.
    for (int i = 0; i < spans->GetCount(); ++i)
        spans->GetAt(i)->GetChangeView(0, false)->SetViewClass(RUNTIME_CLASS(CSpanView), 0);
    tree.Expand(spansItem.GetHandle(), TVE_EXPAND);

    CQvChangeView* loads = form->GetChangeView(1, false);
    loads->SetViewClass(RUNTIME_CLASS(CRunView), QV_VIEW_PASS_THROUGH);
    LinkTopLevelPlace(document, loads);
    tree.InsertItem("Laster", 0, 0, loads, TVI_ROOT);
    CQvChangeView* results = form->GetChangeView(2, false);
    results->SetViewClass(RUNTIME_CLASS(CRunView), 0);
    LinkTopLevelPlace(document, results);
    tree.InsertItem("Resultat", 0, 0, results, TVI_ROOT);
}

PaneProgram::PaneProgram(CQvMDIFrameWnd* main) : m_program(main)
{
    RegisterDialogResource(IDD_PANE_FORM, kPaneForm);
    for (const char* name : {"Felt 1", "Felt 2", "Felt 3", "Felt 4"}) {
        Spans().AddTail(nullptr, 0, nullptr);
        // The new record is the last one: after the first AddTail the count is 1 and index 0
        // becomes "Felt 1". The cast is unchecked and relies on the list holding CSpanRecord
        // objects.
        static_cast<CSpanRecord*>(Spans().GetAt(Spans().GetCount() - 1))->SetString(name, 0x800, nullptr, 0);
    }
    // The count belongs to the class and outlives a program, so it is reset before the first frame
    // opens and again in the destructor.
    C3WaySplitterFrame::ResetShownFrameCount();
    m_frame = OpenFrame();
}

PaneProgram::~PaneProgram()
{
    C3WaySplitterFrame::ResetShownFrameCount();
}

CPaneFrame* PaneProgram::OpenFrame()
{
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CProjectTree);
    context.m_pCurrentDoc = m_program.m_doc;
    context.m_pNewDocTemplate = m_program.m_doc->GetDocTemplate();
    auto* frame = new CPaneFrame;
    // Failure gives null, which the constructor stores in m_frame; Tree() and the helpers built on
    // it need a frame that loaded.
    if (!frame->LoadFrame(IDR_PANE_FRAME, WS_CHILD | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, m_program.m_main, &context))
        return nullptr;
    frame->InitialUpdateFrame(m_program.m_doc, TRUE);
    ProcessTestEvents();
    return frame;
}

/*
 * Lays out the two record forms as dialog templates and ties their edit fields to the records in
 * two steps: a layout column is set to a record field, then a control is bound to that column. The
 * span form is bound once, at its first update, while the load form is bound anew for each record
 * given to SetChangeView. RegisterDemoForms stores the templates under the same ids that the
 * constructors hand to their base classes.
 */
#include "programs/qvdemo/CDemoForms.h"

#include "programs/qvdemo/CDemoDoc.h"
#include "programs/qvdemo/CDemoLoad.h"
#include "programs/qvdemo/CDemoRun.h"
#include "framework/ui/CTegneInfo.h"
#include "platform/dialog/DialogItems.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/window/WinStyles.h"

#include <iterator>
#include <utility>

IMPLEMENT_DYNCREATE(CDemoRunView, CVrkAlfaFormView)
IMPLEMENT_DYNCREATE(CDemoLoadView, CObjectItemView)

namespace {

using namespace DialogItems;

const DialogItemTemplate kRunItems[] = {
    Static(IDC_STATIC, "Fritt opplagt bjelke med punktlaster", 7, 7, 200, 9),
    Label(IDC_STATIC, "Spennvidde (mm):", 7, 22, 70),
    Edit(IDC_DEMO_SPAN, 80, 22, 60),
};

const DialogItemTemplate kLoadItems[] = {
    Label(IDC_STATIC, "Navn:", 7, 7, 70),
    EditBox(IDC_DEMO_LOAD_NAME, 80, 7, 60, 12, kTextStyle),
    Label(IDC_STATIC, "Last (kN):", 7, 24, 70),
    Edit(IDC_DEMO_LOAD_VALUE, 80, 24, 60),
    Label(IDC_STATIC, "Avstand x (mm):", 7, 41, 70),
    Edit(IDC_DEMO_LOAD_POSITION, 80, 41, 60),
};

const DialogTemplate kRunForm = Form(210, 45, kRunItems);
const DialogTemplate kLoadForm = Form(160, 60, kLoadItems);

// The order of the pairs also gives the layout columns: name 0, value 1, position 2.
const std::pair<int, int> kLoadBindings[] = {
    {IDC_DEMO_LOAD_NAME, DL_NAME}, {IDC_DEMO_LOAD_VALUE, DL_VALUE}, {IDC_DEMO_LOAD_POSITION, DL_POSITION}};

} // namespace

void RegisterDemoForms()
{
    RegisterDialogResource(IDD_DEMO_RUN, kRunForm);
    RegisterDialogResource(IDD_DEMO_LOAD, kLoadForm);
}

CDemoRunView::CDemoRunView() : CVrkAlfaFormView(IDD_DEMO_RUN)
{
    SetDrawingInfo(new CTegneInfo);
    SetDrawingTitleId(IDD_DEMO_RUN);
}

CDemoLoadView::CDemoLoadView() : CObjectItemView(IDD_DEMO_LOAD)
{
    SetDrawingInfo(new CTegneInfo);
    SetDrawingTitleId(IDD_DEMO_LOAD);
}

void CDemoRunView::OnInitialUpdate()
{
    CVrkAlfaFormView::OnInitialUpdate();
    auto* document = DynamicDowncast<CDemoDoc>(GetDocument());
    CDemoRun* run = document ? document->Run() : nullptr;
    // Without a run record there is nothing to bind, so the form is left as the base class made
    // it.
    if (!run)
        return;
    m_layout.SetMainSource(run);
    m_layout.SetSource(run);
    m_layout.SetColumn(0, DEMO_SPAN);
    m_formData.BindSpreadInfo(IDC_DEMO_SPAN, &m_layout, 0);
    // Comes after the binding, since a control without a column has no field to show.
    m_formData.BroadcastUpdate();
}

int CDemoLoadView::SetChangeView(CQvDataSource* source)
{
    auto* document = DynamicDowncast<CDemoDoc>(GetDocument());
    // The same column numbers are used again for each load, so the former bindings are dropped
    // first.
    m_layout.UnbindAllColumns();
    // The run is the main source and the load the source of the columns; without a document of
    // this program the load serves as both.
    m_layout.SetMainSource(document ? static_cast<CQvDataSource*>(document->Run()) : source);
    m_layout.SetSource(source);
    int column = 0;
    for (const auto& [id, field] : kLoadBindings) {
        m_layout.SetColumn(column, field);
        m_formData.BindSpreadInfo(id, &m_layout, column);
        ++column;
    }
    m_formData.BroadcastUpdate();
    return 1;
}

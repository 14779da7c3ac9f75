#include "programs/qvdemo/CDemoForms.h"

#include "programs/qvdemo/CDemoDoc.h"
#include "programs/qvdemo/CDemoLoad.h"
#include "programs/qvdemo/CDemoRun.h"
#include "framework/ui/CTegneInfo.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/window/WinStyles.h"

#include <iterator>
#include <utility>

IMPLEMENT_DYNCREATE(CDemoRunView, CVrkAlfaFormView)
IMPLEMENT_DYNCREATE(CDemoLoadView, CObjectItemView)

namespace {

constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
constexpr DWORD kNumber = WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_RIGHT;

const DialogItemTemplate kRunItems[] = {
    {"Static", "Fritt opplagt bjelke med punktlaster", IDC_STATIC, kLabel, 7, 7, 200, 9},
    {"Static", "Spennvidde (mm):", IDC_STATIC, kLabel, 7, 24, 70, 8},
    {"Edit", nullptr, IDC_DEMO_SPAN, kNumber, 80, 22, 60, 12},
};

const DialogItemTemplate kLoadItems[] = {
    {"Static", "Navn:", IDC_STATIC, kLabel, 7, 9, 70, 8},
    {"Edit", nullptr, IDC_DEMO_LOAD_NAME, WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 80, 7, 60, 12},
    {"Static", "Last (kN):", IDC_STATIC, kLabel, 7, 26, 70, 8},
    {"Edit", nullptr, IDC_DEMO_LOAD_VALUE, kNumber, 80, 24, 60, 12},
    {"Static", "Avstand x (mm):", IDC_STATIC, kLabel, 7, 43, 70, 8},
    {"Edit", nullptr, IDC_DEMO_LOAD_POSITION, kNumber, 80, 41, 60, 12},
};

const DialogTemplate kRunForm{WS_CHILD, 0, 0, 210, 45, "", "MS Sans Serif", 8, kRunItems, std::size(kRunItems)};
const DialogTemplate kLoadForm{WS_CHILD, 0, 0, 160, 60, "", "MS Sans Serif", 8, kLoadItems, std::size(kLoadItems)};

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
    if (!run)
        return;
    m_layout.SetMainSource(run);
    m_layout.SetSource(run);
    m_layout.SetColumn(0, DEMO_SPAN);
    m_formData.BindSpreadInfo(IDC_DEMO_SPAN, &m_layout, 0);
    m_formData.BroadcastUpdate();
}

int CDemoLoadView::SetChangeView(CQvDataSource* source)
{
    auto* document = DynamicDowncast<CDemoDoc>(GetDocument());
    m_layout.UnbindAllColumns();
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

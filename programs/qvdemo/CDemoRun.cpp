/*
 * Keeps the beam's loads and results in two child lists and computes the reactions from them.
 * Initialize has to run first, as the other methods use the lists without a null check. Calculate
 * tests the span, then the loads, and touches the result record after both have passed, so a
 * refused calculation leaves the former numbers in place.
 */
#include "programs/qvdemo/CDemoRun.h"

#include "programs/qvdemo/CDemoLoad.h"
#include "programs/qvdemo/CDemoResult.h"
#include "programs/qvdemo/DemoResources.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StringTable.h"

#include <cmath>

IMPLEMENT_DYNCREATE(CDemoRun, CKjoringRecord)
IMPLEMENT_FIELD_MAP(CDemoRun)

void CDemoRun::Initialize()
{
    CKjoringRecord::Initialize();
    m_loads = new CQvRecordList;
    m_loads->SetOwned(true);
    AddChildList(m_loads);
    m_results = new CQvRecordList;
    m_results->SetOwned(true);
    AddChildList(m_results);
}

void CDemoRun::DefineFields(CQvDataExchange& dx)
{
    CKjoringRecord::DefineFields(dx);
    DefineFloatField(dx, m_span, DEMO_SPAN, {.flags = QV_FIELD_HAS_DEFAULT | QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER,
                                             .format = "%.0f", .initial = 6000.0f, .lower = 0.0f, .upper = 100000.0f});
}

CQvRecord* CDemoRun::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    // The list a record is made for decides its type. The casts in AddLoad and GetResult rely on
    // this pairing.
    if (list == m_loads)
        return new CDemoLoad;
    if (list == m_results)
        return new CDemoResult;
    return CKjoringRecord::CreateChild(list, kind, fieldId);
}

void CDemoRun::InitNewModel()
{
    // The loads are where a new beam starts, not a change of it.
    CQvChangeTrackingOff quiet;
    AddLoad("P1", 20.0f, 1500.0f);
    AddLoad("P2", 35.0f, 3000.0f);
    AddLoad("P3", 10.0f, 5000.0f);
}

CDemoLoad* CDemoRun::AddLoad(LPCTSTR name, float value, float position)
{
    // A null record asks the list to make one itself, and what AddTail returns is used to fetch
    // it.
    auto* load = static_cast<CDemoLoad*>(m_loads->GetRecordAt(m_loads->AddTail(nullptr)));
    load->PutString(name, DL_NAME);
    load->PutFloat(value, DL_VALUE);
    load->PutFloat(position, DL_POSITION);
    return load;
}

CDemoResult* CDemoRun::GetResult()
{
    // Adds a record to an empty list only, so the result stays at index 0 on later calls.
    if (m_results->GetCount() == 0)
        m_results->AddTail(nullptr);
    return static_cast<CDemoResult*>(m_results->GetAt(0));
}

CString CDemoRun::FormatLength(float length)
{
    CString text;
    // %g leaves out trailing zeros: 6000 gives "6000" and 6000.5 gives "6000.5".
    text.Format("%g", static_cast<double>(length));
    return text;
}

bool CDemoRun::CheckLoads() const
{
    // Stops at the first load that fails, so the user gets one message per attempt. An empty text
    // means that the load has passed.
    for (POSITION pos = m_loads->GetHeadPosition(); pos;) {
        const CQvRecord* load = m_loads->GetNextRecord(pos);
        const float position = load->GetFloat(DL_POSITION);
        CString text;
        // Tested before the position, since a position that is no number would also fail
        // StandsOnBeam and be reported as off the beam.
        if (!std::isfinite(load->GetFloat(DL_VALUE)) || !std::isfinite(position)) {
            text.Format(LoadStringText(IDS_DEMO_LOAD_NOT_A_NUMBER).c_str(), load->GetString(DL_NAME).c_str());
        } else if (!CDemoLoad::StandsOnBeam(position, m_span)) {
            text.Format(LoadStringText(IDS_DEMO_LOAD_OFF_BEAM).c_str(), load->GetString(DL_NAME).c_str(),
                        FormatLength(position).c_str(), FormatLength(m_span).c_str());
        }
        if (!text.IsEmpty()) {
            AfxMessageBox(text, MB_OK | MB_ICONERROR);
            return false;
        }
    }
    return true;
}

bool CDemoRun::Calculate()
{
    // The field's lower limit admits a span of 0, so it is stopped here, ahead of the division by
    // the span.
    if (!(std::isfinite(m_span) && m_span > 0.0f)) {
        AfxMessageBox(LoadStringText(IDS_DEMO_NO_SPAN), MB_OK | MB_ICONERROR);
        return false;
    }
    if (!CheckLoads())
        return false;
    CDemoResult* result = GetResult();
    // The sum of the loads, kept as it grows, and their moment about the
    // left support.
    double total = 0.0;
    double moment = 0.0;
    // Clears the former sum; with no loads the loop writes nothing and this 0 stands as the total.
    result->PutFloat(0.0f, DR_TOTAL);
    for (POSITION pos = m_loads->GetHeadPosition(); pos;) {
        const CQvRecord* load = m_loads->GetNextRecord(pos);
        total += load->GetFloat(DL_VALUE);
        // One factor is widened before the multiplication, so the product is formed in double and
        // not rounded to float.
        moment += static_cast<double>(load->GetFloat(DL_VALUE)) * load->GetFloat(DL_POSITION);
        result->PutFloat(static_cast<float>(total), DR_TOTAL);
    }
    // The moment about the left support gives B, and A carries the rest. A new beam has 20 x 1500
    // + 35 x 3000 + 10 x 5000 = 185000 kN mm, so B = 185000 / 6000 = 30.8 kN and A = 65 - 30.8 =
    // 34.2 kN.
    const double reactionB = moment / m_span;
    result->PutFloat(static_cast<float>(total - reactionB), DR_REACTION_A);
    result->PutFloat(static_cast<float>(reactionB), DR_REACTION_B);
    return true;
}

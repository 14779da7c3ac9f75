// "Armeringssnitt": the name, span, station and inclusion of one
// reinforcement section, with a preview of the cross-section at the chosen
// station. The dialog keeps its own values while the user chooses; the
// span number and the station's spin button step through the stations
// from span to span within the section's station limits, which follow the
// span chosen, and OK writes the values into the section as one undo step.
#pragma once

#include "framework/model/CQvSpreadInfo.h"
#include "statics/ui/CBjelkeDialog.h"

class CBetStavKBList;
struct NMHDR;

// The state of a section: what keeps it from being drawn.
constexpr int QB_SECTION_NO_SPANS = 0x01;
constexpr int QB_SECTION_NO_SPAN = 0x02;
constexpr int QB_SECTION_NO_STATIONS = 0x04;
constexpr int QB_SECTION_STATION_OUTSIDE = 0x08;
constexpr int QB_SECTION_NOT_CALCULATED = 0x10;

class CArmSnittPropDlg;

// The preview of the dialog: it paints the section the dialog has chosen.
class CArmSnittPreview : public CWnd {
public:
    explicit CArmSnittPreview(CArmSnittPropDlg& dialog) : m_dialog(dialog) {}

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);

    CArmSnittPropDlg& m_dialog;

    DECLARE_MESSAGE_MAP()
};

class CArmSnittPropDlg : public CBjelkeDialog {
    DECLARE_DYNAMIC(CArmSnittPropDlg)
public:
    CArmSnittPropDlg(CQvRecord* section, CWnd* parent = nullptr);

    // The state of the dialog's span and station.
    int GetState() const;
    int GetSpanNumber() const { return m_span; }
    int GetStation() const { return m_station; }
    float GetDistance() const { return m_distance; }
    const CString& GetName() const { return m_name; }
    // The cross-section at the chosen station with its bars, cleared with
    // the window colour first; nothing but the colour when the section
    // cannot be drawn.
    void DrawPreview(CDC& dc, const CRect& client);
    // One step of the station (the spin button's).
    void StepStation(int step);
    // A span number typed in.
    void ChooseSpan(int spanNumber);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    // The section's station limits are those of its own span again.
    void OnCancel() override;
    void OnSpanChanged();
    void OnStationChanged();
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnStationSpin(NMHDR* header, LRESULT* result);

    CBetStavKBList* GetSpans() const;
    // The controls from the values, the enabling and the preview.
    void ShowValues();
    void ReadValues();
    void UpdateEnabling();
    // The station's position and, in the span, the station clamped.
    void TakeStation();
    // The section's station limits for the span chosen.
    void TakeLimits();

    CQvRecord* m_pSection; // not owned
    CQvSpreadInfo m_layout;
    CString m_name;
    int m_span = 0;
    int m_station = 0;
    float m_distance = 0.0f;
    BOOL m_bShowing = FALSE;
    CArmSnittPreview m_preview{*this};

    DECLARE_MESSAGE_MAP()
};

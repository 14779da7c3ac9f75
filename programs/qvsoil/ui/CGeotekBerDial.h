// "Beregning": the calculation choices of a geotechnics document. The
// steps as check boxes with a mark beside each step whose results are
// valid, and the reinforcement mode "Beregne", "Kontrollere" or "Kun
// statikk"; statics only leaves no concrete check to choose. The rectangular
// footing's dialog adds the column and punching steps. The choices are
// stored on OK only.
#pragma once

#include "programs/qvsoil/model/CGeotekBerInfo.h"
#include "statics/ui/CBjelkeDialog.h"

#include <utility>
#include <vector>

class CGeotekBerDial : public CBjeBerDial {
    DECLARE_DYNAMIC(CGeotekBerDial)
public:
    explicit CGeotekBerDial(CVrkDocument* document, CWnd* parent = nullptr);
    ~CGeotekBerDial() override;

    // The controls bound and showing the choices; "Kontrollere" given up
    // and disabled unless the model has given reinforcement.
    BOOL OnInitDialog() override;
    // Mode 2 (statics only) unchecks and disables the concrete checks;
    // modes 0 and 1 enable them.
    void OnModeChanged(int mode);
    // Whether the mark of the control shows (its step's bit is in the
    // document's calculation state).
    bool ShowsMark(int markId) const;

protected:
    CGeotekBerDial(UINT templateId, CVrkDocument* document, CWnd* parent);
    // The check boxes (control, field), the marks (control, bit) and the
    // checks that statics only takes away.
    virtual std::vector<std::pair<int, int>> GetSteps() const;
    virtual std::vector<std::pair<int, int>> GetMarks() const;
    virtual std::vector<int> GetConcreteChecks() const;

    void InitDialogData() override;
    void OnPaint();
    void OnModeButton(UINT id);

    CGeotekBerInfo m_layout;

    DECLARE_MESSAGE_MAP()
};

// The rectangular footing's dialog (231): also "S&øyleberegning" and
// "&Gjennomlokking".
class CGeotekFundBerDial : public CGeotekBerDial {
    DECLARE_DYNAMIC(CGeotekFundBerDial)
public:
    explicit CGeotekFundBerDial(CVrkDocument* document, CWnd* parent = nullptr);

protected:
    std::vector<std::pair<int, int>> GetSteps() const override;
    std::vector<std::pair<int, int>> GetMarks() const override;
    std::vector<int> GetConcreteChecks() const override;
};

// "Informasjon om feilmelding" (dialog 363): where a section calculation
// failed (span and position) and the effective reinforcement areas and
// covers of that section, with a hint on the usual cause.
#pragma once

#include "framework/ui/CQvDialog.h"
#include "programs/qvbeam/model/BeamErrorDetails.h"

class CFeilDialogTrelk : public CQvDialog {
    DECLARE_DYNAMIC(CFeilDialogTrelk)
public:
    explicit CFeilDialogTrelk(CWnd* parent = nullptr);

    void SetDetails(int span, double position, double bottomArea, double bottomCover, double topArea,
                    double topCover);
    BOOL OnInitDialog() override;

    // Registers the dialog as the model's presenter of the details, once.
    static void RegisterPresenter();

private:
    BeamErrorDetails m_details;
};

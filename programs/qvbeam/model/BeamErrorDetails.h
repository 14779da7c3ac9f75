// The details of a failed section calculation, shown on the user's wish:
// where it failed and the reinforcement of that section. The model asks
// through this interface; the program's user interface registers the
// dialog that shows them.
#pragma once

struct BeamErrorDetails {
    int span = 0;
    double position = 0.0;
    double bottomArea = 0.0;
    double bottomCover = 0.0;
    double topArea = 0.0;
    double topCover = 0.0;
};

class IBeamErrorDetailsPresenter {
public:
    virtual ~IBeamErrorDetailsPresenter() = default;
    // Shows the details modally; the dialog's answer.
    virtual int Show(const BeamErrorDetails& details) = 0;
};

// The presenter the user interface registered; null before.
IBeamErrorDetailsPresenter* GetBeamErrorDetailsPresenter();
void SetBeamErrorDetailsPresenter(IBeamErrorDetailsPresenter* presenter);

// What the tests of the calculation and the printout share: the boxes shown
// while a test runs, the text a result field shows, and the models the
// checks derived by hand are made for (a beam, a wall).
#pragma once

#include "SectModel.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBRBjeTGQvRec.h"
#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CTTorBDSnittRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "framework/model/CVrkPrintFile.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StringTable.h"
#include "programs/qvsect/model/CBetBerRec.h"
#include "programs/qvsect/model/SectKinds.h"
#include "statics/model/StaticsListTypes.h"

#include <initializer_list>

// The boxes shown while the object lives, each answered by its default
// button.
class ShownBoxes {
public:
    ShownBoxes();
    ~ShownBoxes();
    ShownBoxes(const ShownBoxes&) = delete;
    ShownBoxes& operator=(const ShownBoxes&) = delete;
    std::vector<CString> Texts() const { return m_responder.Texts(); }
    int Count(const char* text) const;

private:
    CMessageBoxResponder m_responder;
    IMessageBoxPresenter* m_previous;
};

// A report's print file in memory for the model.
struct SectPrintFile {
    explicit SectPrintFile(SectModel& model);
    CVrkPrintFile file;
};

// The field as its record shows it (in its format, with its calculation
// state).
CString Shown(const CQvRecord* record, int fieldId);

// Only the steps asked for.
void ChooseSteps(SectModel& model, std::initializer_list<int> steps);

// The beam of the hand derivations: 300 x 600, B30, fsk 500 (the default
// factors 1.4 and 1.25); 4 Ø20 at cover 45 below (d = 545), 2 Ø12 at 45
// above, stirrups Ø10 at cover 35 and spacing 200; the given bars checked
// ("Kontrollere").
struct BeamModel {
    BeamModel();
    void SetStirrups(float diameter, float cover, float spacing);
    // A capacity section with the moment Mf (as typed: positive puts the
    // bottom in tension), the shear forces Vf and Vred and the torsion Mt.
    CTTorBDSnittRec* AddSection(float mf, float vf, float vred, float mt);
    // A crack section with the permanent and the variable moment.
    CQvRecord* AddCrackSection(float mg, float mp);
    void Choose(std::initializer_list<int> steps) { ChooseSteps(model, steps); }
    SectModel model;
};

// A wall of B30 with fsk 500, the thickness and the buckling length 1000
// mm.
struct WallCalcModel {
    WallCalcModel(int kind, float thickness);
    // A capacity section with the permanent axial force and moment per
    // metre (kN, kNm).
    CQvRecord* AddLoad(float n, float m);
    CQvRecord* AddCrackLoad(float n, float m);
    void Choose(std::initializer_list<int> steps) { ChooseSteps(model, steps); }
    SectModel model;
};

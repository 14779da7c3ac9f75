// The registration of the section program's views: their texts and form
// templates, and their classes, which the model names by class name.
#include "programs/qvsect/ui/SectViewIds.h"

#include "framework/ui/UiResources.h"
#include "programs/qvsect/ui/CBArmB1View.h"
#include "programs/qvsect/ui/CBGeomAlfaB1View.h"
#include "programs/qvsect/ui/CBMatDataB1View.h"
#include "programs/qvsect/ui/CBMinArmB1View.h"
#include "programs/qvsect/ui/CBNMGrafB1ResView.h"
#include "programs/qvsect/ui/CBVBjeTGB1GrafFrame.h"
#include "programs/qvsect/ui/CBVBjeTGB1GrafView.h"
#include "programs/qvsect/ui/CBVBjeTGB1View.h"
#include "programs/qvsect/ui/CBetanTegneInfo.h"
#include "programs/qvsect/ui/GeneralReinforcementViews.h"
#include "programs/qvsect/ui/SectForms.h"
#include "programs/qvsect/ui/SectOutputViews.h"
#include "programs/qvsect/ui/SectResultViews.h"
#include "programs/qvsect/ui/SectUiResources.h"
#include "programs/qvsect/model/SectStrings.h"

// All the work sits in the initializer of a static local, so the first call does the registration
// and later calls return at once. The list is needed because a class known only by a name in the
// model's data gives the linker nothing to follow, while RUNTIME_CLASS refers to the class itself.
// A new view, frame or schematic that is named that way needs an entry here, and its header among
// the includes above, since the macro needs the class declared.
void RegisterSectViews()
{
    // The language runs this initializer once even if several threads arrive together; the others
    // wait for it. If it throws, the static stays unset and the next call starts again from the
    // top. Nothing called inside may lead back to RegisterSectViews, since entering the
    // initialization again from within is undefined.
    static const bool registered = [] {
        // This and the forms share the guard of the class list, so this function runs them once,
        // and before the first class is looked up.
        RegisterSectUi();
        RegisterSectForms();
        // Each class is named once here, so that the program holds it.
        for (const CRuntimeClass* viewClass : {
                 // Reinforcement.
                 RUNTIME_CLASS(CBTArmDekkOB1View), RUNTIME_CLASS(CBTArmBjeOB1View), RUNTIME_CLASS(CBTArmRSoyOB1View),
                 RUNTIME_CLASS(CBTArmSSoyLB1View), RUNTIME_CLASS(CBTArmBjeFB1View), RUNTIME_CLASS(CBTArmDobbVeggView),
                 RUNTIME_CLASS(CBTArmEnkVeggView), RUNTIME_CLASS(CDekkGenArmView), RUNTIME_CLASS(CBjelkGenArmView),
                 RUNTIME_CLASS(CBjelkGenArmTBjeView), RUNTIME_CLASS(CRSoylGenArmView), RUNTIME_CLASS(CSSoylGenArmView),
                 RUNTIME_CLASS(CDVeggGenArmView), RUNTIME_CLASS(CEVeggGenArmView),
                 // Geometry.
                 RUNTIME_CLASS(CBDekkTGB1View), RUNTIME_CLASS(CBRBjeTGB1View), RUNTIME_CLASS(CBTBjeTGB1View),
                 RUNTIME_CLASS(CBVBjeTGB1View), RUNTIME_CLASS(CBRSoyTGB1View), RUNTIME_CLASS(CBSSoyTGB1View),
                 RUNTIME_CLASS(CBVeggTGB1View),
                 // Minimum reinforcement and material.
                 RUNTIME_CLASS(CBTMinArmDekkB1View), RUNTIME_CLASS(CBTMinArmBjeB1View),
                 RUNTIME_CLASS(CBTMinArmTBjeB1View), RUNTIME_CLASS(CBTMinArmRSoyB1View),
                 RUNTIME_CLASS(CBTMinArmSSoyB1View), RUNTIME_CLASS(CBTMinArmDVeggB1View),
                 RUNTIME_CLASS(CBTMinArmEVeggB1View), RUNTIME_CLASS(CBUtvMatB1View),
                 // Section forces and results.
                 RUNTIME_CLASS(CBKapBDB1ResView), RUNTIME_CLASS(CBKapSB1ResView), RUNTIME_CLASS(CBKapVB1ResView),
                 RUNTIME_CLASS(CBRisBDB1ResView), RUNTIME_CLASS(CBRisSB1ResView), RUNTIME_CLASS(CBTorBDB1ResView),
                 RUNTIME_CLASS(CBNMB1ResView), RUNTIME_CLASS(CBStivB1ResView), RUNTIME_CLASS(CMinMangelB1View),
                 // Graphic panes and windows.
                 RUNTIME_CLASS(CBNMGrafB1ResView), RUNTIME_CLASS(CBDekkTGB1GrafView), RUNTIME_CLASS(CBArmTGB1GrafView),
                 RUNTIME_CLASS(CBVBjeTGB1GrafView), RUNTIME_CLASS(CBVBjeTGB1GrafFrame),
                 // Schematics.
                 RUNTIME_CLASS(CBetanTegneInfoRBArmer), RUNTIME_CLASS(CBetanTegneInfoTBArmer),
                 RUNTIME_CLASS(CBetanTegneInfoVBArmer), RUNTIME_CLASS(CBetanTegneInfoDekArmer),
                 RUNTIME_CLASS(CBetanTegneInfoRSArmer), RUNTIME_CLASS(CBetanTegneInfoSSArmer),
                 RUNTIME_CLASS(CBetanTegneInfoDVeggArmer), RUNTIME_CLASS(CBetanTegneInfoRBGeom),
                 RUNTIME_CLASS(CBetanTegneInfoTBGeom), RUNTIME_CLASS(CBetanTegneInfoVBGeom),
                 RUNTIME_CLASS(CBetanTegneInfoDekGeom), RUNTIME_CLASS(CBetanTegneInfoRSGeom),
                 RUNTIME_CLASS(CBetanTegneInfoSSGeom), RUNTIME_CLASS(CBetanTegneInfoVeggGeom),
                 RUNTIME_CLASS(CBetanTegneInfoRBKrefter), RUNTIME_CLASS(CBetanTegneInfoTBKrefter),
                 RUNTIME_CLASS(CBetanTegneInfoVBKrefter), RUNTIME_CLASS(CBetanTegneInfoDekKrefter),
                 RUNTIME_CLASS(CBetanTegneInfoRSKrefter), RUNTIME_CLASS(CBetanTegneInfoSSKrefter),
                 RUNTIME_CLASS(CBetanTegneInfoVeggKrefter)})
            (void)CRuntimeClass::FromName(viewClass->m_lpszClassName);
        // The value itself tells nothing: a static needs an initializer with a result, and
        // returning one lets the lambda serve as that. The cast to void after it keeps compilers
        // from warning of a variable that is not read.
        return true;
    }();
    (void)registered;
}

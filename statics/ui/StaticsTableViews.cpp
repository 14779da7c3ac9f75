/*
 * Makes the statics table views ready for use by registering their dialog templates and then
 * looking up each view class by name.
 */
#include "statics/ui/StaticsTableViews.h"

#include "statics/ui/StaticsTableIds.h"

void RegisterStaticsTableViews()
{
    RegisterStaticsTableResources();
    // RUNTIME_CLASS refers to each class's static class object, so the link must include it; the
    // lookup's result is discarded.
    for (const CRuntimeClass* viewClass :
         {RUNTIME_CLASS(CKnuteOpplKBAlfaView), RUNTIME_CLASS(CLasterKBListView), RUNTIME_CLASS(CLastKBAlfaView),
          RUNTIME_CLASS(CGenMatKBAlfaView), RUNTIME_CLASS(CGenGeomListView), RUNTIME_CLASS(CGenGeomView),
          RUNTIME_CLASS(CSoylGeomListView), RUNTIME_CLASS(CSoylOpplQvView), RUNTIME_CLASS(CKombinasjonerKBListView),
          RUNTIME_CLASS(CKombKBAlfaView), RUNTIME_CLASS(CKombResultKBListView), RUNTIME_CLASS(CFeltKreftKBAlfaView),
          RUNTIME_CLASS(CForskyFeltKBAlfaView), RUNTIME_CLASS(CTKombKBSnittAlfaView),
          RUNTIME_CLASS(COpplKKreftKBAlfaView)})
        (void)CRuntimeClass::FromName(viewClass->m_lpszClassName);
}

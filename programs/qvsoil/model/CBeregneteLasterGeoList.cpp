/*
 * Locks the list against adding and removing and gives its first view a list class and a figure
 * class.
 */
#include "programs/qvsoil/model/CBeregneteLasterGeoList.h"

#include "framework/model/CQvChangeView.h"

IMPLEMENT_SERIAL(CBeregneteLasterGeoList, CLasterGeoList, 510 | VERSIONABLE_SCHEMA)

bool CBeregneteLasterGeoList::CanAdd(int) const
{
    return false;
}

bool CBeregneteLasterGeoList::CanRemove(int) const
{
    return false;
}

CQvChangeView* CBeregneteLasterGeoList::GetChangeView(int index, bool lookupOnly)
{
    CQvChangeView* view = CLasterGeoList::GetChangeView(index, lookupOnly);
    // A mere lookup must not alter the view, and only index 0 gets these classes.
    if (!view || lookupOnly || index != 0)
        return view;
    view->SetViewClass(QvViewClass("CBerLastListView"), view->GetFlags());
    view->SetGraphicView(QvViewClass("CGeotekGrafView"), view->GetViewFlags());
    return view;
}

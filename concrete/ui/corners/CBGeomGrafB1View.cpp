/*
 * Registers the view's run-time class and an empty message map, which leaves all messages to
 * CBjelkeGraphicsView.
 */
#include "concrete/ui/corners/CBGeomGrafB1View.h"

IMPLEMENT_DYNCREATE(CBGeomGrafB1View, CBjelkeGraphicsView)

BEGIN_MESSAGE_MAP(CBGeomGrafB1View, CBjelkeGraphicsView)
END_MESSAGE_MAP()

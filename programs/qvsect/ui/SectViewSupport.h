// What the section program's views share: the element kind of a view's
// document, and the schematic a view shows for that kind.
#pragma once

#include <initializer_list>
#include <utility>

class CQvFormView;
class CRuntimeClass;
class CView;

// The element kind of the view's document; 0 without one.
int SectKindOfView(CView* view);

// The view's schematic from a list of kinds and descriptor classes; none
// for a kind not listed.
void SetDrawingInfoOfKind(CQvFormView& view, std::initializer_list<std::pair<int, CRuntimeClass*>> classes);

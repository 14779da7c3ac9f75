// The document's tree of places: every place a project tree shows hangs
// under the document's head place, which the document owns and deletes,
// with every place under it, when the document goes (the records and lists
// do not own their places).
#pragma once

class CDocument;
class CQvChangeView;

// Links a place that a tree shows at its top level under the head place of
// the document (made on first use); a place already linked stays where it
// is. Places the tree links under this one later go with it.
void LinkTopLevelPlace(CDocument* document, CQvChangeView* place);

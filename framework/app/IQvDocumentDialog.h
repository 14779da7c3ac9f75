// A dialog of the user interface that works on one document (the document
// information, say): the document's commands make it by its class name
// and hand it the document before they run it.
#pragma once

class CQvDocument;

class IQvDocumentDialog {
public:
    virtual ~IQvDocumentDialog() = default;
    virtual void SetDialogDocument(CQvDocument* document) = 0;
    // The user closed the dialog with OK; nothing by default.
    virtual void OnDialogAccepted() {}
};

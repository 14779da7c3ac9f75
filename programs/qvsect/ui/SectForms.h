// The form templates of the section program's views.
#pragma once

// The kinds of control of a form's row.
enum class FormField {
    Edit,     // an edit
    ReadOnly, // a calculated value
    Drop,     // a combo box with a list of common values that also takes typed ones
    List,     // a choice from a list
    Check     // a yes/no question
};

// Registers the templates (once; the texts of the program must be
// registered first).
void RegisterSectForms();

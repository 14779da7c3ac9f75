// The user's choice of the kind of a new section geometry. The statics
// user interface registers its dialog when it starts; the section list asks
// it in the models where the user picks the kind.
#pragma once

class CTverrGeomKBList;

class ISectionKindChoice {
public:
    virtual ~ISectionKindChoice() = default;
    // Asks for the kind of the list's next new geometry, with the kind
    // given chosen at first. On OK the list's pending kind is the one chosen
    // and the answer is true; on Cancel nothing changes.
    virtual bool AskSectionKind(CTverrGeomKBList* list, int kind) = 0;
};

// Registers the choice (null: none); answers the one it replaces.
ISectionKindChoice* SetSectionKindChoice(ISectionKindChoice* choice);
ISectionKindChoice* GetSectionKindChoice();

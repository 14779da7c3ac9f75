// The form template of the concrete material, in dialog units of "MS Sans
// Serif" 8: the input to the left ("Materialdata"), the derived values
// ("Beregnete materialdata") and the crack data ("Rissdata") to their
// right. Controls that only one edition of the concrete standard uses share
// a row with those of the other, since the view never shows both. Each
// program gives its control ids (its ConcreteMaterialForm), the labels it
// words its own way and any input rows of its own, and may add controls to
// the right of the crack data.
#pragma once

#include "concrete/ui/CConcreteMaterialView.h"
#include "platform/dialog/DialogTemplate.h"

#include <span>
#include <vector>

// An input row of a program's own: a label and an edit.
struct ConcreteMaterialRow {
    int control;
    const char* label;
};

struct ConcreteMaterialTexts {
    const char* gammaC;    // the partial factor of the concrete
    const char* gammaS;    // the partial factor of the steel
    const char* tolerance;
    const char* humidity;
    const char* age;
    const char* ecn;       // the modulus of the working diagram
    const char* crackLoad; // the share of the cracking load
    std::span<const ConcreteMaterialRow> ownRows = {}; // after the long-term share
};

class ConcreteMaterialTemplate {
public:
    ConcreteMaterialTemplate(const ConcreteMaterialForm& form, const ConcreteMaterialTexts& texts);

    // Where the program's own controls may start, right of the crack data,
    // and the top of the form's groups.
    static constexpr short Right() { return kRight; }
    static constexpr short Top() { return kTop; }

    // The template with the program's controls appended, of the width given
    // (at least the material's own).
    const DialogTemplate& Build(std::span<const DialogItemTemplate> extra = {}, short width = 0);

private:
    static constexpr short kTop = 7;
    static constexpr short kRight = 387;

    std::vector<DialogItemTemplate> m_items;
    DialogTemplate m_template{};
    short m_height = 0;
};

// The diagrams of the capacity summary: each draws one utilisation of the
// sections' summaries (list 1343 of each section's statics companion) along
// the whole beam, with two decimals and the part beyond 1.0 filled.
#pragma once

#include "statics/ui/CMinMaxFigure.h"

// Captions.
constexpr UINT IDS_QB_UTIL_BOTTOM = 4272; // "Momentutnyttelse UK"
constexpr UINT IDS_QB_UTIL_TOP = 4273;    // "Momentutnyttelse OK"
constexpr UINT IDS_QB_UTIL_SHEAR = 4274;  // "Skjærutnyttelse"
constexpr UINT IDS_QB_UTIL_CRACK = 4275;  // "Rissutnyttelse"

// Registers the captions (the program's list does).
void RegisterUtilisationFigureTexts();

// Utilisation with tension in the bottom face (field 1), drawn reversed.
class CMaxUKUtnyttFigure : public CMinMaxFigure {
    DECLARE_DYNAMIC(CMaxUKUtnyttFigure)
public:
    CMaxUKUtnyttFigure(float figureWidth, float modelWidth, float originX);
};

// Utilisation with tension in the top face (field 5).
class CMaxOKUtnyttFigure : public CMinMaxFigure {
    DECLARE_DYNAMIC(CMaxOKUtnyttFigure)
public:
    CMaxOKUtnyttFigure(float figureWidth, float modelWidth, float originX);
};

// Shear utilisation (field 8).
class CMaxSkjarUtnyttFigure : public CMinMaxFigure {
    DECLARE_DYNAMIC(CMaxSkjarUtnyttFigure)
public:
    CMaxSkjarUtnyttFigure(float figureWidth, float modelWidth, float originX);
};

// Crack utilisation (field 10).
class CMaxRissUtnyttFigure : public CMinMaxFigure {
    DECLARE_DYNAMIC(CMaxRissUtnyttFigure)
public:
    CMaxRissUtnyttFigure(float figureWidth, float modelWidth, float originX);
};

// What the reinforcement lists of the beam share: the kinds by which the
// lists are put into the spans and sections, the steel density, the area
// and the rounding of the values the reinforcement generation
// stores.
#pragma once

// The reinforcement a distribution or a section update covers.
constexpr int QB_REINFORCE_ALL = 0;
constexpr int QB_REINFORCE_BOTTOM = 4;
constexpr int QB_REINFORCE_TOP = 5;
constexpr int QB_REINFORCE_STIRRUPS = 8;
constexpr int QB_REINFORCE_FLANGE = 10;

// The density of reinforcing steel, kg per mm3.
constexpr double QB_STEEL_DENSITY = 7.85e-6;

// The rounding of generated values: a spacing down to whole 10 mm after
// adding 0.8 mm, a start after adding 2 mm, an end after adding 8 mm.
float RoundGeneratedSpacing(float spacing);
float RoundGeneratedStart(float start);
float RoundGeneratedEnd(float end);

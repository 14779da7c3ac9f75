// The two bar functions that the minimum-reinforcement rules share.
#pragma once

// The largest size a section may have (mm): what a drawing or a design
// loop over the bars of a section never goes beyond.
constexpr double LongestSectionSize = 10000.0;

// d x d x pi / 4 x 1000 / a: with a an area per metre the spacing of bars of
// diameter d that provide it; with a a spacing the area per metre.
double BarAreaPerMetre(double a, double d);

// The bars of diameter d that provide the area: rounded up unless the
// excess is below 0.005 of a bar; 0 without a diameter.
int BarsForArea(double area, double d);

// The area of one bar of diameter d.
double BarArea(double d);

// The whole part of a count of bars or layers: none below one or for what is
// no number, INT_MAX at most.
int WholeCount(double count);

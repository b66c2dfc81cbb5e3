#pragma once
// The wardrobe shop's grid layout: as many columns as fit the view's width, the width left over
// shared equally by the gaps before, between and after them, and a height that holds the rows.
#include <cstddef>

struct FashionGrid {
  int columns = 1;
  float spacingX = 0;  // each of the columns + 1 gaps

  // The whole number of (itemWidth + spacing) that fit into width - spacing; at least one
  // column (with a warning) when not even one fits.
  static FashionGrid Fit(float width, float itemWidth, float spacing);
};

// Half a gap above the first row, then each row and the gap under it.
float FashionGridHeight(std::size_t count, int columns, float itemHeight, float spacingY);

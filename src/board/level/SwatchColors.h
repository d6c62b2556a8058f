// Preview colours of the colour indices for authoring tools and reports (the play colours come from the
// active colour theme).
#pragma once

// 0xRRGGBB of a colour index 0..11; grey for any other index.
unsigned SwatchColor(int colorIndex);

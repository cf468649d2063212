#pragma once

// Makes the built-in card pictures of a device pixel ratio above 1 (1.5, 2 or 3) readable
// under ":/cards/<number>@<ratio>x.png"; once per ratio, later calls do nothing. False for
// any other ratio.
bool RegisterSharpPictures(double ratio);

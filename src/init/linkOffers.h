#pragma once

// Wires the native offer layer's host and the offer payment page into the
// managers of the lower layers that show and raise them.
void linkOffers();

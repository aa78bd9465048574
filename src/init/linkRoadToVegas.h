#pragma once

// Wires the road to vegas' paid restart to the store, which is built above
// the service layer.
void linkRoadToVegas();

#pragma once

// Wires the loyalty manager's links to the store back ends and the teaser
// actions, which are built above the service layer.
void linkLoyalty();

#pragma once

// Wires the piggy bank's links to the store back ends, which are built above
// the service layer.
void linkPiggyBank();

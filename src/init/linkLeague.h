#pragma once

// Wires the league manager's links to the service operations, which are
// built above the service layer.
void linkLeague();

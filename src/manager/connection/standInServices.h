#pragma once

// Gives the stand-ins of the treasure path and the trophy shop their way to
// the services (they lie below the service wire). Called once at start-up.
void linkStandInServices();

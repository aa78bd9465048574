#pragma once

// Gives the stand-ins of the treasure path, the trophy shop and the road to
// vegas their way to the services (they lie below the service wire). Called
// once at start-up.
void linkStandInServices();

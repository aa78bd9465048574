#include "src/manager/connection/standInServices.h"

// No stand-in needs a service link at present: the treasure path calls its
// services through apiManager itself. Kept for the stand-ins still to come.
void linkStandInServices() {}

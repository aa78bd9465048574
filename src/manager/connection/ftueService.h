#pragma once

// Gives the treasure-path manager its way to the services (it lies below the
// service wire). Called once at start-up.
void linkFtueService();

/*
 * Compiles PathRegistry's members for Overlay here, once, for all users.
 */
#include "src/manager/uimanager/OverlayRegistry.h"

template class PathRegistry<Overlay>;

/*
 * Defines the global through which the pack settings are read.
 */
#include "src/manager/assetpacks/PackSettings.h"

engine::Global<PackSettings> packSettings;

/*
 * Builds asset paths, asking the manager for the prefix on each call.
 */
#include "src/view/roadtovegasv2/assets.h"

#include "src/manager/roadToVegasManager.h"

std::string roadToVegasV2Asset(const std::string& path) { return "roadtovegasv2" + roadToVegasManager->featurePrefix() + path; }

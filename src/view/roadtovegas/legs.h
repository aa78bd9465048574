#pragma once

#include <string>

// The road's legs of five stages, shared by both generations' maps: a
// stage's tint (six hex digits; one for every stage in the Pelisso edition)
// and the design key of its number's shadow colour ("enabled" for a stage
// that can be opened, "disabled" otherwise) and alpha.
std::string roadToVegasLegTint(int stage);
std::string roadToVegasShadowKey(int stage, bool open);
std::string roadToVegasShadowAlphaKey(bool open);

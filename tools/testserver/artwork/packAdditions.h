#pragma once

// The pictures and sounds that the test server's committed packs lack, drawn
// and generated at build time and zipped into the pack after its own files.
#include <string>
#include <vector>

#include "tools/artwork/ArtworkKit.h"
#include "tools/artwork/ToneKit.h"

namespace artwork {

struct PackAddition {
    std::string pack;
    // Names with the pack's folder in front, as the screens ask for them.
    std::vector<Picture> pictures;
    std::vector<tones::Tone> sounds;
};

std::vector<PackAddition> personalJackpotPackAdditions();
std::vector<PackAddition> racePackAdditions();
// The derby panel's own pictures, which the race additions put into the derby pack.
std::vector<Picture> derbyDisplayPictures();
std::vector<PackAddition> journeyPackAdditions();
std::vector<PackAddition> featurePackAdditions();
std::vector<PackAddition> pacmanPackAdditions();
std::vector<PackAddition> shopTombolaPackAdditions();
std::vector<PackAddition> goldenHourPackAdditions();
std::vector<PackAddition> bingoPackAdditions();
std::vector<PackAddition> thermometerPackAdditions();
std::vector<PackAddition> ballDropPackAdditions();
std::vector<PackAddition> scratchCardPackAdditions();
std::vector<PackAddition> match3PackAdditions();
std::vector<PackAddition> treasurePathPackAdditions();
std::vector<PackAddition> scrapbookPackAdditions();

}  // namespace artwork

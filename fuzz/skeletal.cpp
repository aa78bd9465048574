// The skeletal animation's two text formats: the atlas text, then a line
// "---", then the skeleton JSON. Both are read as the loader reads them, and
// when both parse, a skeleton over them plays each of its first animations
// for a second of frames.
#include <memory>
#include <string>
#include <string_view>

#include "engine/skeletal/Atlas.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "engine/skeletal/SkeletonData.h"
#include "fuzz/FuzzFixture.h"

using namespace engine::skeletal;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto input = fuzz::begin();
    const std::string_view text = fuzz::text(data, size);
    const std::size_t split = text.find("\n---\n");
    const std::string_view atlasText = text.substr(0, split);
    const std::string_view jsonText = split == std::string_view::npos ? std::string_view() : text.substr(split + 5);

    std::shared_ptr<const Atlas> atlas = Atlas::parse(atlasText, "fuzz.atlas");
    if (atlas) {
        for (const AtlasRegion& region : atlas->regions()) (void)atlas->findRegion(region.name);
    }
    std::shared_ptr<const SkeletonData> skeleton = SkeletonData::parse(jsonText, 0.5, "fuzz.json");
    if (!atlas || !skeleton) return 0;

    SkeletonParams params;
    params.atlasFile = "fuzz.atlas";
    params.jsonFile = "fuzz.json";
    SkeletonAnimation animation(params, atlas, skeleton);
    std::size_t played = 0;
    for (const SkinData& skin : skeleton->skins) (void)animation.setSkin(skin.name);
    for (const AnimationData& clip : skeleton->animations) {
        if (++played > 4) break;
        (void)animation.setAnimation(clip.name, played % 2 == 0);
        for (int frame = 0; frame < 30; ++frame) animation.update(1.0 / 30);
    }
    animation.destroy();
    return 0;
}

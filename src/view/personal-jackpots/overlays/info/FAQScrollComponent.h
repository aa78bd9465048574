#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Forward.h"

class TweenGroup;
namespace engine::widgets {
class ScrollView;
}

namespace pjpfaq {

struct Entry {
    std::string question, answer;
};

// The question slugs that resolve, for i from 1 to 20 (each tested on its
// own, so a gap does not end the list), with their answers.
std::vector<Entry> entries(bool realMoney, int numbersTotal, const std::string& minPayout);

struct Config {
    double width = 100, height = 100;
    std::vector<Entry> text;
};

// The FAQ list: each question bold in the theme colours, its answer wrapped
// below. `scrollView` lets the caller add more content.
struct FAQScrollComponent {
    std::shared_ptr<engine::Group> view;
    std::shared_ptr<engine::widgets::ScrollView> scrollView;
};
FAQScrollComponent newFAQScrollComponent(const std::shared_ptr<TweenGroup>& tween, const Config& config);

}  // namespace pjpfaq

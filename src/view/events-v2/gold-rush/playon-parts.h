#pragma once

#include <functional>
#include <memory>
#include <string>

class TweenGroup;
namespace engine {
class Group;
}  // namespace engine

namespace channelrace::gold {

class LogoIntro;

// The parts the resume and new-game questions share: the bouncing
// background, the logo with its intro above it and the white title.
std::shared_ptr<LogoIntro> addQuestionHead(engine::Group& content, TweenGroup& tweens, const std::string& background,
                                           const std::string& title, const std::string& titleName);
// A button of the questions, named for scripts, popping in from half its
// scale.
void addQuestionButton(engine::Group& content, TweenGroup& tweens, bool grey, const std::string& label,
                       const std::string& name, double x, double y, std::function<void()> onTap, double scale = 1);

}  // namespace channelrace::gold

/*
 * Drives native text fields the way a user would, by focusing, typing, submitting and tapping, and
 * checks the text, the focus and the phases of the events that follow. The focus is held by
 * textInput(), for one field at a time, and a field loses it when another takes it or when it is
 * left, hidden, covered or removed. Fields made by the fixture report into one shared list, so the
 * phases of two fields stand there in the order they happened.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/platform/native/TextInput.h"
#include "tests/support/AppTest.h"

using namespace engine::platform;
using engine::runtime;

namespace {

class TextFieldTest : public AppTest {
protected:
    std::vector<TextInputEvent> events;
    // Fields made here all lie at the same place, so two of them overlap. The test of the cover
    // relies on this when it looks up the point 20, 30, which is inside both.
    std::shared_ptr<TextField> field(TextInputKind kind) {
        auto f = TextField::createField(10, 20, 200, 30);
        f->setInputKind(kind);
        f->setListener([this](const TextInputEvent& e) { events.push_back(e); });
        return f;
    }
    std::vector<std::string> phases() const {
        std::vector<std::string> out;
        for (const auto& e : events) out.push_back(e.phase);
        return out;
    }
};

TEST_F(TextFieldTest, TypedEmailReachesItsListenerWithThePhases) {
    auto email = field(TextInputKind::Email);
    email->placeholder = "E-mail";
    typeInto(email, "a@b.de");
    submitField(email);
    leaveField(email);

    EXPECT_EQ(phases(), (std::vector<std::string>{"began", "editing", "editing", "editing", "editing", "editing",
                                                  "editing", "submitted", "ended"}));
    EXPECT_EQ(events[1].newCharacters, "a");
    // The event for the second character describes the field before the change: the old text is
    // "a" and the new character goes in at position 1.
    EXPECT_EQ(events[2].oldText, "a");
    EXPECT_EQ(events[2].startPosition, 1);
    EXPECT_EQ(events[6].text, "a@b.de");
    EXPECT_EQ(events[7].text, "a@b.de");
    EXPECT_EQ(email->text(), "a@b.de");
    EXPECT_FALSE(email->hasFocus());
}

struct KindCase {
    TextInputKind kind;
    std::string typed;
    std::string kept;
};

class TextFieldKindTest : public TextFieldTest, public ::testing::WithParamInterface<KindCase> {};

// A character the kind does not take is dropped on its own, and the characters around it are kept.
TEST_P(TextFieldKindTest, KeepsOnlyWhatTheKindTakes) {
    auto f = field(GetParam().kind);
    typeInto(f, GetParam().typed);
    EXPECT_EQ(f->text(), GetParam().kept);
}

// Number drops the point as well as the letter, so 12a3.4 becomes 1234. Phone keeps + and # but
// loses spaces and brackets. NoEmoji leaves the spaces on either side of a removed emoji, hence
// the two before the exclamation mark. A default field drops the line break but keeps letters
// outside ASCII.
INSTANTIATE_TEST_SUITE_P(Kinds, TextFieldKindTest,
                         ::testing::Values(KindCase{TextInputKind::Number, "12a3.4", "1234"},
                                           KindCase{TextInputKind::Phone, "+49 (170) 12#", "+4917012#"},
                                           KindCase{TextInputKind::NoEmoji, "hi \xF0\x9F\x98\x80 \xE2\x9D\xA4\xEF\xB8\x8F!",
                                                    "hi  !"},
                                           KindCase{TextInputKind::Default, "Grüße\nx", "Grüßex"},
                                           KindCase{TextInputKind::Password, "s3cr3t", "s3cr3t"}));

TEST_F(TextFieldTest, FocusMovesWithBeganAndEndedAndRemovalEndsEvents) {
    auto a = field(TextInputKind::Default);
    auto b = field(TextInputKind::Password);
    EXPECT_TRUE(b->isSecure());
    textInput().setFocus(a);
    // The field that loses the focus reports "ended" before the new one reports "began".
    textInput().setFocus(b);
    EXPECT_EQ(phases(), (std::vector<std::string>{"began", "ended", "began"}));
    EXPECT_TRUE(b->hasFocus());
    // Removing a focused field clears the focus without an "ended" event. Typing into it
    // afterwards is ignored, so the count stays at 3.
    b->removeSelf();
    EXPECT_FALSE(textInput().focused());
    b->typeCharacters("x");
    EXPECT_EQ(events.size(), 3u);
    EXPECT_EQ(textInput().fields().size(), 1u);

    a->isEditable = false;
    typeInto(a, "x");
    EXPECT_EQ(a->text(), "");
}

TEST_F(TextFieldTest, BoxTakesLineBreaksAndReturnDoesNotSubmit) {
    auto box = TextField::createBox(0, 0, 370, 125);
    box->setListener([this](const TextInputEvent& e) { events.push_back(e); });
    typeInto(box, "one");
    box->pressReturn();
    box->typeCharacters("two");
    // Takes back the last two characters of "one\ntwo", which leaves "one\nt". The deletion is one
    // event with a count of 2, not two events.
    box->deleteBackward(2);
    EXPECT_EQ(box->text(), "one\nt");
    EXPECT_EQ(events.back().numDeleted, 2);
    for (const auto& e : events) EXPECT_NE(e.phase, "submitted");
}

TEST_F(TextFieldTest, KeyboardHeightIsRaisedAppWide) {
    std::vector<int> heights;
    runtime().events().addEventListener("onKeyboardHeightChanged",
                                        [&](const engine::NamedEvent& e) { heights.push_back(e.fields["height"]); });
    EXPECT_EQ(textInput().keyboardHeight(), 0);
    textInput().setKeyboardHeight(812);
    textInput().setKeyboardHeight(0);
    EXPECT_EQ(heights, (std::vector<int>{812, 0}));
}

TEST_F(TextFieldTest, OnAnAndroidPhoneTheKeyboardRisingOrFallingResizesTheWindow) {
    struct Case {
        const char* platform;
        int resizes;  // of the heights 0 (unchanged), 640, 640 (unchanged), 0
    };
    // On Android the heights 0, 640, 640, 0 change twice, so two resizes are raised; a repeated
    // height raises none. Each round ends at height 0, which is where the next one has to start.
    for (const Case& c : {Case{"android", 2}, Case{"ios", 0}, Case{"linux", 0}}) {
        runtime().device().platform = c.platform;
        int resizes = 0;
        auto listener = runtime().events().addEventListener("resize", [&](const engine::NamedEvent&) { ++resizes; });
        for (int height : {0, 640, 640, 0}) textInput().setKeyboardHeight(height);
        // The listener refers to a counter that lives for one round only, so it must be removed
        // before the round ends.
        runtime().events().removeEventListener(listener);
        EXPECT_EQ(resizes, c.resizes) << c.platform;
    }
}

}  // namespace

namespace {

TEST_F(TextFieldTest, AHiddenFieldLosesAndRefusesTheFocus) {
    auto f = field(TextInputKind::Default);
    textInput().setFocus(f);
    ASSERT_TRUE(f->hasFocus());
    f->setVisible(false);
    EXPECT_FALSE(f->hasFocus());
    // Asking for the focus while hidden does nothing and raises no event. Hiding raised no "ended"
    // either, so the list at the end holds just the two "began".
    textInput().setFocus(f);
    EXPECT_FALSE(f->hasFocus());
    f->setVisible(true);
    textInput().setFocus(f);
    EXPECT_TRUE(f->hasFocus());
    EXPECT_EQ(phases(), (std::vector<std::string>{"began", "began"}));
}

}  // namespace

namespace {

TEST_F(TextFieldTest, TheTapHelperFocusesLikeTheWindowThenTaps) {
    auto f = field(TextInputKind::Email);
    int taps = 0;
    f->setTapListener([&] { ++taps; });
    tapField(f);
    // The second tap finds the field already focused, so it counts as a tap but raises no second
    // "began".
    tapField(f);
    EXPECT_TRUE(f->hasFocus());
    EXPECT_EQ(phases(), std::vector<std::string>{"began"});
    EXPECT_EQ(taps, 2);
    // Hidden or removed, a field is not tapped.
    f->setVisible(false);
    tapField(f);
    // The field itself refuses the tap too, not only the helper, so calling it directly makes no
    // difference.
    f->tap();
    f->setVisible(true);
    f->removeSelf();
    f->tap();
    EXPECT_EQ(taps, 2);
}

}  // namespace

namespace {

TEST_F(TextFieldTest, ACoverHidesEveryFieldAndEachKeepsItsOwnVisibility) {
    auto kept = field(TextInputKind::Email), hiddenMeanwhile = field(TextInputKind::Password);
    textInput().setFocus(kept);
    textInput().setCovered(true);
    EXPECT_FALSE(kept->hasFocus()) << "a covered field gives up the focus, as a hidden one";
    // isVisible() is the field's own setting and is left alone by the cover; isShown() also takes
    // the cover into account.
    EXPECT_TRUE(kept->isVisible());
    EXPECT_FALSE(kept->isShown());
    EXPECT_EQ(textInput().fieldAt(20, 30), nullptr) << "a finger finds nothing under the cover";
    int taps = 0;
    kept->setTapListener([&] { ++taps; });
    tapField(kept);
    textInput().setFocus(kept);
    EXPECT_FALSE(kept->hasFocus());
    EXPECT_EQ(taps, 0);
    // What the field's screen sets meanwhile holds once the cover goes.
    hiddenMeanwhile->setVisible(false);
    textInput().setCovered(false);
    EXPECT_TRUE(kept->isShown());
    EXPECT_FALSE(hiddenMeanwhile->isShown());
    // Both fields lie under this point, and the hidden one is passed over.
    EXPECT_EQ(textInput().fieldAt(20, 30), kept);
    // Lifting the cover does not give the focus back, and losing it raised no "ended", so the one
    // "began" is all there is.
    EXPECT_EQ(phases(), (std::vector<std::string>{"began"}));
}

}  // namespace

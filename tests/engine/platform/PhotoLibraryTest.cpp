/*
 * Follows a photo pick from the request to the listener. A test puts a backend in place, either a
 * scripted library or the desktop picker, starts a pick, lets the runtime run, and then compares
 * what the listener heard with the pick log. The backend has to come first, because a pick without
 * one returns false and leaves no log entry. The fixtures build on one another, so scripted and
 * desktop tests share the recorded events and the test picture. A desktop pick runs a real child
 * process, so those tests wait for a condition instead of advancing a fixed time.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/Image.h"
#include "engine/files/FileSystem.h"
#include "engine/platform/photos/PhotoLibrary.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureIo.h"
#include "tests/engine/platform/TraceCapture.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using namespace engine::platform;

namespace {

class PhotoLibraryTest : public RenderTest {
protected:
    // Leaves the PNG on disk as well as returning its encoded bytes. The scripted tests use the
    // bytes, while the desktop tests ignore them and have the script print the path of the file.
    std::string quadrantBytes(int w = 40, int h = 20) {
        makeQuadrants("src/photo.png", w, h);
        return *files().read("src/photo.png", BaseDir::Temporary);
    }

    // Starts a pick that records what its listener hears.
    bool pick(PhotoPickOptions options = {.anchor = {10, 20, 89, 99}, .arrow = PopoverArrow::Right}) {
        // The result tells only whether a picker opened; what came of the pick reaches heard
        // later. The listener captures the fixture, so it must not be called once the test is
        // over.
        return photos().selectPhoto(options, [this](const PhotoEvent& e) { heard.push_back(e); });
    }

    std::vector<PhotoEvent> heard;
};

TEST_F(PhotoLibraryTest, WithoutALibraryNothingOpens) {
    EXPECT_FALSE(photos().hasPhotoLibrary());
    EXPECT_FALSE(pick());
    runtime().advance(100);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(photos().picks().empty());

    // Now there is a backend, but one that reports no library. The pick is refused before the
    // backend is asked, as its empty request list shows.
    auto scripted = ScriptedPhotoLibrary::install(false);
    EXPECT_FALSE(photos().hasPhotoLibrary());
    EXPECT_FALSE(pick());
    EXPECT_TRUE(scripted->requests().empty());
}

TEST_F(PhotoLibraryTest, AChosenPhotoArrivesAsAnImageOnALaterTurn) {
    TraceCapture trace;
    auto scripted = ScriptedPhotoLibrary::install();
    // The answer is due 50 after the pick, so the advance by 100 below passes it.
    scripted->chooseNext(quadrantBytes(), Timing::after(50));
    ASSERT_TRUE(photos().hasPhotoLibrary());
    ASSERT_TRUE(pick());
    EXPECT_TRUE(photos().isPickerOpen());
    EXPECT_FALSE(pick()) << "one picker at a time";
    // The refused second pick must not reach the backend, so one request is recorded, not two.
    ASSERT_EQ(scripted->requests().size(), 1u);
    EXPECT_EQ(scripted->requests()[0].anchor.xMax, 89);
    EXPECT_EQ(scripted->requests()[0].arrow, PopoverArrow::Right);
    EXPECT_TRUE(heard.empty()) << "never inside the call";

    runtime().advance(100);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].completed);
    ASSERT_TRUE(heard[0].photo);
    EXPECT_EQ(heard[0].photo->naturalWidth(), 40);
    // The image arrives outside the display tree; whoever receives it has to add it to a parent
    // before it can show.
    EXPECT_EQ(heard[0].photo->parent(), nullptr);
    // The chosen bytes are kept under a fixed name in the temporary folder, and the extension
    // follows the format: .png here, .jpg for the JPEG case below.
    EXPECT_EQ(heard[0].photo->path(), files().folder(BaseDir::Temporary) / "__picked_photo.png");
    EXPECT_FALSE(photos().isPickerOpen());
    ASSERT_EQ(photos().picks().size(), 1u);
    EXPECT_EQ(photos().picks()[0].outcome, "completed");
    EXPECT_NE(trace.all().find("\"arrow\":\"right\""), std::string::npos);
    EXPECT_NE(trace.all().find("\"phase\":\"completed\""), std::string::npos);
}

// One scripted answer and what must come of it. A cancel is an ordinary choice and logs no
// warning, while bytes that cannot be read as a photo log exactly one.
struct OutcomeCase {
    const char* label;
    enum { Cancel, Garbage, Jpeg, TruncatedPng } answer;
    bool completed;
    const char* outcome;
    int warnings;
};

class PhotoOutcomeTest : public PhotoLibraryTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(PhotoOutcomeTest, TheListenerHearsOnceWhatCameOfThePick) {
    const OutcomeCase& c = GetParam();
    auto scripted = ScriptedPhotoLibrary::install();
    switch (c.answer) {
        case OutcomeCase::Cancel: scripted->cancelNext(); break;
        // The text opens with a GIF signature but no picture follows, so it must end as
        // unreadable.
        case OutcomeCase::Garbage: scripted->chooseNext("GIF89a not a photo"); break;
        case OutcomeCase::Jpeg: {
            auto picture = Picture::create(30, 10);
            scripted->chooseNext(*encodeJpeg(*picture));
            break;
        }
        // Twelve bytes hold the 8-byte PNG signature and the 4-byte length of the first chunk, but
        // neither its type nor its data. The content looks like a PNG at its start and still
        // cannot be decoded.
        case OutcomeCase::TruncatedPng: scripted->chooseNext(quadrantBytes().substr(0, 12)); break;
    }
    int warnings = 0;
    // The comparison adds 1 for a line at Warn and 0 for a line at another level, errors included.
    auto previous = log::setSink([&](log::Level level, std::string_view) { warnings += level == log::Level::Warn; });
    ASSERT_TRUE(pick());
    runtime().advance(100);
    log::setSink(previous);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].completed, c.completed);
    // A photo is present exactly when the pick completed, so a listener may test either one.
    EXPECT_EQ(heard[0].photo != nullptr, c.completed);
    EXPECT_EQ(photos().picks()[0].outcome, c.outcome);
    EXPECT_EQ(warnings, c.warnings);
    if (c.answer == OutcomeCase::Jpeg) {
        EXPECT_EQ(heard[0].photo->file(), "__picked_photo.jpg");
    }
    // The next pick opens again.
    scripted->cancelNext();
    EXPECT_TRUE(pick());
}

// The labels become part of the test names, where GoogleTest takes only letters, digits and
// underscores; hence truncatedPng in one word.
INSTANTIATE_TEST_SUITE_P(Answers, PhotoOutcomeTest,
                         ::testing::Values(OutcomeCase{"cancel", OutcomeCase::Cancel, false, "cancelled", 0},
                                           OutcomeCase{"garbage", OutcomeCase::Garbage, false, "unreadable", 1},
                                           OutcomeCase{"jpeg", OutcomeCase::Jpeg, true, "completed", 0},
                                           OutcomeCase{"truncatedPng", OutcomeCase::TruncatedPng, false,
                                                       "unreadable", 1}),
                         [](const auto& param) { return std::string(param.param.label); });

TEST_F(PhotoLibraryTest, AnAnswerAfterAResetOrANewBackendIsDropped) {
    auto scripted = ScriptedPhotoLibrary::install();
    scripted->chooseNext(quadrantBytes(), Timing::after(100));
    ASSERT_TRUE(pick());
    // Replacing the backend while the answer is still due at 100 ends the pick at once. The log
    // says cancelled, but the listener is not told, so code waiting on it hears nothing.
    auto replacement = ScriptedPhotoLibrary::install();
    EXPECT_FALSE(photos().isPickerOpen());
    EXPECT_EQ(photos().picks()[0].outcome, "cancelled");
    runtime().advance(200);
    EXPECT_TRUE(heard.empty());

    replacement->chooseNext(quadrantBytes(), Timing::after(100));
    ASSERT_TRUE(pick());
    // The reset drops the outstanding answer and also the backend, which is why no library is
    // reported afterwards.
    resetApp();
    runtime().advance(200);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(photos().hasPhotoLibrary());
}

// The window's picker runs zenity; a stand-in script on the PATH plays it.
class DesktopPickerTest : public PhotoLibraryTest {
protected:
    void SetUp() override {
        PhotoLibraryTest::SetUp();
        // Copied into a string because the setenv below may invalidate the pointer from getenv.
        // The check for null is needed since a std::string cannot be built from a null pointer.
        savedPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        bin_ = dataDir() / "bin";
        std::filesystem::create_directories(bin_);
        // The test's folder goes first so that its script wins over an installed zenity. The old
        // entries stay, so the script can still find commands such as sleep.
        setenv("PATH", (bin_.string() + ":" + savedPath_).c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", savedPath_.c_str(), 1);
        PhotoLibraryTest::TearDown();
    }

    // Writes a script that first saves its arguments, one per line, for args() to read, and then
    // runs the body. The body decides what is printed and, through its last command or an exit,
    // the status.
    void fakeZenity(const std::string& body) {
        auto path = bin_ / "zenity";
        std::ofstream(path) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << (dataDir() / "args").string() << "'\n"
                            << body << "\n";
        // A newly written file is not executable, so it could not be run as a command without
        // this.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }

    std::string args() const {
        std::ifstream in(dataDir() / "args");
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::filesystem::path bin_;
    std::string savedPath_;
};

TEST_F(DesktopPickerTest, ThePathZenityPrintsIsReadAsThePhoto) {
    quadrantBytes(24, 12);
    auto photo = files().folder(BaseDir::Temporary) / "src/photo.png";
    fakeZenity("echo '" + photo.string() + "'");
    auto picker = makeDesktopPhotoPicker();
    ASSERT_TRUE(picker);
    photos().setBackend(picker);
    ASSERT_TRUE(pick());
    // The script runs in its own process and takes real time, so the wait ends as soon as the
    // listener has heard, with 10000 as the limit.
    ASSERT_TRUE(runtime().runUntil([&] { return !heard.empty(); }, 10000));
    ASSERT_TRUE(heard[0].completed);
    EXPECT_EQ(heard[0].photo->naturalWidth(), 24);
    // Arguments are saved one per line, so the line break in the search makes sure the option ends
    // there and is not the start of a longer one.
    EXPECT_NE(args().find("--file-selection\n"), std::string::npos);
}

TEST_F(DesktopPickerTest, AnAnswerCountsOnceZenityExitsEvenIfItsPipeStaysOpen) {
    quadrantBytes(24, 12);
    auto photo = files().folder(BaseDir::Temporary) / "src/photo.png";
    // Something it started keeps the output open for a while.
    fakeZenity("sleep 20 2>/dev/null &\necho '" + photo.string() + "'");
    photos().setBackend(makeDesktopPhotoPicker());
    ASSERT_TRUE(pick());
    // The background sleep inherits the script's output and holds it for 20 seconds. A picker that
    // waited for the end of the output instead of the exit would hear nothing for that long.
    ASSERT_TRUE(runtime().runUntil([&] { return !heard.empty(); }, 10000));
    EXPECT_TRUE(heard[0].completed);
}

struct DesktopCase {
    const char* label;
    const char* script;
    const char* outcome;
};

class DesktopOutcomeTest : public DesktopPickerTest, public ::testing::WithParamInterface<DesktopCase> {};

TEST_P(DesktopOutcomeTest, WhatZenityAnswers) {
    fakeZenity(GetParam().script);
    photos().setBackend(makeDesktopPhotoPicker());
    ASSERT_TRUE(pick());
    ASSERT_TRUE(runtime().runUntil([&] { return !heard.empty(); }, 10000));
    EXPECT_FALSE(heard[0].completed);
    EXPECT_EQ(photos().picks()[0].outcome, GetParam().outcome);
}

// Only the non-zero exit counts as a cancel. The other scripts exit with 0, so what they print is
// taken as an answer: a path that does not exist, a file that is no picture, and two lines, of
// which the first is not picked out.
INSTANTIATE_TEST_SUITE_P(Answers, DesktopOutcomeTest,
                         ::testing::Values(DesktopCase{"closed", "exit 1", "cancelled"},
                                           DesktopCase{"missingFile", "echo /nonexistent/photo.png", "unreadable"},
                                           DesktopCase{"notAPicture", "echo /bin/sh", "unreadable"},
                                           DesktopCase{"twoLines", "echo /a.png; echo /b.png", "unreadable"}),
                         [](const auto& param) { return std::string(param.param.label); });

TEST_F(DesktopPickerTest, WithoutZenityThereIsNoPicker) {
    // Replaces the whole PATH, so an installed zenity cannot be found either, and this test writes
    // no script into the folder. TearDown puts the old value back.
    setenv("PATH", bin_.string().c_str(), 1);
    EXPECT_EQ(makeDesktopPhotoPicker(), nullptr);
}

}  // namespace

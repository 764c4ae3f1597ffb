// The events a key list plays, one per step of the journal playback.
#include "core/delivery/keystrokes/key_playback.h"

#include <gtest/gtest.h>

#include <string>

using namespace core::keys;

namespace {

// "18v* 70v* 70^* 18^": key, v down or ^ up, * a system key event.
std::string played(const char* text)
{
    KeyList list;
    EXPECT_EQ(parseKeyText(text, list), kKeysPlayed) << text;
    KeyPlayback playback;
    std::string out;
    for (bool more = playback.start(list); more; more = playback.advance()) {
        const KeyEvent& e = *playback.current();
        if (!out.empty())
            out += ' ';
        out += std::to_string(e.key) + (e.up ? "^" : "v") + (e.system ? "*" : "");
    }
    EXPECT_FALSE(playback.current().has_value());
    return out;
}

}  // namespace

TEST(KeyPlayback, EachTextPlaysItsEvents)
{
    struct Row {
        const char* text;
        const char* events;
    };
    const Row rows[] = {
        {"abc~", "65v 65^ 66v 66^ 67v 67^ 13v 13^"},
        // Alt+F: F is a system key; Alt's release is not, since F went down.
        {"%f", "18v* 70v* 70^* 18^"},
        // Alt alone: its release is a system key-up, which reaches the menu bar.
        {"%", "18v* 18^*"},
        {"+(ab)", "16v 65v 65^ 66v 66^ 16^"},
        {"+A", "16v 16^ 65v 65^ 16v 16^"},
        // With Ctrl held, Alt's keys are ordinary ones.
        {"^%x", "17v 18v 88v 88^ 18^ 17^"},
        {"{TAB 3}", "9v 9^ 9v 9^ 9v 9^"},
        // A second Alt press starts afresh: nothing went down while it was held.
        {"%f%", "18v* 70v* 70^* 18^ 18v* 18^*"},
        {"", ""},
    };
    for (const Row& r : rows)
        EXPECT_EQ(played(r.text), r.events) << r.text;
}

TEST(KeyPlayback, StartingAgainForgetsWhatWasHeld)
{
    KeyList list;
    ASSERT_EQ(parseKeyText("%f", list), kKeysPlayed);
    KeyPlayback playback;
    ASSERT_TRUE(playback.start(list));
    ASSERT_TRUE(playback.advance());  // F down while Alt is held
    ASSERT_TRUE(playback.start(list));
    EXPECT_EQ(*playback.current(), (KeyEvent{18, false, true}));
}

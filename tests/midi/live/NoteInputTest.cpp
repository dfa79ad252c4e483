/*
 * Feeds short MIDI messages to MidiNoteReceiveTask and checks the shared noteInputState and the
 * repaints its listener gets, then tests NoteEventRing on its own. noteInputState is process-wide,
 * so the fixture drains its event ring and resets the held notes, the selected tuning and the
 * displayed octave before each test. Each check runs after handleUpdateNowIfNeeded.
 */
#include "midi/MidiDeviceManager.h"
#include "midi/live/MidiNoteReceiveTask.h"
#include "midi/live/NoteEventRing.h"

#include <gtest/gtest.h>

namespace
{
using solmira::midi::NoteInputState;
using solmira::midi::noteInputState;

struct RecordingGuide : solmira::midi::KeyboardGuideDisplayComponentListener
{
    void repaintKeys(int pitchClass, int noteNumber) override { repaints.emplace_back(pitchClass, noteNumber); }
    std::vector<std::pair<int, int>> repaints;
};

class NoteInputTest : public testing::Test
{
protected:
    NoteInputTest()
    {
        std::uint16_t event = 0;
        // Drains events left over from an earlier test.
        while (noteInputState.events.pop(event))
        {
        }
        noteInputState.noteHeld = {};
        noteInputState.pitchClassHeld = {};
        noteInputState.selectedUserTuning = NoteInputState::firstScaleTuningEntry;
        noteInputState.displayedOctave = 5;
        task.addListener(&guide);
    }

    ~NoteInputTest() override { task.removeListener(&guide); }

    void receive(std::vector<std::uint8_t> bytes)
    {
        task.shortMessageReceived(solmira::midi::MidiDeviceManager::getInstance()->getPort(),
                                  solmira::midi::RawMidiMessage(std::move(bytes)));
    }

    /** Deletes the device manager after the task, which listens to its port, has gone. */
    struct DeviceManagerDeleter
    {
        ~DeviceManagerDeleter() { delete solmira::midi::MidiDeviceManager::getInstanceWithoutCreating(); }
    } deviceManagerDeleter;
    // Members are destroyed in reverse order, so task goes before deviceManagerDeleter, which is
    // declared above it.
    solmira::midi::MidiNoteReceiveTask task;
    RecordingGuide guide;
};

TEST_F(NoteInputTest, NoteOnsAndOffsOnAnyChannelSetAndClearTheHeldNote)
{
    // A note-on on channel 6 and a controller change: only note 64 is held, and one repaint
    // arrives for pitch class 64 % 12 = 4.
    receive({0x95, 64, 100});
    receive({0xB0, 65, 127});
    task.handleUpdateNowIfNeeded();
    EXPECT_TRUE(noteInputState.noteHeld[64]);
    EXPECT_FALSE(noteInputState.noteHeld[65]) << "a controller is no note";
    EXPECT_EQ(guide.repaints, (std::vector<std::pair<int, int>>{{4, 64}}));

    // A note-on with velocity 0 and a note-off on another channel both release the note and its
    // pitch class.
    const std::vector<std::uint8_t> releases[] = {{0x95, 64, 0}, {0x8C, 64, 64}};
    for (const auto& release : releases)
    {
        SCOPED_TRACE(int(release[0]));
        receive({0x90, 64, 1});
        task.handleUpdateNowIfNeeded();
        ASSERT_TRUE(noteInputState.noteHeld[64]);
        receive(release);
        task.handleUpdateNowIfNeeded();
        EXPECT_FALSE(noteInputState.noteHeld[64]);
        EXPECT_FALSE(noteInputState.pitchClassHeld[4]);
    }
}

TEST_F(NoteInputTest, PitchClassesLightForAnOctaveTuningOrInsideTheDisplayedOctave)
{
    const struct
    {
        int selectedTuning;
        int note;
        bool pitchClassLit;
    } cases[] = {{6, 61, true}, {6, 73, false}, {6, 59, false}, {11, 71, true}, {0, 73, true}, {5, 2, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(juce::String(c.selectedTuning) + " / " + juce::String(c.note));
        noteInputState.pitchClassHeld = {};
        noteInputState.selectedUserTuning = c.selectedTuning;
        receive({0x90, (std::uint8_t) c.note, 90});
        task.handleUpdateNowIfNeeded();
        EXPECT_EQ(noteInputState.pitchClassHeld[(size_t) (c.note % 12)], c.pitchClassLit);
        // The note itself is held in every case; only its pitch class depends on the tuning.
        EXPECT_TRUE(noteInputState.noteHeld[(size_t) c.note]);
    }
}

TEST(NoteEventRingTest, AReaderThatFellBehindGetsTheNewest512Events)
{
    solmira::midi::NoteEventRing ring;
    // With 600 pushes and no reader, the oldest 88 are overwritten, which leaves 88 to 599.
    for (std::uint16_t i = 0; i < 600; ++i)
        ring.push(i);
    std::vector<std::uint16_t> read;
    std::uint16_t event = 0;
    while (ring.pop(event))
        read.push_back(event);
    ASSERT_EQ(read.size(), 512u);
    EXPECT_EQ(read.front(), 88);
    EXPECT_EQ(read.back(), 599);

    // After draining, the ring works again from empty.
    ring.push(7);
    ASSERT_TRUE(ring.pop(event));
    EXPECT_EQ(event, 7);
    EXPECT_FALSE(ring.pop(event));
}
} // namespace

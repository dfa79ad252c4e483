#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::test
{
/** Moves the one mouse of the desktop over a window through its peer, as the X server would. */
class SyntheticMouse
{
public:
    explicit SyntheticMouse(juce::Component& window)
        : peer(*window.getPeer())
    {
    }

    /** Moves with no button held; a point outside the window leaves it. */
    void moveTo(juce::Point<int> at) { send(at, {}); }
    void press(juce::Point<int> at, juce::ModifierKeys mods = {})
    {
        send(at, mods.withFlags(juce::ModifierKeys::leftButtonModifier));
    }
    void dragTo(juce::Point<int> to, juce::ModifierKeys mods = {})
    {
        // In small steps, as a hand moves it.
        const auto from = position;
        for (int i = 1; i <= 8; ++i)
            send(from + (to - from) * i / 8, mods.withFlags(juce::ModifierKeys::leftButtonModifier));
    }
    /** Drags at a hand's pace: a step of about 10 pixels every 20 ms, with the messages and timers
        of the program running in between. */
    void dragSteadilyTo(juce::Point<int> to)
    {
        const auto from = position;
        const auto steps = juce::jmax(1, (int) from.getDistanceFrom(to) / 10);
        for (int i = 1; i <= steps; ++i)
        {
            send(from + (to - from) * i / steps, juce::ModifierKeys::leftButtonModifier);
            juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
        }
    }
    void release(juce::ModifierKeys mods = {}) { send(position, mods.withoutMouseButtons()); }
    void click(juce::Point<int> at, juce::ModifierKeys mods = {})
    {
        send(at, mods.withoutMouseButtons());
        press(at, mods);
        release(mods);
    }
    /** Lets the double-click time pass, so that the next press is a single click. */
    void pause() { time += 1000; }

private:
    void send(juce::Point<int> at, juce::ModifierKeys mods)
    {
        position = at;
        time += 20;
        // Mouse events take the keys from here, as the peer keeps them from the keyboard.
        juce::ModifierKeys::currentModifiers = mods;
        peer.handleMouseEvent(juce::MouseInputSource::InputSourceType::mouse, at.toFloat(), mods,
                              juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                              time);
    }

    juce::ComponentPeer& peer;
    juce::Point<int> position;
    juce::int64 time = juce::Time::currentTimeMillis();
};
} // namespace solmira::test

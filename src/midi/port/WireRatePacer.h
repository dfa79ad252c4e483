#pragma once

#include "midi/port/ByteRateBudget.h"
#include "midi/port/OutputPacer.h"

#include <condition_variable>
#include <mutex>

namespace solmira::midi
{
/** Paces output for a destination that cannot refuse bytes and drops what overflows its buffer
    (an ALSA sequencer port in front of a hardware MIDI port). Up to burstBytes go at once;
    beyond that, bytes go at the speed of a MIDI cable, the slowest link the instrument may sit
    behind. */
class WireRatePacer : public OutputPacer
{
public:
    /** Three quarters of the kernel's default MIDI output buffer (4096 bytes). */
    static constexpr int burstBytes = 3072;
    /** 31250 baud, 10 bits per byte. */
    static constexpr int wireBytesPerSecond = 3125;

    WireRatePacer();

    bool waitBeforeSending(int count) override;
    void cancel() override;

private:
    std::mutex lock;
    std::condition_variable cancelled;
    ByteRateBudget budget;
    bool isCancelled = false;
};
} // namespace solmira::midi

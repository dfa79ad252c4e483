/*
 * Answers device-search requests on a JACK test client by checking their size and prefix, then
 * writing a fixed reply that carries the request's id byte.
 */
#include "JackSearchResponder.h"

#include <cstring>

namespace solmira::test
{
namespace
{
constexpr jack_midi_data_t searchRequestStart[] = {0xF0, 0x42, 0x50, 0x00};
constexpr std::size_t searchRequestSize = 6;
// The index of the request's ii byte, which is copied into the reply.
constexpr std::size_t echoOffset = 4;
} // namespace

JackSearchResponder::JackSearchResponder()
    : client("solmira test instrument", answer)
{
}

void JackSearchResponder::answer(const jack_midi_event_t& event, void* out)
{
    if (event.size != searchRequestSize ||
        std::memcmp(event.buffer, searchRequestStart, sizeof(searchRequestStart)) != 0)
        return;
    const jack_midi_data_t reply[] = {0xF0, 0x42, 0x50, 0x01, 0x00, event.buffer[echoOffset], 0x4B, 0x01, 0x00, 0x00,
                                      0x01, 0x00, 0x00, 0x00, 0xF7};
    // The reply goes out at the request's frame time in the same cycle. A request of any other
    // size or prefix gets nothing.
    jack_midi_event_write(out, event.time, reply, sizeof(reply));
}
} // namespace solmira::test

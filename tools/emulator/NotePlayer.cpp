#include "NotePlayer.h"

namespace
{
constexpr std::uint8_t noteOn = 0x90;
constexpr std::uint8_t noteOff = 0x80;
constexpr std::uint8_t velocity = 100;
constexpr std::uint8_t releaseVelocity = 64;
/** C4 to C5 and back down to D4; then it starts again at C4. */
constexpr std::array<std::uint8_t, 14> scale{60, 62, 64, 65, 67, 69, 71, 72, 71, 69, 67, 65, 64, 62};
} // namespace

NotePlayer::NotePlayer(int channel) noexcept
    : channel(channel & 0x0F)
{
}

std::array<std::uint8_t, 3> NotePlayer::next() noexcept
{
    const auto note = scale[static_cast<std::size_t>(step / 2) % scale.size()];
    const auto isOn = step % 2 == 0;
    step = (step + 1) % static_cast<int>(scale.size() * 2);
    return {static_cast<std::uint8_t>((isOn ? noteOn : noteOff) | channel), note, isOn ? velocity : releaseVelocity};
}

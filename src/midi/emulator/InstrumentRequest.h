#pragma once

#include <cstdint>

namespace solmira::midi
{
/** What an incoming message asks of the instrument, as InstrumentRequestClassifier found it. */
struct InstrumentRequest
{
    enum class Kind
    {
        none,             ///< not for the instrument, or a message it ignores: nothing is answered
        deviceInquiry,    ///< the universal device inquiry, for all channels or the instrument's
        deviceSearch,     ///< the device search of a scanner
        instrumentMessage ///< a request or dump of the instrument's own protocol
    };

    Kind kind = Kind::none;
    /** The function code of an instrument message; 0 for the other kinds. */
    std::uint8_t function = 0;
};
} // namespace solmira::midi

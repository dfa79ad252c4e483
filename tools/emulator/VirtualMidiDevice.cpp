#include "VirtualMidiDevice.h"

#include "AlsaVirtualMidiDevice.h"
#include "JackVirtualMidiDevice.h"

// Picks the back end. Under JACK portName goes unused because the ports take the client's name.
// Under ALSA jackClient goes unused. The caller checks isOpen() on the result.
std::unique_ptr<VirtualMidiDevice> VirtualMidiDevice::open(bool useJack,
                                                           std::shared_ptr<solmira::midi::JackMidiClient> jackClient,
                                                           const juce::String& portName, ReceiveFunction receive)
{
    if (useJack)
        return std::make_unique<JackVirtualMidiDevice>(std::move(jackClient), std::move(receive));
    return std::make_unique<AlsaVirtualMidiDevice>(portName, std::move(receive));
}

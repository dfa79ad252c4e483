#include "VirtualMidiDevice.h"

#include "AlsaVirtualMidiDevice.h"
#include "JackVirtualMidiDevice.h"

std::unique_ptr<VirtualMidiDevice> VirtualMidiDevice::open(bool useJack, const juce::String& portName,
                                                           ReceiveFunction receive)
{
    if (useJack)
        return std::make_unique<JackVirtualMidiDevice>(portName, std::move(receive));
    return std::make_unique<AlsaVirtualMidiDevice>(portName, std::move(receive));
}

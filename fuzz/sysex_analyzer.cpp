// The input is one message as the port would deliver it.
#include "FuzzInput.h"
#include "midi/sysex/MidiMessageAnalyzer.h"
#include "midi/sysex/SysExFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    solmira::midi::MidiMessageAnalyzer{solmira::midi::SysExFormat::instrumentFamilyCode}.analyze(data, size);
    return 0;
}

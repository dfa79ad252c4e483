/*
 * Lists the MIDI input and output ports of the default back-end list, fetched once. With --json
 * they are printed as one JSON object whose "inputs" and "outputs" arrays hold {index, name,
 * service} objects. Otherwise they are printed as two titled text lists.
 */
#include "PortsCommand.h"

#include "JsonText.h"
#include "midi/port/MidiBackEndList.h"

#include <vector>

namespace solmira::cli
{
namespace
{
using Port = midi::MidiBackEndList::Port;

juce::var describe(const std::vector<Port>& ports)
{
    juce::Array<juce::var> list;
    for (const auto& port : ports)
    {
        // The var built from this pointer holds a reference to the object, so the object lives as
        // long as the list that holds it.
        auto* object = new juce::DynamicObject();
        object->setProperty("index", port.index);
        object->setProperty("name", port.name);
        object->setProperty("service", port.service);
        list.add(juce::var(object));
    }
    return list;
}

void print(const char* title, const std::vector<Port>& ports, std::ostream& out)
{
    out << title << ":\n";
    if (ports.empty())
        out << "  (none)\n";
    for (const auto& port : ports)
        out << "  " << juce::String(port.index).paddedLeft(' ', 3) << "  " << port.name << " (" << port.service
            << ")\n";
}
} // namespace

int PortsCommand::run(const CommandLine& commandLine, const Console& console)
{
    // The only word allowed is the command word itself.
    if (commandLine.getPositionals().size() != 1)
        return console.usageError("ports takes no arguments");

    auto backEnds = midi::MidiBackEndList::getDefault();
    const auto inputs = backEnds->getInputPorts();
    const auto outputs = backEnds->getOutputPorts();
    if (commandLine.hasFlag("json"))
    {
        auto* object = new juce::DynamicObject();
        object->setProperty("inputs", describe(inputs));
        object->setProperty("outputs", describe(outputs));
        console.out << JsonText::of(juce::var(object)) << "\n";
        return exitSuccess;
    }
    print("inputs", inputs, console.out);
    print("outputs", outputs, console.out);
    return exitSuccess;
}
} // namespace solmira::cli

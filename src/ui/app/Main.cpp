#include "application/startup/QuitSignalHandler.h"
#include "application/startup/SecondStartChannel.h"
#include "ui/app/SolmiraLibrarianApplication.h"

int main(int argc, char* argv[])
{
    // First of all, before any thread starts, so every thread leaves the quit signals to it.
    const solmira::application::QuitSignalHandler quitSignals(
        []
        {
            if (auto* application =
                    dynamic_cast<solmira::ui::solmiraLibrarianApplication*>(juce::JUCEApplicationBase::getInstance()))
                application->quitOnSignal();
        });

    // A second start hands its files to the running librarian and ends.
    juce::StringArray arguments;
    for (int i = 1; i < argc; ++i)
    {
        const auto argument = juce::String::fromUTF8(argv[i]);
        arguments.add(argument.containsChar(' ') ? argument.quoted() : argument);
    }
    using solmira::application::SecondStartChannel;
    const auto commandLine =
        SecondStartChannel::withAbsolutePaths(arguments.joinIntoString(" "), juce::File::getCurrentWorkingDirectory());
    if (SecondStartChannel::handOver(commandLine, SecondStartChannel::defaultSocketFile()))
        return 0;

    juce::JUCEApplicationBase::createInstance = []() -> juce::JUCEApplicationBase*
    { return new solmira::ui::solmiraLibrarianApplication(); };
    return juce::JUCEApplicationBase::main(argc, const_cast<const char**>(argv));
}

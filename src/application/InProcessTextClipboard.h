#pragma once

#include "application/TextClipboard.h"

namespace solmira::application
{
/** A clipboard inside this process, for tests and the command line: what one part puts, another
    part of the same process gets back. */
class InProcessTextClipboard : public TextClipboard
{
public:
    bool putText(const juce::String& text) override;
    juce::String getText() override;

private:
    juce::String content;
};
} // namespace solmira::application

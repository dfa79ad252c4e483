/*
 * Encodes program bytes as the format prefix plus base64 text on a replaceable text clipboard, and
 * decodes them back only when the text starts with that prefix.
 */
#include "application/ProgramClipboard.h"

#include "application/InProcessTextClipboard.h"

namespace solmira::application
{
namespace
{
juce::String formatPrefix()
{
    return juce::String(ProgramClipboard::programDataFormat) + ":";
}
} // namespace

ProgramClipboard::ProgramClipboard()
    : clipboard(std::make_unique<InProcessTextClipboard>())
{
}

ProgramClipboard::~ProgramClipboard() = default;

void ProgramClipboard::setTextClipboard(std::unique_ptr<TextClipboard> newClipboard)
{
    // A null replacement is ignored, so the clipboard pointer is never null.
    if (newClipboard != nullptr)
        clipboard = std::move(newClipboard);
}

bool ProgramClipboard::hasData()
{
    juce::MemoryBlock scratch;
    return getData(scratch);
}

bool ProgramClipboard::getData(juce::MemoryBlock& block)
{
    const auto text = clipboard->getText();
    if (!text.startsWith(formatPrefix()))
        return false;

    const auto payload = text.substring(formatPrefix().length()).trim();
    juce::MemoryOutputStream decoded;
    // Spaces around the payload are trimmed first; an empty payload, as written for an empty
    // block, counts as no program.
    if (payload.isEmpty() || !juce::Base64::convertFromBase64(decoded, payload))
        return false;

    block = decoded.getMemoryBlock();
    return true;
}

bool ProgramClipboard::setData(const juce::MemoryBlock& block)
{
    return clipboard->putText(formatPrefix() + juce::Base64::toBase64(block.getData(), block.getSize()));
}
} // namespace solmira::application

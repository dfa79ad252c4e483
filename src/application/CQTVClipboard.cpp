/*
 * Puts binary blocks on a text clipboard as the format name, a colon and Base64, and reads them
 * back only when that prefix matches.
 */
#include "application/CQTVClipboard.h"

#include "application/InProcessTextClipboard.h"

namespace
{
juce::String formatPrefix()
{
    return juce::String(CQTVClipboard::programDataFormat) + ":";
}
} // namespace

CQTVClipboard::CQTVClipboard()
    : clipboard(std::make_unique<application::InProcessTextClipboard>())
{
}

CQTVClipboard::~CQTVClipboard() = default;

void CQTVClipboard::setTextClipboard(std::unique_ptr<application::TextClipboard> newClipboard)
{
    // A null replacement is ignored, so the clipboard is never null.
    if (newClipboard != nullptr)
        clipboard = std::move(newClipboard);
}

bool CQTVClipboard::hasData()
{
    // The data is decoded fully into a discarded block, so only text that getData would accept
    // counts as data.
    juce::MemoryBlock scratch;
    return getData(scratch);
}

bool CQTVClipboard::getData(juce::MemoryBlock& block)
{
    const auto text = clipboard->getText();
    if (!text.startsWith(formatPrefix()))
        return false;

    const auto payload = text.substring(formatPrefix().length()).trim();
    juce::MemoryOutputStream decoded;
    // A prefix with nothing after it counts as no data, and so does invalid Base64.
    if (payload.isEmpty() || !juce::Base64::convertFromBase64(decoded, payload))
        return false;

    block = decoded.getMemoryBlock();
    return true;
}

bool CQTVClipboard::setData(const juce::MemoryBlock& block)
{
    return clipboard->putText(formatPrefix() + juce::Base64::toBase64(block.getData(), block.getSize()));
}

#pragma once

#include "application/TextClipboard.h"
#include "base/Singleton.h"

#include <memory>

namespace solmira::application
{
/** Carries one serialized program between copy and paste under the private format
    "x40718_ProgramData".

    On the clipboard the content is one text: the format name, a colon and the base64 of the bytes.
    Only text in exactly that form counts as a program; anything else is "no program on the
    clipboard". Uses a process-local clipboard until the user interface installs the desktop's.
    Lives until the process ends. Message thread only.
*/
class ProgramClipboard : public base::Singleton<ProgramClipboard>
{
public:
    static constexpr const char* programDataFormat = "x40718_ProgramData";

    ProgramClipboard();
    ~ProgramClipboard() override;

    /** Replaces the clipboard the content goes to and comes from. */
    void setTextClipboard(std::unique_ptr<TextClipboard> newClipboard);

    /** True when the clipboard holds bytes in the private format. */
    bool hasData();

    /** Replaces block by the clipboard's bytes; false, leaving block unchanged, when the clipboard
        holds no bytes in the private format. */
    bool getData(juce::MemoryBlock& block);

    /** Replaces the clipboard's content by the bytes in the private format; false when the clipboard
        did not take them. */
    bool setData(const juce::MemoryBlock& block);

private:
    std::unique_ptr<TextClipboard> clipboard;
};
} // namespace solmira::application

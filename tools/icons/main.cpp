/*
 * Renders the desktop icon at each standard size as PNG under
 * FOLDER/hicolor/SIZExSIZE/apps/NAME.png. It stops at the first size that cannot be written and
 * exits 1. A wrong argument count exits 2.
 */
#include "ui/lookandfeel/Artwork.h"

#include <iostream>

namespace
{
constexpr int exitUsage = 2;
constexpr int exitFailure = 1;

/** The sizes of the hicolor theme's application icons that desktops look for, in pixels. */
constexpr int iconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

bool writeIcon(const juce::File& root, const juce::String& name, int pixels)
{
    // The folder name repeats the size, so 48 pixels gives "48x48".
    const auto size = juce::String(pixels) + "x" + juce::String(pixels);
    const auto file = root.getChildFile("hicolor").getChildFile(size).getChildFile("apps").getChildFile(name + ".png");
    // The missing directories are made first, since the file is written straight into them.
    if (!file.getParentDirectory().createDirectory())
        return false;

    juce::MemoryOutputStream png;
    if (!juce::PNGImageFormat().writeImageToStream(solmira::ui::Artwork::drawDesktopIcon(pixels), png))
        return false;
    return file.replaceWithData(png.getData(), png.getDataSize());
}
} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3)
    {
        std::cerr << "usage: solmira-icons FOLDER NAME" << std::endl;
        return exitUsage;
    }
    // A relative FOLDER is taken from the current directory. JUCE treats an absolute one as the
    // path itself.
    const auto root = juce::File::getCurrentWorkingDirectory().getChildFile(argv[1]);
    const juce::String name(argv[2]);
    for (const auto pixels : iconSizes)
    {
        // Sizes written before a failure stay on disk.
        if (!writeIcon(root, name, pixels))
        {
            std::cerr << "solmira-icons: cannot write the " << pixels << " pixel icon under " << root.getFullPathName()
                      << std::endl;
            return exitFailure;
        }
    }
    return 0;
}

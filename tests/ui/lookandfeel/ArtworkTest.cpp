#include "ui/lookandfeel/Artwork.h"

#include <gtest/gtest.h>

namespace
{
using solmira::ui::Artwork;

// The desktop's icons are drawn by the build with the code that draws the window icon: at the
// window icon's size they must be the same picture, and at every size a rounded tile with clear
// corners.
TEST(ArtworkTest, DesktopIconsAreTheWindowIconAtEachSize)
{
    const auto windowIcon = Artwork::getInstance()->getAtDensity(Artwork::Picture::windowIcon, 1);
    const auto sameSize = Artwork::drawDesktopIcon(windowIcon.getWidth());
    ASSERT_EQ(sameSize.getBounds(), windowIcon.getBounds());
    const juce::Image::BitmapData window(windowIcon, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData desktop(sameSize, juce::Image::BitmapData::readOnly);
    for (int y = 0; y < windowIcon.getHeight(); ++y)
        for (int x = 0; x < windowIcon.getWidth(); ++x)
            ASSERT_EQ(window.getPixelColour(x, y), desktop.getPixelColour(x, y)) << x << ", " << y;

    for (const auto pixels : {16, 48, 512})
    {
        SCOPED_TRACE(pixels);
        const auto icon = Artwork::drawDesktopIcon(pixels);
        EXPECT_EQ(icon.getWidth(), pixels);
        EXPECT_EQ(icon.getHeight(), pixels);
        EXPECT_EQ(icon.getPixelAt(0, 0).getAlpha(), 0) << "a corner outside the rounded tile";
        EXPECT_EQ(icon.getPixelAt(pixels - 1, pixels - 1).getAlpha(), 0);
        EXPECT_EQ(icon.getPixelAt(pixels / 2, pixels / 8).getAlpha(), 255) << "inside the tile";
    }
}
} // namespace

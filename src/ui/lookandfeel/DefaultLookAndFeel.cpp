/*
 * Sets up the application's dark LookAndFeel_V3. The constructor writes a table of colour ids and
 * ARGB values onto the look, applies the shared palette and, when the font library already exists,
 * takes its loaded typeface. Each font override fetches a named font from the library on every
 * call. The drawing overrides paint the menu bar, popup menus, tree boxes, tabs and labels in
 * SolmiraColours values, and labels with room for several lines are wrapped through
 * withLineBreaks, which lends the localisation line breaker a measuring callback.
 */
#include "ui/lookandfeel/DefaultLookAndFeel.h"

#include "localisation/LineBreaker.h"
#include "ui/lookandfeel/FontLibrary.h"
#include "ui/lookandfeel/SolmiraColours.h"

namespace solmira::ui
{
namespace
{
// A name the library lacks prints a notice and yields the library's default font rather than
// failing.
juce::Font libraryFont(const char* name)
{
    return FontLibrary::getInstance()->getFont(name);
}

constexpr juce::uint32 grey66 = 0xff666666;
constexpr juce::uint32 black = 0xff000000;
} // namespace

DefaultLookAndFeel::DefaultLookAndFeel()
{
    using namespace SolmiraColours;
    using juce::PopupMenu, juce::ToggleButton, juce::TextButton, juce::ProgressBar, juce::Slider, juce::Label,
        juce::ComboBox, juce::TreeView, juce::TextEditor, juce::TooltipWindow;
    // The ids belong to several unrelated JUCE classes, so pairing each with its value in one
    // table lets a single loop set them all.
    const struct
    {
        int id;
        juce::uint32 argb;
    } colours[] = {
        {PopupMenu::backgroundColourId, panelBackgroundArgb},
        {TooltipWindow::backgroundColourId, panelBackgroundArgb},
        {TooltipWindow::textColourId, brightTextArgb},
        {TooltipWindow::outlineColourId, grey66},
        {PopupMenu::textColourId, textArgb},
        {PopupMenu::headerTextColourId, textArgb},
        {PopupMenu::highlightedBackgroundColourId, grey66},
        {PopupMenu::highlightedTextColourId, brightTextArgb},
        {ToggleButton::textColourId, textArgb},
        {ToggleButton::tickColourId, black},
        {ToggleButton::tickDisabledColourId, textArgb},
        {TextButton::buttonColourId, 0x49666666},
        {TextButton::buttonOnColourId, 0x69999999},
        {TextButton::textColourOffId, brightTextArgb},
        {TextButton::textColourOnId, brightTextArgb},
        {ProgressBar::backgroundColourId, panelBackgroundArgb},
        {ProgressBar::foregroundColourId, grey66},
        {Slider::backgroundColourId, panelBackgroundArgb},
        {Slider::thumbColourId, grey66},
        {Slider::trackColourId, grey66},
        {Slider::textBoxTextColourId, textArgb},
        {Label::textColourId, brightTextArgb},
        {ComboBox::backgroundColourId, listBackgroundArgb},
        {ComboBox::outlineColourId, listBackgroundArgb},
        {ComboBox::buttonColourId, listBackgroundArgb},
        {ComboBox::textColourId, textArgb},
        {ComboBox::arrowColourId, panelBackgroundArgb},
        {TreeView::backgroundColourId, listBackgroundArgb},
        {TreeView::oddItemsColourId, listBackgroundArgb},
        {TreeView::evenItemsColourId, listBackgroundArgb},
        {TreeView::linesColourId, textArgb},
        {TreeView::dragAndDropIndicatorColourId, panelBackgroundArgb},
        {TreeView::selectedItemBackgroundColourId, panelBackgroundArgb},
        {TextEditor::backgroundColourId, panelBackgroundArgb},
        {TextEditor::outlineColourId, panelBackgroundArgb},
        {TextEditor::focusedOutlineColourId, panelBackgroundArgb},
        {TextEditor::shadowColourId, panelBackgroundArgb},
        {TextEditor::textColourId, textArgb},
        {TextEditor::highlightColourId, listBackgroundArgb},
        {TextEditor::highlightedTextColourId, brightTextArgb},
    };
    for (const auto& colour : colours)
        setColour(colour.id, juce::Colour(colour.argb));
    applyPalette(*this);

    // Whichever look is the application's default carries the interface typeface.
    if (auto* library = FontLibrary::getInstanceWithoutCreating())
        setDefaultSansSerifTypeface(library->getLoadedTypeface());
}

juce::Font DefaultLookAndFeel::getTextButtonFont(juce::TextButton&, int)
{
    return libraryFont("TextButton");
}

juce::Font DefaultLookAndFeel::getLabelFont(juce::Label&)
{
    return libraryFont("Label");
}

juce::Font DefaultLookAndFeel::getAlertWindowTitleFont()
{
    return libraryFont("AlertWindowTitle");
}

juce::Font DefaultLookAndFeel::getAlertWindowMessageFont()
{
    return libraryFont("AlertWindowMessage");
}

juce::Font DefaultLookAndFeel::getAlertWindowFont()
{
    return libraryFont("AlertWindow");
}

juce::Font DefaultLookAndFeel::getPopupMenuFont()
{
    return libraryFont("PopupMenu");
}

juce::Font DefaultLookAndFeel::getMenuBarFont(juce::MenuBarComponent&, int, const juce::String&)
{
    // The menu bar uses the popup menu's font, the same one getMenuBarItemWidth measures with, so
    // a title's width and its drawn text agree.
    return libraryFont("PopupMenu");
}

juce::Font DefaultLookAndFeel::getTabButtonFont(juce::TabBarButton&, float)
{
    return libraryFont("TabButton");
}

void DefaultLookAndFeel::drawPopupMenuBackground(juce::Graphics& g, int, int)
{
    g.fillAll(juce::Colour(SolmiraColours::panelBackgroundArgb));
}

void DefaultLookAndFeel::drawMenuBarBackground(juce::Graphics& g, int, int, bool, juce::MenuBarComponent&)
{
    g.fillAll(juce::Colour(SolmiraColours::menuBarBackgroundArgb));
}

int DefaultLookAndFeel::getMenuBarItemWidth(juce::MenuBarComponent&, int itemIndex, const juce::String& itemText)
{
    // The menus' own widths, or what a longer translation needs.
    constexpr int widths[] = {40, 40, 80, 50};
    constexpr int padding = 16;
    // Indices past the fourth menu reuse the last width, 50. A title whose text plus 16 pixels of
    // padding is wider gets that instead: a 70-pixel title at index 0 gets 86.
    const auto designed = widths[juce::jlimit(0, (int) std::size(widths) - 1, itemIndex)];
    return juce::jmax(designed, libraryFont("PopupMenu").getStringWidth(itemText) + padding);
}

void DefaultLookAndFeel::drawMenuBarItem(juce::Graphics& g, int width, int height, int, const juce::String& itemText,
                                         bool, bool isMenuOpen, bool, juce::MenuBarComponent&)
{
    // An open menu's title takes the popup background, so it reads as joined to its open menu.
    g.fillAll(juce::Colour(isMenuOpen ? SolmiraColours::panelBackgroundArgb : SolmiraColours::menuBarBackgroundArgb));
    g.setColour(juce::Colour(SolmiraColours::textArgb));
    g.setFont(libraryFont("PopupMenu"));
    // With at most one line, drawFittedText squeezes or shortens a title that does not fit.
    g.drawFittedText(itemText, 0, 0, width, height, juce::Justification::centred, 1);
}

void DefaultLookAndFeel::drawTreeviewPlusMinusBox(juce::Graphics& g, const juce::Rectangle<float>& area, juce::Colour,
                                                  bool isOpen, bool isMouseOver)
{
    // The given background colour is dropped: the framework's box is drawn in the text colour, to
    // stand out on the dark tree.
    juce::LookAndFeel_V2::drawTreeviewPlusMinusBox(g, area, juce::Colour(SolmiraColours::textArgb), isOpen,
                                                   isMouseOver);
}

int DefaultLookAndFeel::getTabButtonBestWidth(juce::TabBarButton& button, int)
{
    // The six pages share the bar's width evenly.
    auto& bar = button.getTabbedButtonBar();
    // jmax keeps a bar with no tabs from dividing by zero. Integer division drops the remainder: a
    // 1000-pixel bar with 6 tabs gives each 166, and 4 pixels go unused.
    return bar.getWidth() / juce::jmax(1, bar.getNumTabs());
}

void DefaultLookAndFeel::drawTabButton(juce::TabBarButton& button, juce::Graphics& g, bool isMouseOver, bool)
{
    // Flat tabs in the page's colour; the front one lifts a little and carries the display's glow.
    const auto area = button.getActiveArea().toFloat();
    const auto front = button.isFrontTab();
    // The list background fills the whole button first, so it shows in the 1-pixel side gaps and
    // the 2-pixel strip left above the tab's fill.
    g.fillAll(juce::Colour(SolmiraColours::listBackgroundArgb));
    auto fill = button.getTabBackgroundColour();
    if (front)
        fill = fill.brighter(0.25f);
    else if (isMouseOver)
        fill = fill.brighter(0.1f);
    g.setColour(fill);
    g.fillRect(area.reduced(1.0f, 0.0f).withTrimmedTop(2.0f));
    if (front)
    {
        g.setColour(findColour(SolmiraColours::accent));
        // The accent bar takes the bottom 2 pixels of the front tab's active area, inside the same
        // 1-pixel side insets as the fill.
        g.fillRect(area.reduced(1.0f, 0.0f).withHeight(2.0f).withY(area.getBottom() - 2.0f));
    }
    g.setColour(juce::Colour(front ? SolmiraColours::brightTextArgb : SolmiraColours::textArgb)
                    .withAlpha(front ? 1.0f : 0.75f));
    // The height passed in is unused by getTabButtonFont, which always returns the library's
    // "TabButton" font.
    g.setFont(getTabButtonFont(button, area.getHeight()));
    g.drawFittedText(button.getButtonText(), area.toNearestInt().reduced(4, 0), juce::Justification::centred, 1);
}

void DefaultLookAndFeel::drawTabAreaBehindFrontButton(juce::TabbedButtonBar& bar, juce::Graphics& g, int w, int h)
{
    // Drawn over the other tabs and behind the front one: only the line under the bar.
    g.setColour(bar.findColour(SolmiraColours::tabBackground).brighter(0.25f));
    // The 1-pixel line on the bar's bottom row uses the same 0.25 brightening as the front tab's
    // fill, so the two join.
    g.fillRect(0, h - 1, w, 1);
}
void DefaultLookAndFeel::drawLabel(juce::Graphics& g, juce::Label& label)
{
    const auto font = getLabelFont(label);
    const auto area = getLabelBorderSize(label).subtractedFrom(label.getLocalBounds());
    // Lines that fit are the area's height over the font's height, at least 1. A 40-pixel area
    // with a 15-pixel font gives 2 and is wrapped here; a 24-pixel one gives 1 and is drawn as the
    // framework does.
    const auto maxLines = juce::jmax(1, (int) ((float) area.getHeight() / font.getHeight()));
    // While edited, the framework draws the label, so its text editor is not painted over.
    if (maxLines == 1 || label.isBeingEdited())
    {
        juce::LookAndFeel_V3::drawLabel(g, label);
        return;
    }
    g.fillAll(label.findColour(juce::Label::backgroundColourId));
    const auto alpha = label.isEnabled() ? 1.0f : 0.5f;
    g.setColour(label.findColour(juce::Label::textColourId).withMultipliedAlpha(alpha));
    g.setFont(font);
    // Line feeds go in before fitting, so drawFittedText breaks the text where the line breaker
    // chose, for the area's width.
    g.drawFittedText(withLineBreaks(label.getText(), font, (float) area.getWidth()), area, label.getJustificationType(),
                     maxLines, label.getMinimumHorizontalScale());
    g.setColour(label.findColour(juce::Label::outlineColourId).withMultipliedAlpha(alpha));
    // The outline goes round the whole bounds, not the border-reduced area the text uses.
    g.drawRect(label.getLocalBounds());
}

juce::String DefaultLookAndFeel::withLineBreaks(const juce::String& text, const juce::Font& font, float width)
{
    const localisation::LineBreaker breaker(
        [&font](const juce::String& piece) { return font.getStringWidthFloat(piece); }, width);
    return breaker.withLineFeeds(text);
}
} // namespace solmira::ui

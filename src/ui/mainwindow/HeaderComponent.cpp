/*
 * Builds the strip above the tabs at fixed pixel positions. The program display and the lamps are
 * children, six transfer buttons are placed from a table, and the logo, display frame and captions
 * are painted from artwork. Each button's click passes its command id to the runner given at
 * construction. The component listens to three sources from construction to destruction: current
 * program changes and data changes refresh the display text, and right pane page changes do
 * nothing.
 */
#include "ui/mainwindow/HeaderComponent.h"

#include "ui/lookandfeel/Artwork.h"
#include "ui/lookandfeel/SolmiraColours.h"

namespace solmira::ui
{
namespace
{
using Picture = Artwork::Picture;

// One transfer button: its caption, its top-left corner in header pixels and the command its click
// asks for.
struct ButtonPlace
{
    const char* caption;
    int x;
    int y;
    int command;
};

// This table is indexed in step with buttons. Captions repeat (two "SEND ALL"), so only the
// command tells the buttons apart, which setCommandEnabled relies on.
constexpr ButtonPlace buttonPlaces[HeaderComponent::numButtons] = {
    {"SEND", 548, 17, HeaderComponent::writeProgram},      {"RECEIVE", 548, 43, HeaderComponent::receiveProgram},
    {"SEND ALL", 640, 18, HeaderComponent::writeLibrary},  {"RECEIVE ALL", 640, 43, HeaderComponent::receiveLibrary},
    {"SEND ALL", 761, 18, HeaderComponent::writeUserData}, {"RECEIVE ALL", 761, 43, HeaderComponent::receiveUserData},
};

// Fixed layout in header pixels: the display background lies inside the frame area, and the
// display child at (283, 23) lies inside that background.
const juce::Rectangle<int> displayBackground{276, 20, 212, 42};
const juce::Rectangle<int> logoArea{39, 19, 174, 50};
const juce::Rectangle<int> frameArea{252, 17, 264, 52};
const juce::Rectangle<int> programCaptionArea{603, 5, 60, 10};
const juce::Rectangle<int> userDataCaptionArea{765, 5, 70, 10};

void drawPicture(juce::Graphics& g, Picture picture, juce::Rectangle<int> area, juce::RectanglePlacement placement)
{
    g.drawImage(Artwork::getInstance()->get(picture), area.toFloat(), placement);
}
} // namespace

HeaderComponent::HeaderComponent(std::function<void(int)> commandRunner)
    : runCommand(std::move(commandRunner))
{
    addAndMakeVisible(display);
    display.setTopLeftPosition(283, 23);
    // Over the two lamp places at the right of the display frame.
    addAndMakeVisible(lamps);
    lamps.setBounds(493, 27, 16, 30);

    auto* artwork = Artwork::getInstance();
    const auto& normal = artwork->get(Picture::buttonNormal);
    const auto& pressed = artwork->get(Picture::buttonPressed);
    for (int i = 0; i < numButtons; ++i)
    {
        auto& button = buttons[(size_t) i];
        const auto& place = buttonPlaces[i];
        button.setButtonText(place.caption);
        // The images are rescaled to the 80 by 24 bounds without keeping proportions. The over
        // state adds the hover overlay colour, which is looked up once here, so a later palette
        // change does not reach the buttons.
        button.setImages(false, true, false, normal, 1.0f, {}, normal, 1.0f,
                         findColour(SolmiraColours::buttonHoverOverlay), pressed, 1.0f, {});
        button.setBounds(place.x, place.y, 80, 24);
        // The command is captured by value, and an empty runner is skipped, since calling an empty
        // std::function throws.
        button.onClick = [this, command = place.command]
        {
            if (runCommand)
                runCommand(command);
        };
        addAndMakeVisible(button);
    }

    // Listeners are registered after the children exist. updateDisplay runs once so the display
    // has text before any change arrives.
    data::CurrentProgramData::getInstance()->addListener(this);
    data::DataChangeBroadcaster::getInstance()->addListener(this);
    application::RightPanePageModel::getInstance()->addListener(this);
    updateDisplay();
}

HeaderComponent::~HeaderComponent()
{
    data::CurrentProgramData::getInstance()->removeListener(this);
    data::DataChangeBroadcaster::getInstance()->removeListener(this);
    application::RightPanePageModel::getInstance()->removeListener(this);
}

void HeaderComponent::setCommandEnabled(int command, bool enabled)
{
    // Matches buttons by command, not by index, so a command that no button carries is ignored.
    for (int i = 0; i < numButtons; ++i)
        if (buttonPlaces[i].command == command)
            buttons[(size_t) i].setEnabled(enabled);
}

void HeaderComponent::updateDisplay()
{
    auto* current = data::CurrentProgramData::getInstance();
    using Current = data::CurrentProgramData;
    // With no program source, the display shows placeholder dashes.
    if (current->getSource() == Current::sourceNone)
    {
        display.setLines("Prog ---", "------------");
        return;
    }
    const auto source = current->getSource() == Current::sourcePreset ? "Preset" : "Prog";
    // The index is shown one-based and zero-padded to three digits: index 0 reads "Prog 001", and
    // a preset at index 41 reads "Preset 042". The second line is the program's name.
    display.setLines(juce::String(source) + juce::String::formatted(" %03d", current->getProgramIndex() + 1),
                     current->getProgram().getName());
}

void HeaderComponent::paint(juce::Graphics& g)
{
    using SolmiraColours::Id;
    // The list background fills the whole strip and black goes behind the display text, then the
    // artwork. The logo and frame stretch to their areas, while the two captions are centred and
    // only ever scaled down.
    g.fillAll(findColour(Id::listBackground));
    g.setColour(findColour(Id::displayBackground));
    g.fillRect(displayBackground);

    const auto fill = juce::RectanglePlacement::stretchToFit;
    const auto reduceOnly = juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize;
    drawPicture(g, Picture::logo, logoArea, fill);
    drawPicture(g, Picture::displayFrame, frameArea, fill);
    drawPicture(g, Picture::programCaption, programCaptionArea, reduceOnly);
    drawPicture(g, Picture::userDataCaption, userDataCaptionArea, reduceOnly);
}
} // namespace solmira::ui

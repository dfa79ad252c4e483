#include "application/ApplicationUndoManager.h"
#include "application/programlist/ProgramListController.h"
#include "application/programlist/ProgramListViewState.h"
#include "data/DataCenter.h"
#include "data/DataChangeBroadcaster.h"
#include "localisation/LocalisationTable.h"
#include "ui/lookandfeel/FontLibrary.h"
#include "ui/mainwindow/ProgramPaneComponent.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace
{
void fillLibrary()
{
    auto* dataCenter = solmira::data::DataCenter::getInstance();
    dataCenter->initializeLibrary();
    for (int i = 0; i < solmira::data::LibraryData::programCount; ++i)
    {
        dataCenter->program(i).setName("Program " + juce::String(i));
        dataCenter->program(i).setTuningValue(i % 23);
    }
}

/** The PROGRAM page as the main window shows it. */
struct Page
{
    Page()
    {
        fillLibrary();
        page.setBounds(0, 0, 870, 555);
        // Pictures and row components are made by the first paint, not measured.
        page.createComponentSnapshot(page.getLocalBounds(), true, 1.0f);
    }

    solmira::ui::ProgramListComponent& list() { return page.getLeftPane().getProgramList(); }

    solmira::ui::ProgramPaneComponent page;
};

void paintWholePage(benchmark::State& state)
{
    Page page;
    for (auto _ : state)
        benchmark::DoNotOptimize(page.page.createComponentSnapshot(page.page.getLocalBounds(), true, 1.0f));
}
BENCHMARK(paintWholePage)->Unit(benchmark::kMillisecond);

void scrollListOneStep(benchmark::State& state)
{
    Page page;
    auto& table = page.list().getTable();
    auto* viewport = table.getViewport();
    const auto step = table.getRowHeight();
    int y = 0;
    int direction = 1;
    for (auto _ : state)
    {
        // Down to row 400 and back, one row at a time; each step moves the rows and paints the list.
        if (y + direction * step < 0 || y + direction * step > 400 * step)
            direction = -direction;
        y += direction * step;
        viewport->setViewPosition(0, y);
        benchmark::DoNotOptimize(page.list().createComponentSnapshot(page.list().getLocalBounds(), true, 1.0f));
    }
}
BENCHMARK(scrollListOneStep)->Unit(benchmark::kMillisecond);

void repaintAfterRename(benchmark::State& state)
{
    Page page;
    solmira::application::ProgramListController controller(solmira::data::DataCenter::getInstance()->getLibrary());
    auto& table = page.list().getTable();
    const auto row = 3;
    int count = 0;
    for (auto _ : state)
    {
        controller.renameProgram(row, (count++ % 2 == 0) ? "Renamed" : "Program 3");
        // The list hears of the change as the message loop would tell it, then paints the row.
        solmira::data::DataChangeBroadcaster::getInstance()->handleUpdateNowIfNeeded();
        const auto rowArea = page.list().getLocalArea(&table, table.getRowPosition(row, true));
        benchmark::DoNotOptimize(page.list().createComponentSnapshot(rowArea, true, 1.0f));
    }
    solmira::application::ApplicationUndoManager::getInstance()->clearUndoHistory();
}
BENCHMARK(repaintAfterRename)->Unit(benchmark::kMillisecond);

// One character typed into the find field (the field's change message sets the query): the list
// takes its rows again and the count updates.
void typeOneFilterCharacter(benchmark::State& state)
{
    Page page;
    auto* viewState = solmira::application::ProgramListViewState::getInstance();
    int count = 0;
    for (auto _ : state)
        viewState->setQuery((count++ % 2 == 0) ? "Program 4" : "Program 42");
    viewState->setQuery({});
}
BENCHMARK(typeOneFilterCharacter)->Unit(benchmark::kMillisecond);

// A click on the NAME header: the 500 rows sorted by name, or back to slot order every third click.
void sortViewByName(benchmark::State& state)
{
    Page page;
    auto* viewState = solmira::application::ProgramListViewState::getInstance();
    for (auto _ : state)
        viewState->cycleSort(solmira::application::ProgramListViewState::nameColumn);
    while (viewState->getSortDirection() != solmira::application::ProgramListViewState::Direction::slotOrder)
        viewState->cycleSort(solmira::application::ProgramListViewState::nameColumn);
}
BENCHMARK(sortViewByName)->Unit(benchmark::kMillisecond);

// Edit > Sort Library By > Name: the library reordered as one undo step, then undone.
void sortLibraryByName(benchmark::State& state)
{
    Page page;
    solmira::application::ProgramListController controller(solmira::data::DataCenter::getInstance()->getLibrary());
    auto* undoManager = solmira::application::ApplicationUndoManager::getInstance();
    for (auto _ : state)
    {
        controller.sortLibrary(solmira::application::ProgramListViewState::nameColumn);
        state.PauseTiming();
        undoManager->undo();
        state.ResumeTiming();
    }
    undoManager->clearUndoHistory();
}
BENCHMARK(sortLibraryByName)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    // The preferences of the run go to a folder of its own, never to the user's.
    const auto settings = juce::File::createTempFile("solmira-bench-settings");
    settings.createDirectory();
    setenv("SOLMIRA_SETTINGS_DIR", settings.getFullPathName().toRawUTF8(), 1);
    {
        juce::ScopedJuceInitialiser_GUI gui;
        solmira::localisation::LocalisationTable::getInstance()->loadTable(
            solmira::localisation::LocalisationTable::TableLanguage::english);
        solmira::ui::setUpFontLibrary();
        solmira::ui::registerFonts();
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        juce::DeletedAtShutdown::deleteAll();
    }
    settings.deleteRecursively();
    return 0;
}

# The JUCE modules are compiled once, into two static libraries that every target links:
# solmira_juce_core (no GUI) and solmira_juce_gui (the GUI modules on top of it).

include(${CMAKE_CURRENT_LIST_DIR}/SolmiraJucePatches.cmake)

set(SOLMIRA_JUCE_SETTINGS
    JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1
    JUCE_STANDALONE_APPLICATION=1
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_USE_CURL=0
    JUCE_WEB_BROWSER=0
    JUCE_USE_XSHM=1
    JUCE_MODAL_LOOPS_PERMITTED=1)

function(solmira_add_juce_library name)
    cmake_parse_arguments(ARG "" "" "MODULES;LINK" ${ARGN})
    set(sources)
    set(definitions)
    foreach(module IN LISTS ARG_MODULES)
        set(unity ${CMAKE_CURRENT_BINARY_DIR}/juce_unity/${module}.cpp)
        file(CONFIGURE OUTPUT ${unity} CONTENT "#include <${module}/${module}.cpp>\n")
        list(APPEND sources ${unity})
        list(APPEND definitions JUCE_MODULE_AVAILABLE_${module}=1)
    endforeach()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} SYSTEM PUBLIC ${SOLMIRA_PATCHED_JUCE_DIR} ${JUCE_MODULES_DIR})
    target_compile_definitions(${name} PUBLIC ${SOLMIRA_JUCE_SETTINGS} ${definitions})
    target_compile_options(${name} PRIVATE -w)
    target_link_libraries(${name} PUBLIC ${ARG_LINK})
endfunction()

solmira_add_juce_library(solmira_juce_core
    MODULES juce_core juce_events juce_data_structures
    LINK Threads::Threads ZLIB::ZLIB ${CMAKE_DL_LIBS} rt)

pkg_check_modules(FREETYPE2 REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(LIBPNG REQUIRED IMPORTED_TARGET libpng)
find_package(JPEG REQUIRED)
solmira_add_juce_library(solmira_juce_gui
    MODULES juce_graphics juce_gui_basics juce_gui_extra
    LINK solmira_juce_core PkgConfig::FREETYPE2 PkgConfig::FONTCONFIG PkgConfig::LIBPNG JPEG::JPEG)

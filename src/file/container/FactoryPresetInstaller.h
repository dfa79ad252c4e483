#pragma once

namespace solmira::file
{
/** Installs the preset archive the program carries ("Factory Presets"). */
class FactoryPresetInstaller
{
public:
    /** At start-up, before the preset list is loaded: installs the factory preset when the preset
        file manager lists no preset, and does nothing otherwise. Returns false only when an
        installation was needed and failed. Message thread only.
    */
    static bool installIfNoPresets();
};
} // namespace solmira::file

#pragma once

#include "data/library/LibraryData.h"
#include "file/FileReader.h"

namespace solmira::file
{
/** Reads the 500 programs of a library file of the earlier editor (".smrae_all") into a library;
    live sets and tunings are not taken from the file.

    The file is untrusted: it is read whole into memory only when no larger than a real file can
    be, and no size in it can steer a read past its data. The programs are copied into the
    library only when the whole file was read, so a failure leaves the library as it was.
    Message thread only; used once.
*/
class TonewrightLibraryDataImporter : public FileReader
{
public:
    /** The library must outlive the importer. */
    explicit TonewrightLibraryDataImporter(data::LibraryData& library);

    /** A read error code: 0; 1 the file cannot be opened; 14 the file is larger than any real one;
        4 no top-level header; 5 not a file of the earlier editor; 3 one of the three blocks has no
        header; 6 the program block's header cannot be read; 12 its count is not 500; 7 a program
        entry has no header; 8 its tag is not the program entry tag; 11 an entry is shorter than its
        fields; 18 none of the three blocks holds programs.
    */
    ReadError read(const juce::File& file) override;

private:
    data::LibraryData& library;
};
} // namespace solmira::file

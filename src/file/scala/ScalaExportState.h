#pragma once

namespace solmira::file
{
/** What a ".scl" export leaves for the ".kbm" export of the same kind: the pitch of note 0 in
    cents. Kept by the file commands for the whole run; 0 before the first export.
*/
struct ScalaExportState
{
    double scaleNoteZeroCents = 0.0;
    double octNoteZeroCents = 0.0;
};
} // namespace solmira::file

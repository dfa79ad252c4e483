#pragma once

namespace solmira::application
{
/** What a drop does with what it carries. The interface decides it once from the keys held at the
    drop (Ctrl copies) and hands it to the controllers, which never read the keyboard. */
enum class DropMode
{
    /** Lists insert the dragged rows at the gap; live set entries swap. */
    move,
    /** The dragged content is copied over the target, which it replaces. */
    copy
};
} // namespace solmira::application

# Two changes to the JUCE modules, so that an idle librarian does not wake the machine: on Linux a
# window's repaint timer runs at the display's refresh rate for as long as the window exists, and
# the timer thread wakes ten times a second whatever its timers' periods, even with none at all. The patched copies of the two
# modules live in the build tree, ahead of the original modules on the include path. A JUCE whose
# text differs is used unchanged, with a warning: it still works, only idles less quietly.

set(SOLMIRA_PATCHED_JUCE_DIR ${CMAKE_BINARY_DIR}/juce_patched)

# Copies module into the patched folder and, in its file, replaces the text of each variable named
# old_N by that of new_N (the names are passed, as the texts hold semicolons).
function(solmira_patch_juce_module module file)
    set(source ${JUCE_MODULES_DIR}/${module})
    set(target ${SOLMIRA_PATCHED_JUCE_DIR}/${module})
    file(READ ${source}/${file} text)
    foreach(pair IN LISTS ARGN)
        set(old "${old_${pair}}")
        set(new "${new_${pair}}")
        string(FIND "${text}" "${old}" at)
        if(at EQUAL -1)
            message(WARNING "JUCE's ${module}/${file} differs from 7.0.5: the module is used unpatched")
            return()
        endif()
        string(REPLACE "${old}" "${new}" text "${text}")
    endforeach()
    file(REMOVE_RECURSE ${target})
    file(COPY ${source} DESTINATION ${SOLMIRA_PATCHED_JUCE_DIR})
    file(WRITE ${target}/${file} "${text}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source}/${file})
endfunction()

set(old_repainterIdle [=[
        void repaint (Rectangle<int> area)
        {
            regionsNeedingRepaint.add (area * peer.currentScaleFactor);
        }]=])
set(new_repainterIdle [=[
        void repaint (Rectangle<int> area)
        {
            regionsNeedingRepaint.add (area * peer.currentScaleFactor);
        }

        // solmira: nothing waits to be painted, and the back buffer has been given back.
        bool isIdle() const
        {
            return regionsNeedingRepaint.isEmpty() && image.isNull()
                && XWindowSystem::getInstance()->getNumPaintsPendingForWindow (peer.windowH) == 0;
        }]=])
set(old_repaintWakes [=[
        if (repainter != nullptr)
            repainter->repaint (area.getIntersection (bounds.withZeroOrigin()));
    }]=])
set(new_repaintWakes [=[
        if (repainter != nullptr)
            repainter->repaint (area.getIntersection (bounds.withZeroOrigin()));

        // solmira: the vblank timer rests while there is nothing to paint; a repaint wakes it.
        if (! vBlankManager.isTimerRunning())
            updateVBlankTimer();
    }]=])
set(old_vBlankRests [=[
        if (repainter != nullptr)
            repainter->dispatchDeferredRepaints();
    }]=])
set(new_vBlankRests [=[
        if (repainter != nullptr)
            repainter->dispatchDeferredRepaints();

        // solmira: nothing left to paint and nobody listening: rest until the next repaint.
        if (vBlankListeners.isEmpty() && (repainter == nullptr || repainter->isIdle()))
            vBlankManager.stopTimer();
    }]=])
solmira_patch_juce_module(juce_gui_basics native/juce_linux_Windowing.cpp repainterIdle repaintWakes vBlankRests)

set(old_sleepWithoutTimers [=[
            wait (jlimit (1, 100, timeUntilFirstTimer));]=])
set(new_sleepWithoutTimers [=[
            // solmira: sleep until the first timer is due, a second at most (the approximate
            // millisecond counter goes on being refreshed), or without a limit while there is no
            // timer at all (addTimer notifies).
            wait (hasNoTimers() ? -1 : jlimit (1, 1000, timeUntilFirstTimer));]=])
set(old_hasNoTimers [=[
    int getTimeUntilFirstTimer (int numMillisecsElapsed)
    {]=])
set(new_hasNoTimers [=[
    bool hasNoTimers()
    {
        const LockType::ScopedLockType sl (lock);
        return timers.empty();
    }

    int getTimeUntilFirstTimer (int numMillisecsElapsed)
    {]=])
solmira_patch_juce_module(juce_events timers/juce_Timer.cpp sleepWithoutTimers hasNoTimers)

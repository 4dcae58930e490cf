#pragma once

class QMenu;
class QString;

// Remembered inputs: when the user asks for it, every window comes back as the last run left it,
// its radio choices, the text of its fields and its place. One mechanism for every window: it
// walks a window's radio groups and line edits by object name, so a window needs no code of its
// own. Kept in QSettings' format in the user's file named after the desktop file; what that file
// holds is checked as if typed, and whatever fails the check is left as the window makes it.
// The file is read once, at start. One that is not ours is neither read nor written, until the
// user turns remembering on: then it is replaced, and the user is told. A file that cannot be
// written is said, with the reason, through the message service.

// Whether the windows are remembered; off unless the user chose it, and the choice is kept.
bool RememberInputs();
// False when the choice could not be written; the user has been told why.
bool SetRememberInputs(bool on);

// The folder of the settings file: the user's configuration folder, unless a test or a tool that
// must not see the user's settings gives another. The file there is read at the next start.
void SetSettingsFolder(const QString &folder);

// Reads the settings file, as a run does once at its start: whether it is ours and what it holds.
void StartRemembering();

// The checkable "Remember Inputs" item, added to a menu.
void AddRememberInputsItem(QMenu *menu);

// Puts back what was kept, when remembering is on, into every window that exists and has not been
// restored yet; a window is restored once.
void RestoreWindows();

// Keeps the restored windows for the next run when remembering is on, and forgets them when off.
void SaveWindows();

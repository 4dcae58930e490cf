#pragma once

// Sets the program up on the running QApplication, creates the windows, shows the launcher and
// runs the event loop until the launcher closes. Returns the exit status.
int RunCalderix();

// Creates the eight windows in their fixed order, all hidden (reads no file); and destroys them.
// The program creates the launcher first and the other seven, by CreateOtherForms, once the
// launcher has been painted.
void CreateForms();
void CreateOtherForms();
void DestroyForms();

#pragma once

// Sets the program up on the running QApplication, creates the windows, shows the launcher and
// runs the event loop until the launcher closes. Returns the exit status.
int RunCalderix();

// Creates the seven windows in their fixed order, all hidden (reads no file); and destroys them.
void CreateForms();
void DestroyForms();

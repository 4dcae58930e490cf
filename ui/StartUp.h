#pragma once

// Sets the program up on the running QApplication, creates the windows, shows the launcher and
// runs the event loop until the launcher closes. Returns the exit status.
int RunCalderix();

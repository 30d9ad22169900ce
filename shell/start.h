#pragma once

// Starts a run: the program-wide state back to zero and every window created once, in
// a fixed order with the main window first. programmende destroys them again.
void programmstart();
void programmende();

#pragma once

// Starts a run: the program-wide state back to zero and every window created once, in
// a fixed order with the main window first. programmende destroys them again.
void programmstart();
void programmende();

// The same start in its two steps, so that the program's main can show the main window
// before it makes the others: the state and the main window; then the other windows in
// their order, and the help.
void hauptfensterErzeugen();
void fensterErzeugen();

// Work the main window does not need, once the program's main has shown it and made the
// other windows; it runs once in a run of the program, never in the tests.
void nachDemStart();

// The program's switches: -b, -f and -h, read with the option scanner before GLFW starts.
#ifndef GRIDLET_SWITCHES_H
#define GRIDLET_SWITCHES_H

namespace gridlet {

// What the switches ask of the window grid.
struct Switches {
    bool decorated = false;    // -b: title bars and borders for every window
    bool focus_on_show = true; // -f clears it for all windows but the first
};

// Returns the switches of argv when the grid is to be shown; otherwise ends the program. -h
// writes the usage text and exits with status 0, an unknown switch writes it and exits with
// status 1, each where it is met: what came before has no effect and nothing after it is read.
// A usage text that cannot be written is an error line and exit status 1.
Switches read_switches(int argc, char **argv);

// Writes the five-line usage text to standard output.
void print_usage();

} // namespace gridlet

#endif

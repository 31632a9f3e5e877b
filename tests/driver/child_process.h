// Runs a program as a child process and collects what it printed and how it ended.
#ifndef GRIDLET_TESTS_CHILD_PROCESS_H
#define GRIDLET_TESTS_CHILD_PROCESS_H

#include <map>
#include <string>
#include <vector>

struct ChildResult {
    // "exit N", "signal N", "timed out" or "spawn failed: ...", readable in a failure message.
    std::string status;
    std::string out;
    std::string err;
};

// Runs program with args (argv[0] is program itself) in an environment that is this process's
// own with the names in unset removed and those in set added or replaced. stdout and stderr go
// to files in dir. A child that has not ended after a generous grace period is killed, so that
// a hang fails the test instead of stalling the run.
ChildResult run_child(const std::string &program, const std::vector<std::string> &args,
                      const std::map<std::string, std::string> &set,
                      const std::vector<std::string> &unset, const std::string &dir);

// A fresh directory of its own under the test temporary directory.
std::string make_temp_dir();
void remove_temp_dir(const std::string &dir);

std::string read_file(const std::string &path);
void write_file(const std::string &path, const std::string &text);

#endif

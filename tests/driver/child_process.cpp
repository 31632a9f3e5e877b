/*
 * Spawns a program with its output sent to files, polls until it ends or its time is up, then
 * reads the files back into the result. The argument and environment arrays point into string
 * vectors that run_child keeps alive across the spawn. The output files stay in the caller's
 * directory, so another run there overwrites them. The directory helpers create such a place and
 * delete it afterwards.
 */
#include "child_process.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

extern char **environ;

namespace {

// Only a guard against a hang: a healthy child ends in milliseconds.
const int grace_seconds = 60;

// Filters out the names in set as well as those in unset before appending set, so a replaced
// variable appears once, and a name in both ends up set.
std::vector<std::string> child_environment(const std::map<std::string, std::string> &set,
                                           const std::vector<std::string> &unset) {
    std::vector<std::string> entries;
    for (char **entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        bool dropped = set.count(name) != 0;
        for (const std::string &gone : unset)
            dropped = dropped || gone == name;
        if (!dropped)
            entries.push_back(text);
    }
    for (const auto &item : set)
        entries.push_back(item.first + "=" + item.second);
    return entries;
}

// The pointers lead into the strings' own buffers, so the vector must not change while they are in
// use. The closing null marks the end of the array for posix_spawn.
std::vector<char *> pointers_to(std::vector<std::string> &strings) {
    std::vector<char *> pointers;
    for (std::string &text : strings)
        pointers.push_back(&text[0]);
    pointers.push_back(nullptr);
    return pointers;
}

std::string describe(int wait_status) {
    if (WIFEXITED(wait_status))
        return "exit " + std::to_string(WEXITSTATUS(wait_status));
    if (WIFSIGNALED(wait_status))
        return "signal " + std::to_string(WTERMSIG(wait_status));
    return "status " + std::to_string(wait_status);
}

} // namespace

ChildResult run_child(const std::string &program, const std::vector<std::string> &args,
                      const std::map<std::string, std::string> &set,
                      const std::vector<std::string> &unset, const std::string &dir) {
    ChildResult result;
    const std::string out_path = dir + "/stdout";
    const std::string err_path = dir + "/stderr";

    std::vector<std::string> argv_strings = {program};
    argv_strings.insert(argv_strings.end(), args.begin(), args.end());
    std::vector<std::string> env_strings = child_environment(set, unset);
    std::vector<char *> argv = pointers_to(argv_strings);
    std::vector<char *> envp = pointers_to(env_strings);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out_path.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err_path.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    // posix_spawn returns its error number rather than setting errno, and takes program as a path
    // without searching PATH.
    const int spawned =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        result.status = "spawn failed: " + std::string(strerror(spawned));
        return result;
    }

    int wait_status = 0;
    // Whole seconds: a start at 100 gives 160, and the kill comes once the clock reads 161.
    const time_t deadline = time(nullptr) + grace_seconds;
    for (;;) {
        // With WNOHANG a running child gives 0, which falls through to the deadline check and the
        // short sleep.
        const pid_t done = waitpid(pid, &wait_status, WNOHANG);
        if (done == pid) {
            result.status = describe(wait_status);
            break;
        }
        if (done < 0 && errno != EINTR) {
            result.status = "wait failed: " + std::string(strerror(errno));
            break;
        }
        if (time(nullptr) > deadline) {
            kill(pid, SIGKILL);
            // Waits without WNOHANG to reap the killed child, which can then write no more before
            // its files are read.
            waitpid(pid, &wait_status, 0);
            result.status = "timed out";
            break;
        }
        usleep(2000);
    }
    // Reached after a timeout too, so the result keeps what a hung child had printed.
    result.out = read_file(out_path);
    result.err = read_file(err_path);
    return result;
}

std::string make_temp_dir() {
    // mkdtemp replaces the X's in place, so pattern then holds the real name. Failure gives an
    // empty string, which remove_temp_dir ignores.
    std::string pattern = ::testing::TempDir() + "gridlet_driver_XXXXXX";
    if (!mkdtemp(&pattern[0]))
        return std::string();
    return pattern;
}

void remove_temp_dir(const std::string &dir) {
    if (dir.empty())
        return;
    // Clears one level only: unlink does not remove subdirectories, and rmdir needs an empty
    // directory.
    if (DIR *listing = opendir(dir.c_str())) {
        while (const dirent *entry = readdir(listing)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                unlink((dir + "/" + name).c_str());
        }
        closedir(listing);
    }
    rmdir(dir.c_str());
}

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string read_file(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void write_file(const std::string &path, const std::string &text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
}

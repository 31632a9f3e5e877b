// Fuzzes the option scanner: argv and the option string come from the input, and every call is
// checked against a model of one scanner step kept here, apart from the scanner's own code.
//
// Input: byte 0 picks the option string (low two bits: one of kOptionStrings, or with bit 2 set
// the first piece of the rest) and with bit 3 set turns every piece that is exactly "\x01" into
// a null argv element. The rest, split on NUL, gives the option string (if taken from the data)
// and then argv[0], argv[1], ...
#include "fuzz_check.h"
#include "getopt.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

const char *const kOptionStrings[] = {"bfh", "a:b::c", ":x:y::z", "::a"};
constexpr size_t kMaxArgs = 256;

// Where c is declared in optstring: the index of its first occurrence, or -1. ':' only ever
// marks arguments, so it never names an option.
int declared_at(const char *optstring, int c) {
    if (c == ':' || c == 0)
        return -1;
    for (int i = 0; optstring[i] != '\0'; ++i)
        if (static_cast<signed char>(optstring[i]) == c)
            return i;
    return -1;
}

// Whether p points at one of the argv strings' bytes, their NULs included.
bool inside_argv(const char *p, const std::vector<char *> &argv, int argc) {
    for (int i = 0; i < argc; ++i) {
        const char *s = argv[i];
        if (s != nullptr && p >= s && p <= s + std::strlen(s))
            return true;
    }
    return false;
}

// An element the scanner reads options from: "-x...", but not "-" and not "--".
bool is_option_element(const char *s) {
    return s != nullptr && s[0] == '-' && s[1] != '\0' && !(s[1] == '-' && s[2] == '\0');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0)
        return 0;
    const uint8_t mode = data[0];

    std::vector<std::string> pieces;
    if (size > 1) {
        pieces.emplace_back();
        for (size_t i = 1; i < size; ++i) {
            if (data[i] == 0)
                pieces.emplace_back();
            else
                pieces.back().push_back(static_cast<char>(data[i]));
        }
    }
    size_t first_arg = 0;
    std::string optstring_text = kOptionStrings[mode & 3];
    if ((mode & 4) != 0) {
        optstring_text = pieces.empty() ? std::string() : pieces[0];
        first_arg = pieces.empty() ? 0 : 1;
    }
    const bool null_elements = (mode & 8) != 0;
    const auto optstring = copy_of(optstring_text);

    std::vector<std::unique_ptr<char[]>> storage;
    std::vector<char *> argv;
    for (size_t i = first_arg; i < pieces.size() && argv.size() < kMaxArgs; ++i) {
        if (null_elements && pieces[i] == "\x01") {
            argv.push_back(nullptr);
            continue;
        }
        storage.push_back(copy_of(pieces[i]));
        argv.push_back(storage.back().get());
    }
    const int argc = static_cast<int>(argv.size());
    argv.push_back(nullptr);

    const std::vector<char *> argv_before = argv;
    std::vector<std::string> strings_before;
    size_t total_bytes = 0;
    for (int i = 0; i < argc; ++i) {
        strings_before.emplace_back(argv[i] ? argv[i] : "");
        total_bytes += strings_before.back().size();
    }

    gridlet::optind = 1;
    gridlet::optcluster = nullptr;
    static char stale = 'S'; // optarg must be overwritten by every call
    // Each call that does not end the scan moves optcluster or optind forward.
    const size_t max_calls = total_bytes + static_cast<size_t>(argc) + 2;
    for (size_t call = 0;; ++call) {
        check(call <= max_calls);
        const int before = gridlet::optind;
        check(before >= 1 && before <= argc + 1);
        const char *cluster = gridlet::optcluster;
        check(cluster == nullptr || inside_argv(cluster, argv, argc));

        const bool options_here = before < argc && is_option_element(argv[before]);
        const char *read_at = nullptr;
        if (options_here) {
            const char *element = argv[before];
            if (cluster != nullptr && *cluster != '\0') {
                // A cluster in progress lies in the element being scanned, past its '-'.
                check(cluster > element && cluster < element + std::strlen(element));
                read_at = cluster;
            } else {
                read_at = element + 1;
            }
        }

        gridlet::optarg = &stale;
        gridlet::optopt = 0x5a5a;
        const int result = gridlet::getopt(argc, argv.data(), optstring.get());
        const int after = gridlet::optind;
        const char *arg = gridlet::optarg;

        check(after >= before && after - before <= 2 && after <= argc + 1);
        check(arg == nullptr || inside_argv(arg, argv, argc));
        check(gridlet::optcluster == nullptr || inside_argv(gridlet::optcluster, argv, argc));

        if (!options_here) {
            const bool double_dash =
                before < argc && argv[before] != nullptr && std::strcmp(argv[before], "--") == 0;
            check(result == -1 && arg == nullptr && gridlet::optopt == 0);
            check(gridlet::optcluster == nullptr);
            check(after == before + (double_dash ? 1 : 0));
            break;
        }

        const int c = static_cast<signed char>(*read_at);
        const bool last_in_element = read_at[1] == '\0';
        check(gridlet::optopt == c);
        const int at = declared_at(optstring.get(), c);
        if (at < 0 || optstring[at + 1] != ':') {
            check(result == (at < 0 ? '?' : c));
            check(arg == nullptr);
            check(after == before + (last_in_element ? 1 : 0));
            check(gridlet::optcluster == read_at + 1);
            continue;
        }

        check(gridlet::optcluster == nullptr);
        if (!last_in_element) {
            check(result == c && arg == read_at + 1 && after == before + 1);
        } else if (optstring[at + 2] == ':') {
            check(result == c && arg == nullptr && after == before + 1);
        } else if (before + 1 < argc) {
            check(result == c && arg == argv[before + 1] && after == before + 2);
        } else {
            check(result == (optstring[0] == ':' ? ':' : '?'));
            check(arg == nullptr && after == argc + 1);
        }
    }

    check(argv == argv_before);
    for (int i = 0; i < argc; ++i)
        check(argv[i] == nullptr || strings_before[i] == argv[i]);
    return 0;
}

/*
 * Splits a list by stream extraction, so runs of blanks yield no empty words and repeats collapse.
 */
#include "driver_report.h"

#include <sstream>

namespace gridlet::test {

std::set<std::string> words_of(const char *list) {
    std::set<std::string> found;
    std::istringstream in(list ? list : "");
    for (std::string word; in >> word;)
        found.insert(word);
    return found;
}

} // namespace gridlet::test

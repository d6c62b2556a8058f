/*
 * Looks up journal entries by their exact text, giving the first match or -1.
 */
#include "Recorder.h"

#include <algorithm>

bool Journal::Has(const std::string& s) const { return IndexOf(s) >= 0; }

int Journal::IndexOf(const std::string& s) const {
    auto it = std::find(lines.begin(), lines.end(), s);
    return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
}
